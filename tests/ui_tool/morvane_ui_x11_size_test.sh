#!/usr/bin/env bash
# morvane-ui on a real X server (a private Xvfb with the Openbox window manager) asked for a size
# that the window is not given (Qt keeps a window at least 104 pixels wide, which the window's own
# minimum does not say): the program says what size it was given as soon as the window manager
# has answered, well before the 10 seconds it waits for an answer, and the window has that size.
# Then again with a window manager slow to place the window (stopped until the window exists):
# the notice of the size the window is placed at must not be taken for the answer to the resize,
# so the program asks for no size until the window is placed.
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
wm_pid=${x_session_pids[1]}
said() { [ -s "$tmp/err" ]; }
narrow() { xdotool search --name '^Narrow$' | head -n 1; }
narrow_exists() { [ -n "$(narrow)" ]; }
# The size the window's normal hints give, which Qt sets when the window is resized.
hinted_size() { xprop -id "$1" WM_NORMAL_HINTS | awk '/specified size:/ { print $(NF-2) "x" $NF }'; }

# CASE is "at once" or "placed late".
try_size() {
  local case=$1 wid='' line given size i
  : >"$tmp/err"
  [ "$case" = "placed late" ] && kill -STOP "$wm_pid"
  env -u XDG_RUNTIME_DIR TMPDIR="$tmp" "$program" "$tmp/narrow.ui" --size 4x3 >"$tmp/out" \
    2>"$tmp/err" &
  app_pid=$!
  if [ "$case" = "placed late" ]; then
    # Unmapped, with the window manager stopped: shown by Qt, not placed.
    wait_for narrow_exists || { kill -CONT "$wm_pid"; fail "$case: no window named Narrow"; }
    wid=$(narrow)
    # Qt hints the size the window is shown at; a resize asked for after it would follow at
    # once, so the hints are read a few times over before the window manager goes on.
    hints_set() { [ -n "$(hinted_size "$wid")" ]; }
    wait_for hints_set || { kill -CONT "$wm_pid"; fail "$case: the window was not shown"; }
    local hinted
    for ((i = 0; i < 10; i++)); do
      hinted=$(hinted_size "$wid")
      [ "$hinted" = "400x300" ] || break
    done
    kill -CONT "$wm_pid"
    [ "$hinted" = "400x300" ] ||
      fail "$case: asked for $hinted before the window manager placed the window"
  fi
  # 5 seconds: half the time the program would wait for an answer that it already has.
  for ((i = 0; i < 100; i++)); do
    if said; then break; fi
    sleep 0.05
  done
  said || fail "$case: nothing said within 5 seconds of the start"
  line=$(head -n 1 "$tmp/err")
  [[ "$line" =~ ^"morvane-ui: the window takes a client area of "([0-9]+)x([0-9]+)" pixels, not 4x3"$ ]] ||
    fail "$case: said \"$line\""
  given="${BASH_REMATCH[1]}x${BASH_REMATCH[2]}"
  wid=$(xdotool search --onlyvisible --name '^Narrow$' | head -n 1)
  [ -n "$wid" ] || fail "$case: no window named Narrow"
  # The window manager's answer and the geometry xdotool reads travel separately: on a busy
  # machine the read can come before the server has the window's last size, so it is read again
  # for a while.
  for ((i = 0; i < 40; i++)); do
    size=$(xdotool getwindowgeometry "$wid" | awk '/Geometry:/ { print $2 }')
    [ "$size" = "$given" ] && break
    sleep 0.05
  done
  [ "$size" = "$given" ] || fail "$case: the window has $size, not the $given that was said"
  [ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "$case: more than one line on standard error"
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=''
  echo "morvane-ui on X, $case: asked for 4x3, given $given, said at once"
}

try_size "at once"
try_size "placed late"
