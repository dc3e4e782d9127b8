#!/usr/bin/env bash
# Builds the benchmarks optimised and runs every case in one run; extra arguments go to
# Google Benchmark (for example --benchmark_filter=ScaleFormLayout).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh build
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j"$(nproc)" --target morvane-bench
exec build-release/bench/morvane-bench "$@"
