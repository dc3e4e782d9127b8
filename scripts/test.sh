#!/usr/bin/env bash
# Builds everything and runs every test. What CI runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
bash scripts/check-format.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
source scripts/build-dir.sh

configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# The API reference from the installed headers: a declaration left undocumented fails the run.
bash scripts/api-reference.sh build

# Morvane as a user gets it: installed into a temporary prefix, the examples built against it out
# of the tree and run; the same for a shared build and for one without Qt; the Debian packages.
bash scripts/check-package.sh

# The shared libraries that the package check built (build-shared/) against the record of their
# binary interface in abi/: what is added passes, an incompatible change fails.
bash scripts/abi.sh check build-shared

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer, in a build of its own;
# any report fails the run, a leak included.
configure build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANE_SANITIZE=ON -DMORVANE_WITH_QT=ON \
  -DMORVANE_WITH_BENCH=OFF
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

# The fuzz target (clang and libFuzzer) for a bounded number of inputs, starting from the corpus
# in the repository; the inputs it finds go to build-fuzz/corpus, and an input that fails a
# check to build-fuzz/crash-*, not into the repository (morvane-stress --replay runs one).
configure build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DMORVANE_WITH_QT=OFF -DMORVANE_WITH_BENCH=OFF
cmake --build build-fuzz --target morvane_fuzz -j"$jobs"
mkdir -p build-fuzz/corpus
# A fixed seed: on a fresh clone the same inputs are tried every time, so a failure here is
# a finding to replay, not luck of the draw.
build-fuzz/fuzz/morvane_fuzz -seed=20261222 -runs=20000 -max_total_time=100 -max_len=4096 \
  -print_final_stats=1 \
  -artifact_prefix=build-fuzz/ build-fuzz/corpus fuzz/corpus
