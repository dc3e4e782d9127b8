/*
 * Turns a fuzzer's bytes, consumed in order, into bounded choices.
 */
#include "tests/stress/entropy.h"

namespace morvane::stress {

uint64_t ByteEntropy::Below(uint64_t n) {
  if (n <= 1) return 0;
  uint64_t v = 0;
  for (uint64_t range = n - 1; range > 0 && pos_ < bytes_.size(); range >>= 8) {
    v = (v << 8) | bytes_[pos_++];
  }
  // With n 300, bytes 1 and 44 make 300, which wraps to 0.
  return v % n;
}

}  // namespace morvane::stress
