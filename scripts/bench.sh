#!/usr/bin/env bash
# Builds the benchmarks optimised and runs every case in one run; extra arguments go to
# Google Benchmark (for example --benchmark_filter=ScaleFormLayout).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh build
source scripts/build-dir.sh
configure build-release -DCMAKE_BUILD_TYPE=Release
cmake --build build-release -j"$(nproc)" --target morvane-bench
exec build-release/bench/morvane-bench "$@"
