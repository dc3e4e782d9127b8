// libFuzzer target: the input's bytes choose the forms, their controls and the sequence of actions
// that the stress driver runs, with the same checks after every step. A failed check aborts, so
// the fuzzer keeps the input that shows it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "tests/stress/stress_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  morvane::stress::ByteEntropy entropy(std::span<const uint8_t>(data, size));
  // Fewer resizes before the restore than the seeded runs' thousand, to keep inputs quick.
  morvane::stress::Driver driver(entropy, morvane::stress::FuzzerOptions());
  if (!driver.RunSequence()) {
    std::fprintf(stderr, "stress check failed: %s\n", driver.failure().c_str());
    std::abort();
  }
  return 0;
}
