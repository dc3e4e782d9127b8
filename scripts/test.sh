#!/usr/bin/env bash
# Builds everything and runs every test. What CI runs.
#   scripts/test.sh [-j N]
# -j N (or MORVANE_JOBS=N) sets the number of jobs; MORVANE_BUILD_DIR names the build folder when
# it is not to be build/ in the checkout (scripts/build-dir.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-dir.sh
read_jobs "$@"
bash scripts/install-deps.sh test
bash scripts/check-format.sh
export QT_QPA_PLATFORM=offscreen

configure "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" -j"$jobs"
ctest --test-dir "$build_dir" --output-on-failure -j"$jobs"

# The API reference from the installed headers: a declaration left undocumented fails the run.
bash scripts/api-reference.sh build

# Morvane as a user gets it: installed into a temporary prefix, the examples built against it out
# of the tree and run; the same for a shared build and for one without Qt; the Debian packages.
bash scripts/check-package.sh -j "$jobs"

# The shared libraries that the package check built (build-shared/) against the record of their
# binary interface in abi/: what is added passes, an incompatible change fails.
bash scripts/abi.sh check build-shared

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer, in a build of its own;
# any report fails the run, a leak included.
configure "$build_dir-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANE_SANITIZE=ON \
  -DMORVANE_WITH_QT=ON -DMORVANE_WITH_BENCH=OFF
cmake --build "$build_dir-asan" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$build_dir-asan" --output-on-failure -j"$jobs"

# The fuzz target (clang and libFuzzer) for a bounded number of inputs, starting from the corpus
# in the repository; the inputs it finds go to build-fuzz/corpus, and an input that fails a
# check to build-fuzz/crash-*, not into the repository (morvane-stress --replay runs one).
# Whichever clang is installed, with the fuzzer runtime of that release; without one, the step is
# skipped with a line that says so.
fuzz=$build_dir-fuzz
probe=$(mktemp -d "${TMPDIR:-/tmp}/morvane-fuzz-probe.XXXXXX")
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
  >"$probe/probe.cpp"
if ! command -v clang++ >/dev/null; then
  echo "fuzz: skipped: no clang++ here (Debian: clang libclang-rt-dev)"
elif ! clang++ -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" 2>"$probe/log"; then
  echo "fuzz: skipped: $(clang++ --version | head -1) has no fuzzer runtime installed" \
    "(Debian: libclang-rt-dev, or libclang-rt-N-dev for clang N)"
else
  configure "$fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DMORVANE_WITH_QT=OFF -DMORVANE_WITH_BENCH=OFF
  cmake --build "$fuzz" --target morvane_fuzz -j"$jobs"
  mkdir -p "$fuzz/corpus"
  # A fixed seed: on a fresh clone the same inputs are tried every time, so a failure here is
  # a finding to replay, not luck of the draw.
  "$fuzz/fuzz/morvane_fuzz" -seed=20261222 -runs=20000 -max_total_time=100 -max_len=4096 \
    -print_final_stats=1 -artifact_prefix="$fuzz/" "$fuzz/corpus" fuzz/corpus
fi
rm -rf "$probe"
