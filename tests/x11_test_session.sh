# Sourced by the tests that run a program (morvane-ui, morvane-demo) on a real X server: a private
# Xvfb with the Openbox window manager started at 1280 x 1024, a scratch folder $tmp, and on exit
# the program (whose process id the test puts in $app_pid), the X server and the folder gone.
# fail() says why with what the program wrote to $tmp/err, and exits 1.
unset QT_QPA_PLATFORM  # the X server's window, not Qt's offscreen one
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/x-session.sh"
tmp=$(mktemp -d)
app_pid=''
cleanup() {
  if [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null; then wait "$app_pid" 2>/dev/null || true; fi
  stop_x_session
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  if [ -s "$tmp/err" ]; then echo "the program's standard error:" >&2; cat "$tmp/err" >&2; fi
  exit 1
}
wait_for() { x_session_wait "$@"; }

start_x_session 1280x1024 || fail "no X server to try it on"
