#!/usr/bin/env bash
# morvane-pictures' command line: --help prints the usage and makes nothing; an option it does not
# know, no folder or two get the usage on standard error and status 2, and no folder is made. A
# folder gets its pictures, each named on standard output, and nothing on standard error.
#   pictures_command_line_test.sh PROGRAM
set -euo pipefail
program=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"
status=0

# Runs the program with the arguments given and expects status $1, the usage on standard output
# for 0 and on standard error otherwise, and an empty folder after it.
expect() {
  local want=$1 rc=0 on
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
    "$program" "$@" >"$tmp/.out" 2>"$tmp/.err" || rc=$?
  on=$tmp/.err
  [ "$want" -ne 0 ] || on=$tmp/.out
  if [ $rc -ne "$want" ] || ! grep -q '^usage: morvane-pictures OUTDIR$' "$on" ||
    [ -n "$(ls -A "$tmp" | grep -v '^\.\(out\|err\)$')" ]; then
    echo "FAIL: morvane-pictures $* gave status $rc (not $want); standard output, error, folder:"
    cat "$tmp/.out" "$tmp/.err"
    ls -A "$tmp"
    status=1
  fi
  find "$tmp" -mindepth 1 -maxdepth 1 ! -name .out ! -name .err -exec rm -rf {} +
}
expect 0 --help
expect 0 -h
expect 2
expect 2 pictures more
expect 2 --out
expect 2 -x
expect 2 ""

rc=0
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=offscreen \
  "$program" pictures >"$tmp/.out" 2>"$tmp/.err" || rc=$?
made=$(ls pictures 2>/dev/null | grep -c '\.png$' || true)
if [ $rc -ne 0 ] || [ "$made" -ne 10 ] || [ "$(wc -l <"$tmp/.out")" -ne 10 ] || [ -s "$tmp/.err" ]; then
  echo "FAIL: morvane-pictures pictures gave status $rc and $made pictures; output, error:"
  cat "$tmp/.out" "$tmp/.err"
  status=1
fi
exit $status
