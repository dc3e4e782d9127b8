#!/usr/bin/env bash
# Fails, naming the files, when a C++ source of the repository is not laid out as .clang-format
# says. scripts/check-format.sh --fix lays them out instead.
set -euo pipefail
cd "$(dirname "$0")/.."
# A checkout made by another user (a CI job that clones as one and builds as another) is one that
# git refuses to read unless told it is safe; the scripts build and run it anyway.
sources() { git -c safe.directory="$PWD" ls-files -z '*.cpp' '*.h'; }
# Only the release of clang-format that .clang-format was made for (its first line names it):
# another one lays out some lines differently, and would fail sources that are laid out right.
release=$(sed -n '1s/^# Made for clang-format \([0-9]*\).*/\1/p' .clang-format)
[ -n "$release" ] || { echo "check-format: .clang-format does not name its clang-format" >&2; exit 1; }
format=""
for candidate in "clang-format-$release" clang-format; do
  if command -v "$candidate" >/dev/null &&
    [[ $("$candidate" --version) =~ clang-format\ version\ $release\. ]]; then
    format=$candidate
    break
  fi
done
if [ -z "$format" ]; then
  found=$(clang-format --version 2>/dev/null | sed -n 's/.*clang-format version \([0-9]*\).*/\1/p')
  echo "check-format: skipped: the layout is checked with clang-format $release alone (the release" \
    ".clang-format was made for), and this machine has ${found:+clang-format $found and }no" \
    "clang-format-$release" >&2
  [ "${1:-}" != --fix ] || exit 1
  exit 0
fi
if [ "${1:-}" = --fix ]; then
  sources | xargs -0 -P"$(nproc)" -n 16 "$format" -i
  exit 0
fi
# clang-format names each file that it would change in a warning of its own.
bad=$(sources | xargs -0 -P"$(nproc)" -n 16 "$format" --dry-run 2>&1 |
      sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
if [ -n "$bad" ]; then
  echo "Not laid out as .clang-format says (scripts/check-format.sh --fix mends them):" >&2
  printf '  %s\n' $bad >&2
  exit 1
fi
