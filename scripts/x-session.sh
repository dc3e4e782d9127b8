# Sourced: a private X server (Xvfb, on a display number it picks itself) with the Openbox window
# manager, for what must run on a real X server without disturbing one the user has. The caller
# gives a folder of its own in $tmp and calls stop_x_session when it ends (from its EXIT trap).
#   start_x_session WIDTHxHEIGHT    exports DISPLAY; fails, saying which, if either does not start

x_session_pids=()

# Waits up to 20 seconds for a command to succeed.
x_session_wait() {
  local i
  for ((i = 0; i < 400; i++)); do
    if "$@"; then return 0; fi
    sleep 0.05
  done
  return 1
}

start_x_session() {
  # -displayfd writes the display number once the server is ready.
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$tmp/display" 2>/dev/null &
  x_session_pids+=($!)
  x_session_wait test -s "$tmp/display" || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$(cat "$tmp/display")"
  # Openbox runs its start-up command once it manages the screen. It splits that command into
  # words itself, so the folder's path (which TMPDIR may give a space) reaches the command through
  # the environment, not in its text.
  WM_READY="$tmp/wm-ready" openbox --startup 'sh -c "touch \"$WM_READY\""' >/dev/null 2>&1 &
  x_session_pids+=($!)
  x_session_wait test -e "$tmp/wm-ready" || { echo "Openbox did not start" >&2; return 1; }
}

# Ends the window manager, then the server.
stop_x_session() {
  local i
  for ((i = ${#x_session_pids[@]} - 1; i >= 0; i--)); do
    # A test may have stopped the window manager to make it slow; stopped, it would not end.
    kill -CONT "${x_session_pids[i]}" 2>/dev/null || true
    if kill "${x_session_pids[i]}" 2>/dev/null; then wait "${x_session_pids[i]}" 2>/dev/null || true; fi
  done
  x_session_pids=()
}
