#!/usr/bin/env bash
# The binary interface of the shared libraries, against its record in abi/: one file per library
# (libabigail's abidw, from what the installed headers declare; compressed with xz, as it is
# large), and abi/made-with, the compiler and the Qt they were built with.
#   scripts/abi.sh check [BUILD]   compares each shared library of BUILD (default build-shared,
#                                  configured with -DBUILD_SHARED_LIBS=ON and built) with its
#                                  record: what is added passes, an incompatible change fails
#   scripts/abi.sh record [BUILD]  makes the record again, to commit with the change it records
# A record made with another compiler or Qt says nothing of this build's: the check is skipped,
# with one line saying why.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-}
build=${2:-build-shared}
if [ "$mode" != check ] && [ "$mode" != record ]; then
  echo "usage: scripts/abi.sh check|record [BUILD]" >&2
  exit 2
fi
if ! grep -qE '^BUILD_SHARED_LIBS:[A-Z]+=(ON|TRUE|1)$' "$build/CMakeCache.txt" 2>/dev/null; then
  echo "abi: $build is no shared build (configure it with -DBUILD_SHARED_LIBS=ON and build it)" >&2
  exit 2
fi

# What the build was made with: the compiler's name and version, and Qt's version.
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
qt_dir=$(sed -n 's/^Qt6Core_DIR:[A-Z]*=//p' "$build/CMakeCache.txt")
qt=none
if [ -n "$qt_dir" ]; then
  qt=$(cat "$qt_dir"/Qt6CoreConfigVersion*.cmake | sed -n 's/^ *set(PACKAGE_VERSION "\(.*\)")/\1/p' |
    head -1)
fi
made_with="$("$compiler" --version | head -1); Qt $qt"

work=$(mktemp -d "${TMPDIR:-/tmp}/morvane-abi.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The libraries and their headers alone: the build need not have made the programs.
for component in runtime development; do
  cmake --install "$build" --prefix "$work/prefix" --component "$component" \
    >>"$work/install.log" 2>&1 || {
    cat "$work/install.log" >&2
    exit 1
  }
done
version=$(sed -n 's/^project(morvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
libs=()
for part in host scaler qt; do
  lib="$work/prefix/lib/libmorvane_$part.so.${version%%.*}"
  [ -e "$lib" ] && libs+=("$part")
done

# The interface of one library as abidw reads it: its exported functions and variables and the
# types they reach that the installed headers declare, without the paths and the lines they are
# at, which change with every edit.
describe() {
  abidw --exported-interfaces-only --headers-dir "$work/prefix/include" --drop-private-types \
    --no-corpus-path --no-comp-dir-path --no-show-locs --out-file "$2" \
    "$work/prefix/lib/libmorvane_$1.so.${version%%.*}"
}

if [ "$mode" = record ]; then
  mkdir -p abi
  rm -f abi/libmorvane_*.abi.xz
  for part in "${libs[@]}"; do
    describe "$part" "$work/$part.abi"
    xz -9 -c "$work/$part.abi" >"abi/libmorvane_$part.abi.xz"
  done
  echo "$made_with" >abi/made-with
  echo "abi: recorded ${libs[*]} (made with $made_with)"
  exit 0
fi

recorded=$(cat abi/made-with 2>/dev/null || echo "nothing")
if [ "$recorded" != "$made_with" ]; then
  echo "abi: check skipped: the record was made with $recorded, this build with $made_with"
  exit 0
fi
failed=0
for part in "${libs[@]}"; do
  record="abi/libmorvane_$part.abi.xz"
  if [ ! -f "$record" ]; then
    echo "abi: libmorvane_$part has no record ($record): scripts/abi.sh record makes it" >&2
    failed=1
    continue
  fi
  xz -dc "$record" >"$work/$part.recorded.abi"
  describe "$part" "$work/$part.abi"
  # abidiff's status is a set of bits: 1 an error, 2 a usage error, 4 a change, 8 a change that
  # certainly breaks what was built against the record (a symbol gone). A change of a type that a
  # function takes or gives (a class that grows, a member that moves) is only a change to it, as
  # additions are: its summaries tell them apart, counting what was removed and what changed.
  status=0
  abidiff --no-show-locs "$work/$part.recorded.abi" "$work/$part.abi" >"$work/$part.diff" 2>&1 || status=$?
  if [ $((status & 11)) -ne 0 ] || grep -qE '[1-9][0-9]* (Removed|Changed)' "$work/$part.diff"; then
    cat "$work/$part.diff" >&2
    echo "abi: libmorvane_$part breaks its recorded binary interface; if that is meant, make" \
      "the record again with scripts/abi.sh record in the same commit (and, once 2.0.0 is" \
      "released, change the SONAME)" >&2
    failed=1
  elif [ $((status & 4)) -ne 0 ]; then
    echo "abi: libmorvane_$part adds to its recorded interface (scripts/abi.sh record records it)"
  fi
done
[ "$failed" -eq 0 ] || exit 1
echo "abi: ${libs[*]} keep their recorded binary interface (made with $made_with)"
