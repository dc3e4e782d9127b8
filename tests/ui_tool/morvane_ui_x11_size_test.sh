#!/usr/bin/env bash
# morvane-ui on a real X server (a private Xvfb with the Openbox window manager) asked for a size
# that the window is not given (Qt keeps a window at least 104 pixels wide, which the window's own
# minimum does not say): the program says what size it was given as soon as the window manager
# has answered, well before the 10 seconds it waits for an answer, and the window has that size.
#   morvane_ui_x11_size_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/../x11_test_session.sh"
cat >"$tmp/narrow.ui" <<'UI'
<?xml version="1.0"?><ui version="4.0">
 <widget class="QWidget" name="Narrow">
  <property name="windowTitle"><string>Narrow</string></property>
  <property name="geometry"><rect><x>0</x><y>0</y><width>400</width><height>300</height></rect></property>
 </widget></ui>
UI
env -u XDG_RUNTIME_DIR TMPDIR="$tmp" "$program" "$tmp/narrow.ui" --size 4x3 >"$tmp/out" 2>"$tmp/err" &
app_pid=$!
said() { [ -s "$tmp/err" ]; }
# 5 seconds: half the time the program would wait for an answer that it already has.
for ((i = 0; i < 100; i++)); do
  if said; then break; fi
  sleep 0.05
done
said || fail "nothing said within 5 seconds of the start"
line=$(head -n 1 "$tmp/err")
[[ "$line" =~ ^"morvane-ui: the window takes a client area of "([0-9]+)x([0-9]+)" pixels, not 4x3"$ ]] ||
  fail "said \"$line\""
given="${BASH_REMATCH[1]}x${BASH_REMATCH[2]}"
wid=$(xdotool search --onlyvisible --name '^Narrow$' | head -n 1)
[ -n "$wid" ] || fail "no window named Narrow"
# The window manager's answer and the geometry xdotool reads travel separately: on a busy machine
# the read can come before the server has the window's last size, so it is read again for a while.
for ((i = 0; i < 40; i++)); do
  size=$(xdotool getwindowgeometry "$wid" | awk '/Geometry:/ { print $2 }')
  [ "$size" = "$given" ] && break
  sleep 0.05
done
[ "$size" = "$given" ] || fail "the window has $size, not the $given that was said"
[ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "more than one line on standard error"
echo "morvane-ui on X: asked for 4x3, given $given, said at once"
