#!/usr/bin/env bash
# The demonstration on a real X server (a private Xvfb with the Openbox window manager): Form1,
# minimised and restored together with its modal Form2 (the window manager does both at once),
# keeps its border for resizing once Form2 is closed, as a plain Qt window with a modal dialog
# does: its frame is as high as before, handle at the bottom included, and a drag of that handle
# resizes the window.
#   demo_x11_minimise_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/../x11_test_session.sh"

env -u XDG_RUNTIME_DIR TMPDIR="$tmp" "$program" >"$tmp/out" 2>"$tmp/err" &
app_pid=$!
window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
shown() { [ -n "$(window "$1")" ]; }
hidden() { [ -z "$(window "$1")" ]; }
wait_for shown Form1 || fail "no window named Form1"
form1=$(window Form1)
# The client area's size, and the place and size of the frame that the window manager puts
# around it ("X,Y WxH"), as the X server has them.
size() { xdotool getwindowgeometry "$form1" | awk '/Geometry:/ { print $2 }'; }
frame_id=$(xwininfo -id "$form1" -children | awk '/Parent window id/ { print $4 }')
frame() {
  xwininfo -id "$frame_id" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x "," y " " w "x" h }'
}
# The frame stands around the whole client area (the window manager draws a window that it
# minimises or restores as a shrinking or growing title bar for a moment).
framed() { [ "$(frame | cut -d' ' -f2 | cut -dx -f2)" -gt "$(size | cut -dx -f2)" ]; }
frame_unmapped() { xwininfo -id "$frame_id" | grep -q 'Map State: IsUnMapped'; }
wait_for framed || fail "Form1 has no frame: $(frame) around $(size)"
before=$(frame)
client=$(size)

# "Show Form2" (Command1: 3840, 1020 twips, 1935 x 1275, at 15 twips a pixel), clicked in its middle.
xdotool mousemove --window "$form1" 320 110 click 1
wait_for shown Form2 || fail "\"Show Form2\" showed no Form2"
form2=$(window Form2)
xdotool windowminimize "$form2"
gone() { hidden Form1 && hidden Form2 && frame_unmapped; }
wait_for gone || fail "minimising Form2 left Form1 or Form2 on the screen"
wmctrl -i -a "$form2"
back() { shown Form1 && shown Form2 && framed; }
wait_for back || fail "restoring Form2 did not bring back Form1 and Form2"
wmctrl -i -c "$form2"
wait_for hidden Form2 || fail "Form2 did not close"

has_frame() { [ "$(frame)" = "$1" ]; }
wait_for has_frame "$before" || fail "Form1's frame is $(frame), not $before as before the minimise"

# A drag of the middle of the bottom handle (the frame's bottom rows below the client area) by
# 40 pixels down, in steps as a hand moves.
read -r x y < <(frame | awk '{ split($1, at, ","); split($2, wh, "x"); print at[1] + int(wh[1] / 2), at[2] + wh[2] - 3 }')
xdotool mousemove --sync "$x" "$y"
sleep 0.1
xdotool mousedown 1
for step in 5 10 20 30 40; do
  sleep 0.05
  xdotool mousemove --sync "$x" $((y + step))
done
xdotool mouseup 1
dragged="${client%x*}x$((${client#*x} + 40))"
has_size() { [ "$(size)" = "$1" ]; }
wait_for has_size "$dragged" || fail "a drag of the bottom handle left Form1 at $(size), not $dragged"
if [ -s "$tmp/err" ]; then fail "the demonstration printed on standard error"; fi
echo "the demonstration on X: Form1 minimised and restored with Form2 kept its frame $before and took a drag of its bottom handle"
