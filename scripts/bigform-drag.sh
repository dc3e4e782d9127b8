#!/usr/bin/env bash
# Measures how many resizes per second a live border drag gets on morvane-bigform, on a private
# Xvfb with a window manager (Openbox): xdotool presses the button on the bottom-right corner of
# the window's frame, moves the pointer in many small steps (to 0.6 times the size and back,
# twice) and lets go. The window manager resizes the window as the pointer moves, waiting for the
# program to finish each size before it sends the next, so that the program's own speed sets the
# pace. The program reports each paint that follows finished Resize events of its form
# (MORVANE_REPORT_RESIZES); a run's figure is the resizes that finished and were painted per
# second of the drag. Prints each run, then the median, the fastest and the slowest run.
#   scripts/bigform-drag.sh [CONTROLS [RUNS]]      (defaults: 1000 controls, 9 runs)
# SCREEN=WIDTHxHEIGHT sets the virtual screen (default 1920x1080). SHOTS=DIR first saves, in a
# run that is not measured, screenshots at the start and at the smallest size of the drag.
# PROGRAM=build/<folder>/<target> drags another program that reports its paints the same way
# (its target is built first, in build/ or the folder that MORVANE_BUILD_DIR names), started
# with CONTROLS and then the words of ARGS:
#   PROGRAM=build/bench/morvane-widget-drag ARGS=adopted scripts/bigform-drag.sh 1000
set -euo pipefail
cd "$(dirname "$0")/.."
controls=${1:-1000}
runs=${2:-9}
screen=${SCREEN:-1920x1080}
source scripts/build-dir.sh
program=${PROGRAM:-$build_dir/app/morvane-bigform}
read -r -a args <<<"${ARGS:-}"
# The screenshots' names: bigform-1000-start.png, widget-drag-1000-adopted-start.png.
stem=$(basename "$program")
stem=${stem#morvane-}-$controls${args[*]:+-${args[*]// /-}}
bash scripts/install-deps.sh drag
configure_once "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" --target "$(basename "$program")" >/dev/null

source scripts/x-session.sh
tmp=$(mktemp -d)
app_pid=''
cleanup() {
  if [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null; then wait "$app_pid" 2>/dev/null || true; fi
  stop_x_session
  rm -rf "$tmp"
}
trap cleanup EXIT

start_x_session "$screen"

now() { printf '%s\n' "$EPOCHREALTIME"; }
# The processor time that a process has used, user and system, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# One run: the program started afresh, the drag, and the figures of the drag.
run() {
  local report=$tmp/report.$1
  MORVANE_REPORT_RESIZES=1 "$program" "$controls" "${args[@]}" >"$report" 2>>"$tmp/stderr" &
  app_pid=$!
  local waited=0
  until grep -qs '^shown ' "$report"; do
    sleep 0.05
    if ((++waited > 600)) || ! kill -0 "$app_pid" 2>/dev/null; then
      echo "$program $controls ${args[*]} showed no window; its standard error:" >&2
      cat "$tmp/stderr" >&2
      exit 1
    fi
  done
  sleep 0.5  # the window manager's own work on a new window
  local x y w h
  read -r x y w h < <(awk '/^shown /{ print $4, $5, $6, $7 }' "$report")
  local cx=$((x + w - 2)) cy=$((y + h - 2))
  # Small steps to 0.6 times the size and back, twice, with a pause of 4 ms after each.
  local steps=150 there=() back=() i
  for ((i = 1; i <= steps; i++)); do
    local k=$((steps - i))
    there+=(mousemove $((cx - w * 2 * i / (5 * steps))) $((cy - h * 2 * i / (5 * steps)))
            sleep 0.004)
    back+=(mousemove $((cx - w * 2 * k / (5 * steps))) $((cy - h * 2 * k / (5 * steps)))
           sleep 0.004)
  done
  local start end
  xdotool mousemove "$cx" "$cy" sleep 0.2
  if [ "$1" = shots ]; then
    # Not measured: the pictures at the start and at the smallest size, with the button held.
    mkdir -p "$SHOTS"
    import -window root "$SHOTS/$stem-start.png"
    xdotool mousedown 1 "${there[@]}" sleep 1
    import -window root "$SHOTS/$stem-dragged.png"
    xdotool "${back[@]}" mouseup 1
  else
    xdotool mousedown 1
    start=$(now)
    local cpu0 cpu1
    cpu0=$(cpu_ticks "$app_pid")
    xdotool "${there[@]}" "${back[@]}" "${there[@]}" "${back[@]}" mouseup 1
    end=$(now)
  fi
  sleep 1  # the last size's paint
  [ "$1" = shots ] || cpu1=$(cpu_ticks "$app_pid")
  if kill "$app_pid" 2>/dev/null; then wait "$app_pid" 2>/dev/null || true; fi
  app_pid=
  [ "$1" = shots ] && return
  # Paints during the drag: the resizes finished between the first and the last, over the time
  # between them.
  awk -v start="$start" -v end="$end" -v run="$1" -v cpu=$((cpu1 - cpu0)) -v hz="$(getconf CLK_TCK)" '
    $1 == "painted" && $2 >= start && $2 <= end + 0.5 {
      if (!n++) { t0 = $2; r0 = $3 }
      t1 = $2; r1 = $3; frames = n
      if (!minw || $4 < minw) { minw = $4; minh = $5 }
    }
    END {
      if (frames < 2) { printf "run %d: fewer than two paints during the drag\n", run; exit 1 }
      rate = (r1 - r0) / (t1 - t0)
      printf "run %d: %.1f resizes/s (%d resizes, %d paints in %.2f s; client down to %dx%d;" \
             " the program used %.0f%% of a core)\n",
             run, rate, r1 - r0, frames - 1, t1 - t0, minw, minh, 100 * cpu / hz / (end - start)
      print rate > "/dev/stderr"
    }' "$report" 2>>"$tmp/rates"
}

echo "$(basename "$program") $controls ${args[*]} on Xvfb $screen with Openbox; $(nproc) cores of" \
  "$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)," \
  "load average $(cut -d' ' -f1-3 /proc/loadavg)"
if [ -n "${SHOTS:-}" ]; then run shots; fi
for ((r = 1; r <= runs; r++)); do run "$r"; done
sort -n "$tmp/rates" | awk '{ v[NR] = $1 } END {
  m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
  printf "median %.1f resizes/s, slowest run %.1f, fastest %.1f (%d runs)\n", m, v[1], v[NR], NR
}'
if [ -s "$tmp/stderr" ]; then
  echo "Standard error was not empty:" >&2
  sort "$tmp/stderr" | uniq -c >&2
fi
