#!/usr/bin/env bash
# The scripts' build folder (scripts/build-dir.sh) in a checkout that cannot be written: configuring
# build/ there stops with one message that says the checkout is not writable and names
# MORVANE_BUILD_DIR, before CMake fails on a file of its own; with MORVANE_BUILD_DIR naming a
# folder elsewhere, the build is configured there. The checkout is a copy of the script beside a
# project of nothing, made read-only; as root (who may write anywhere), the script runs as the
# user nobody. Also the number of jobs: -j N, -jN, MORVANE_JOBS, and a wrong one refused.
#   build_dir_test.sh
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
chmod 755 "$tmp"
checkout="$tmp/checkout with space"
mkdir -p "$checkout/scripts" "$tmp/elsewhere"
cp "$here/scripts/build-dir.sh" "$checkout/scripts/"
echo 'cmake_minimum_required(VERSION 3.25)
project(nothing NONE)' >"$checkout/CMakeLists.txt"
chmod -R a+rX,a-w "$checkout"

as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$tmp/elsewhere")
  chown nobody "$tmp/elsewhere"
fi
# Runs the lines $2 in the checkout, with the environment settings $1, as the user above.
in_checkout() {
  "${as_user[@]}" env $1 bash -c "cd \"$checkout\" && source scripts/build-dir.sh && $2" \
    >"$tmp/out" 2>&1
}

if in_checkout "" 'configure "$build_dir"'; then
  fail "configuring build/ in a read-only checkout succeeded"
fi
grep -q 'the checkout .* is not writable.*MORVANE_BUILD_DIR=' <(tr '\n' ' ' <"$tmp/out") ||
  fail "configuring build/ in a read-only checkout did not say why: $(cat "$tmp/out")"
! grep -q 'CMake' "$tmp/out" || fail "CMake was run in a read-only checkout: $(cat "$tmp/out")"

for dir in "$tmp/elsewhere/build" "../elsewhere/rel"; do
  in_checkout "MORVANE_BUILD_DIR=$dir" 'configure "$build_dir" && configure "$build_dir-asan"' ||
    fail "MORVANE_BUILD_DIR=$dir was not configured: $(cat "$tmp/out")"
done
for made in build build-asan rel rel-asan; do
  [ -f "$tmp/elsewhere/$made/CMakeCache.txt" ] || fail "no build was configured in elsewhere/$made"
done

# The number of jobs.
while IFS='|' read -r env args expected; do
  in_checkout "$env" "read_jobs $args && echo \"jobs=\$jobs\"" || true
  grep -qx -- "$expected" <(tail -1 "$tmp/out") ||
    fail "read_jobs $args with ${env:-no MORVANE_JOBS}: $(cat "$tmp/out"), not $expected"
done <<'CASES'
|-j 3|jobs=3
|-j7|jobs=7
MORVANE_JOBS=5||jobs=5
MORVANE_JOBS=5|-j 2|jobs=2
MORVANE_JOBS=0||.*number of jobs must be a whole number.*
|-j x|.*number of jobs must be a whole number.*
|-j|usage:.*
|--fast|usage:.*
||jobs=[1-9][0-9]*
CASES
echo "build folder and jobs: as expected"
