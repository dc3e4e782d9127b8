#!/usr/bin/env bash
# Fails, naming the files, when a C++ source of the repository is not laid out as .clang-format
# says. scripts/check-format.sh --fix lays them out instead.
set -euo pipefail
cd "$(dirname "$0")/.."
# A checkout made by another user (a CI job that clones as one and builds as another) is one that
# git refuses to read unless told it is safe; the scripts build and run it anyway.
sources() { git -c safe.directory="$PWD" ls-files -z '*.cpp' '*.h'; }
if [ "${1:-}" = --fix ]; then
  sources | xargs -0 -P"$(nproc)" -n 16 clang-format -i
  exit 0
fi
# clang-format names each file that it would change in a warning of its own.
bad=$(sources | xargs -0 -P"$(nproc)" -n 16 clang-format --dry-run 2>&1 |
      sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
if [ -n "$bad" ]; then
  echo "Not laid out as .clang-format says (scripts/check-format.sh --fix mends them):" >&2
  printf '  %s\n' $bad >&2
  exit 1
fi
