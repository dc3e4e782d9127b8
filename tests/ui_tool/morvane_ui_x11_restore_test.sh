#!/usr/bin/env bash
# morvane-ui on a real X server (a private Xvfb with the Openbox window manager): a window that
# the user has moved and made larger, then maximised, goes back by Ctrl+0 ("Restore Original
# Size") to where it stood, at its design size. A dialog and a plain widget window, which the
# window manager treats apart.
#   morvane_ui_x11_restore_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/../x11_test_session.sh"

# The client area's place and size, as the X server has them.
place() { xdotool getwindowgeometry "$wid" | awk '/Position:/ { print $2 } /Geometry:/ { print $2 }' | paste -sd ' '; }
has_place() { [ "$(place)" = "$1" ]; }
has_size() { [ "$(place | cut -d' ' -f2)" = "$1" ]; }

for class in QDialog QWidget; do
  cat >"$tmp/form.ui" <<UI
<?xml version="1.0"?><ui version="4.0">
 <widget class="$class" name="Standing">
  <property name="windowTitle"><string>Standing</string></property>
  <property name="geometry"><rect><x>0</x><y>0</y><width>400</width><height>300</height></rect></property>
  <widget class="QPushButton" name="ok">
   <property name="geometry"><rect><x>10</x><y>10</y><width>100</width><height>30</height></rect></property>
   <property name="text"><string>OK</string></property>
  </widget>
 </widget></ui>
UI
  env -u XDG_RUNTIME_DIR TMPDIR="$tmp" "$program" "$tmp/form.ui" >"$tmp/out" 2>"$tmp/err" &
  app_pid=$!
  window() { xdotool search --onlyvisible --name '^Standing$' 2>/dev/null | head -n 1; }
  shown() { [ -n "$(window)" ]; }
  wait_for shown || fail "$class: no window named Standing"
  wid=$(window)
  wait_for has_size 400x300 || fail "$class: the window opened at $(place)"
  xdotool windowmove "$wid" 371 267
  xdotool windowsize "$wid" 520 410
  wait_for has_size 520x410 || fail "$class: the window manager's resize left it at $(place)"
  stood=$(place | cut -d' ' -f1)
  wmctrl -i -r "$wid" -b add,maximized_vert,maximized_horz
  maximised() { [ "$(place | cut -d' ' -f2 | cut -dx -f1)" = 1280 ]; }
  wait_for maximised || fail "$class: maximised, the window has $(place)"
  xdotool windowactivate --sync "$wid" key ctrl+0
  wait_for has_place "$stood 400x300" ||
    fail "$class: Ctrl+0 after maximising left the window at $(place), not $stood 400x300"
  # Nothing moves it afterwards.
  sleep 0.5
  has_place "$stood 400x300" || fail "$class: restored, the window then went to $(place)"
  if [ -s "$tmp/err" ]; then fail "$class: morvane-ui printed on standard error"; fi
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=''
done
echo "morvane-ui on X: a dialog and a widget window, moved and maximised, restored where they stood"
