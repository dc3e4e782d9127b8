#!/usr/bin/env bash
# The API reference: Doxygen (docs/api/Doxyfile) over the headers that the build in BUILD
# installs, as a program sees them, into OUT (default BUILD/api-reference; open OUT/html/index.html).
# A warning fails the run: a declaration left undocumented, or a comment Doxygen cannot read.
#   scripts/api-reference.sh [BUILD [OUT]]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-$build/api-reference}
[ -f "$build/CMakeCache.txt" ] || {
  echo "api-reference: $build is not configured" >&2
  exit 2
}
work=$(mktemp -d "${TMPDIR:-/tmp}/morvane-api.XXXXXX")
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" --component development >"$work/install.log" 2>&1 ||
  {
    cat "$work/install.log" >&2
    exit 1
  }
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
export MORVANE_API_INPUT="$work/prefix/include/morvane"
export MORVANE_API_OUTPUT="$out"
export MORVANE_API_VERSION
MORVANE_API_VERSION=$(sed -n 's/^project(morvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
if ! doxygen docs/api/Doxyfile >"$work/doxygen.log" 2>&1; then
  sed "s|$MORVANE_API_INPUT/|morvane/|g" "$work/doxygen.log" >&2
  echo "api-reference: Doxygen warned (above): every declaration of an installed header needs its" \
    "/// comment" >&2
  exit 1
fi
echo "api-reference: $out/html/index.html"
