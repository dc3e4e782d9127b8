#!/usr/bin/env bash
# morvane-bigform's command line: a count that is missing, no whole number, or out of range gets
# the usage on standard error and status 2, before any window; a good count shows the form, here
# on Qt's offscreen platform, without a word on standard error.
#   bigform_start_test.sh PROGRAM
set -euo pipefail
program=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0

# Runs the program with the arguments given and expects the usage and status 2.
expect_usage() {
  local rc=0
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen TMPDIR="$tmp" \
    "$program" "$@" >"$tmp/out" 2>"$tmp/err" || rc=$?
  if [ $rc -ne 2 ] || ! grep -q '^usage: morvane-bigform N$' "$tmp/err" || [ -s "$tmp/out" ]; then
    echo "FAIL: morvane-bigform $* gave status $rc, standard error:"
    cat "$tmp/err"
    status=1
  fi
}
expect_usage
expect_usage 10 20
for arg in "" abc 0 -5 +5 12x 1e3 " 7" 3.5 10001 99999999999999999999; do
  expect_usage "$arg"
done

mkfifo "$tmp/shown"
env -u XDG_RUNTIME_DIR TMPDIR="$tmp" QT_QPA_PLATFORM=offscreen MORVANE_REPORT_RESIZES=1 \
  "$program" 40 >"$tmp/shown" 2>"$tmp/err" &
pid=$!
line=
read -r -t 60 line <"$tmp/shown" || true
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
if [[ $line != shown\ * ]]; then
  echo "FAIL: morvane-bigform 40 did not report its first paint (got: '$line')"
  status=1
fi
if [ -s "$tmp/err" ]; then
  echo "FAIL: morvane-bigform 40 printed on standard error:"
  cat "$tmp/err"
  status=1
fi
exit $status
