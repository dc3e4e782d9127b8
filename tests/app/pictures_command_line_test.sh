#!/usr/bin/env bash
# morvane-pictures' command line: --help prints the usage and makes nothing; an option it does not
# know, no folder or two get the usage on standard error and status 2, and no folder is made. A
# folder gets its pictures, each named on standard output, and nothing on standard error. A disk
# that fills up: standard output names only the pictures written whole, one line says which could
# not be and why, status 1, and nothing else is left in the folder.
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
# A file system of 128 KB, mounted in a namespace of the test's own where the system allows one:
# room for the first three pictures of Form1 (about 90 KB), not for the fourth.
if unshare -rm true 2>/dev/null; then
  mkdir "$tmp/disk"
  rc=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=offscreen \
    unshare -rm sh -c 'mount -t tmpfs -o size=128k tmpfs "$1" || exit 77
      "$2" "$1/pictures"; rc=$?
      for f in "$1"/pictures/* "$1"/pictures/.[!.]*; do
        [ -e "$f" ] || continue
        # A whole PNG file ends with its IEND chunk.
        if tail -c 8 "$f" | grep -q IEND; then echo "whole $f"; else echo "cut $f"; fi
      done >"$1/../listing"
      exit $rc' sh "$tmp/disk" "$program" >"$tmp/.out" 2>"$tmp/.err" || rc=$?
  written=$(sed "s|^|whole |" "$tmp/.out" | sort)
  if [ $rc -eq 77 ]; then
    echo "no small file system could be mounted: the full disk is not tried"
  elif [ $rc -ne 1 ] || [ "$(wc -l <"$tmp/.out")" -ne 3 ] || [ "$written" != "$(sort "$tmp/listing")" ] ||
    [ "$(wc -l <"$tmp/.err")" -ne 1 ] ||
    ! grep -q "^morvane-pictures: cannot write $tmp/disk/pictures/form1-maximised.png: No space left on device\$" "$tmp/.err"; then
    echo "FAIL: morvane-pictures on a full disk gave status $rc; output, error, what the folder held:"
    cat "$tmp/.out" "$tmp/.err" "$tmp/listing"
    status=1
  fi
else
  echo "no mount namespace can be made here: the full disk is not tried"
fi
exit $status
