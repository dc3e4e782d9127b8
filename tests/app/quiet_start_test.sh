#!/usr/bin/env bash
# The demonstration starts without a word on standard error, also where the session names no
# runtime folder: it makes a private one (mode 0700) for Qt instead of letting Qt warn about it.
# CTest runs it with the program's path; the program runs on Qt's offscreen platform until it
# reports its first paint.
#   quiet_start_test.sh PROGRAM
set -euo pipefail
program=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkfifo "$tmp/out"
env -u XDG_RUNTIME_DIR TMPDIR="$tmp" QT_QPA_PLATFORM=offscreen MORVANE_REPORT_FIRST_PAINT=1 \
  "$program" >"$tmp/out" 2>"$tmp/err" &
pid=$!
line=
read -r -t 60 line <"$tmp/out" || true
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

status=0
if [[ $line != first-paint\ * ]]; then
  echo "FAIL: no first paint reported (got: '$line')"
  status=1
fi
if [ -s "$tmp/err" ]; then
  echo "FAIL: the start printed on standard error:"
  cat "$tmp/err"
  status=1
fi
runtime=$tmp/morvane-runtime-$(id -u)
if [ "$(stat -c %a "$runtime" 2>/dev/null)" != 700 ]; then
  echo "FAIL: no private runtime folder $runtime (mode 0700)"
  status=1
fi
exit $status
