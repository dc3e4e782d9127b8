#!/usr/bin/env bash
# Runs the benchmark that needs a real X server (morvane-bench-x: Form1 resized through the
# front end and by plain Qt code, in turns) on a private Xvfb with a window manager (Openbox),
# built optimised as scripts/bench.sh builds the others (in build-release/, or beside the folder
# that MORVANE_BUILD_DIR names). The run is repeated 9 times and
# reported by its median; extra arguments go to Google Benchmark:
#   scripts/bench-x.sh [--benchmark_repetitions=N ...]
# SCREEN=WIDTHxHEIGHT sets the virtual screen (default 1920x1080); MORVANE_BENCH_SHOTS=DIR keeps
# the screenshots that the plain case compares with the front end's.
set -euo pipefail
cd "$(dirname "$0")/.."
screen=${SCREEN:-1920x1080}
bash scripts/install-deps.sh bench-x
source scripts/build-dir.sh
configure "$build_dir-release" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build_dir-release" -j"$(nproc)" --target morvane-bench-x >/dev/null

source scripts/x-session.sh
tmp=$(mktemp -d)
cleanup() {
  stop_x_session
  rm -rf "$tmp"
}
trap cleanup EXIT

start_x_session "$screen"

echo "Xvfb $screen with Openbox; $(nproc) cores of" \
  "$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)," \
  "load average $(cut -d' ' -f1-3 /proc/loadavg)"
# Given later, an argument of the caller's overrides the default of the same name.
QT_QPA_PLATFORM=xcb "$build_dir-release"/bench/morvane-bench-x --benchmark_repetitions=9 \
  --benchmark_report_aggregates_only=true "$@"
echo "load average afterwards $(cut -d' ' -f1-3 /proc/loadavg)"
