#!/usr/bin/env bash
# morvane-ui on a real X server (a private Xvfb with the Openbox window manager), as a user meets
# it: the Designer file's window appears at its design size; resized by the window manager, it
# takes the new size with its widgets drawn larger; Ctrl+0 ("Restore Original Size") brings it
# back to its design size, drawn as it was at the start (up to a text cursor that may blink).
# Nothing is said on standard error.
#   morvane_ui_x11_test.sh PROGRAM FILE.ui TITLE WIDTHxHEIGHT
# SHOTS=DIR keeps the three screenshots there.
set -euo pipefail
program=$1 file=$2 title=$3 design=$4
source "$(dirname "${BASH_SOURCE[0]}")/../x11_test_session.sh"

env -u XDG_RUNTIME_DIR TMPDIR="$tmp" "$program" "$file" >"$tmp/out" 2>"$tmp/err" &
app_pid=$!
window() { xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1; }
shown() { [ -n "$(window)" ]; }
wait_for shown || fail "no window named $title"
wid=$(window)
# The client area's size, as the X server has it.
size() { xdotool getwindowgeometry "$wid" | awk '/Geometry:/ { print $2 }'; }
has_size() { [ "$(size)" = "$1" ]; }
# A screenshot of the client area once it is painted: two screenshots in a row alike (a text
# cursor may blink meanwhile, so a few pixels may differ).
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
shot() {
  local i
  import -window "$wid" "$tmp/$1.png"
  for ((i = 0; i < 40; i++)); do
    sleep 0.25
    import -window "$wid" "$tmp/again.png"
    if [ "$(differing "$tmp/$1.png" "$tmp/again.png")" -le 60 ] 2>/dev/null; then return 0; fi
    mv "$tmp/again.png" "$tmp/$1.png"
  done
  fail "the window was still being painted after 10 seconds"
}

wait_for has_size "$design" || fail "the window opened at $(size), not $design"
shot start
xdotool windowsize "$wid" 780 570
wait_for has_size 780x570 || fail "the window manager's resize left it at $(size)"
shot resized
xdotool windowactivate --sync "$wid" key ctrl+0
wait_for has_size "$design" || fail "Ctrl+0 left the window at $(size), not $design"
shot restored

if [ -n "${SHOTS:-}" ]; then
  mkdir -p "$SHOTS"
  cp "$tmp"/{start,resized,restored}.png "$SHOTS"/
fi
[ "$(identify -format %wx%h "$tmp/resized.png")" = 780x570 ] || fail "the resized picture's size"
# Pixels that differ between the start and the restored window: a text cursor at most.
differ=$(differing "$tmp/start.png" "$tmp/restored.png")
[ "$differ" -le 60 ] 2>/dev/null || fail "restored, $differ pixels differ from the start"
if [ -s "$tmp/err" ]; then fail "morvane-ui printed on standard error"; fi
echo "morvane-ui on X: opened at $design, resized to 780x570, restored; $differ pixels differ"
