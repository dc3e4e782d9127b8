#!/usr/bin/env bash
# Builds the benchmarks optimised and runs every case in one run; extra arguments go to
# Google Benchmark (for example --benchmark_filter=ScaleFormLayout). Then, where Xvfb and Openbox
# are installed, the resize of Form1 on a real X server (scripts/bench-x.sh, with the same
# arguments).
#
#   scripts/bench.sh --instructions [CONTROLS [PASSES]]
# counts instead, under callgrind, the instructions per control of the scaler's pass and of
# ReferencePass (bench/reference_pass.h) over the same form of CONTROLS controls (10,000) for
# PASSES passes (10), with ResizeAll -1 and 0, and their ratio: the same count on every run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-dir.sh
# Optimised, beside the build folder (build-release/, or MORVANE_BUILD_DIR with -release).
release=$build_dir-release

if [ "${1:-}" = --instructions ]; then
  controls=${2:-10000}
  passes=${3:-10}
  bash scripts/install-deps.sh instructions
  configure "$release" -DCMAKE_BUILD_TYPE=Release
  cmake --build "$release" -j"$(nproc)" --target morvane-bench-instructions
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
  # The instructions executed inside MeasuredPasses, the passes alone.
  count() {
    valgrind --tool=callgrind --callgrind-out-file="$out/$1.$3" --collect-atstart=no \
      --toggle-collect=MeasuredPasses "$release"/bench/morvane-bench-instructions \
      "$1" "$controls" "$passes" "$3" >"$out/log" 2>&1 || { cat "$out/log" >&2; exit 1; }
    sed -n 's/^\(summary\|totals\): *\([0-9]*\).*/\2/p' "$out/$1.$3" | head -n 1
  }
  printf 'instructions per control, %d controls, %d passes (callgrind)\n' "$controls" "$passes"
  for resize_all in -1 0; do
    pass=$(count pass "$controls" "$resize_all")
    reference=$(count reference "$controls" "$resize_all")
    awk -v p="$pass" -v r="$reference" -v n="$controls" -v k="$passes" -v a="$resize_all" 'BEGIN {
      printf "ResizeAll %2d: pass %6.1f  ReferencePass %6.1f  ratio %.2f\n",
             a, p / (n * k), r / (n * k), p / r }'
  done
  exit 0
fi

bash scripts/install-deps.sh build
configure "$release" -DCMAKE_BUILD_TYPE=Release
cmake --build "$release" -j"$(nproc)" --target morvane-bench
"$release"/bench/morvane-bench "$@"
echo
if command -v Xvfb >/dev/null && command -v openbox >/dev/null; then
  bash scripts/bench-x.sh "$@"
else
  echo "Xvfb or Openbox is not installed: the resize on a real X server is not measured" \
    "(scripts/bench-x.sh installs them and measures it)."
fi
