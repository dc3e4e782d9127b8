#!/usr/bin/env bash
# Measures how long the demonstration takes to show Form1: from the moment a command is started
# to the first paint of Form1's window, which the program reports when MORVANE_REPORT_FIRST_PAINT
# is set. Runs the README's command (scripts/demo.sh) and the program started directly, in turn,
# RUNS times each (default 15), and prints the median, the fastest and the slowest of each and the
# ratio of the medians. Build first (scripts/demo.sh once): this measures a build that is up to
# date (in build/, or in the folder that MORVANE_BUILD_DIR names). Without a display it starts a
# private Xvfb for the measurement.
#   scripts/startup-time.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
source scripts/build-dir.sh
program=$build_dir/app/morvane-demo
if [ ! -x "$program" ]; then
  echo "No $program: run scripts/demo.sh once first." >&2
  exit 1
fi

tmp=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  bash scripts/install-deps.sh display
  # -displayfd picks a free display number and writes it once the server is ready.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
  xvfb_pid=$!
  until [ -s "$tmp/display" ]; do sleep 0.05; done
  export DISPLAY=":$(cat "$tmp/display")"
fi

# One run: prints the seconds from the start of "$@" to the first paint it reports. The command
# runs in a session of its own so that it can be ended whole once it has painted.
measure() {
  local fifo=$tmp/fifo line start
  rm -f "$fifo"
  mkfifo "$fifo"
  start=$EPOCHREALTIME
  MORVANE_REPORT_FIRST_PAINT=1 setsid "$@" >"$fifo" 2>>"$tmp/stderr" &
  local pid=$!
  exec 4<"$fifo"
  while IFS= read -r line <&4; do
    [[ $line == first-paint\ * ]] && break
  done
  exec 4<&-
  kill -- "-$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [[ $line != first-paint\ * ]]; then
    echo "$* ended without painting; its standard error:" >&2
    cat "$tmp/stderr" >&2
    exit 1
  fi
  awk -v a="$start" -v b="${line#first-paint }" 'BEGIN { printf "%.4f\n", b - a }'
}

: >"$tmp/demo" && : >"$tmp/direct"
for ((i = 0; i < runs; i++)); do
  measure scripts/demo.sh >>"$tmp/demo"
  measure "$program" >>"$tmp/direct"
done

summary() {
  sort -n "$1" | awk -v name="$2" '{ v[NR] = $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%-24s median %.3f s, fastest %.3f s, slowest %.3f s (%d runs)\n", name, m, v[1], v[NR], NR
    print m > "'"$1"'.median"
  }'
}
summary "$tmp/demo" "scripts/demo.sh"
summary "$tmp/direct" "$program"
awk '{ d = $1 } END { getline p < "'"$tmp/direct.median"'"; printf "ratio of the medians: %.2f\n", d / p }' \
  "$tmp/demo.median"
if [ -s "$tmp/stderr" ]; then
  echo "Standard error was not empty:" >&2
  sort "$tmp/stderr" | uniq -c >&2
fi
