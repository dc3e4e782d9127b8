#!/usr/bin/env bash
# Builds the benchmarks optimised and runs every case in one run; extra arguments go to
# Google Benchmark (for example --benchmark_filter=ScaleFormLayout). Then, where Xvfb and Openbox
# are installed, the resize of Form1 on a real X server (scripts/bench-x.sh, with the same
# arguments).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh build
source scripts/build-dir.sh
configure build-release -DCMAKE_BUILD_TYPE=Release
cmake --build build-release -j"$(nproc)" --target morvane-bench
build-release/bench/morvane-bench "$@"
echo
if command -v Xvfb >/dev/null && command -v openbox >/dev/null; then
  bash scripts/bench-x.sh "$@"
else
  echo "Xvfb or Openbox is not installed: the resize on a real X server is not measured" \
    "(scripts/bench-x.sh installs them and measures it)."
fi
