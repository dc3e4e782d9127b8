// Where the stress driver's choices come from: a seeded generator, or the bytes of a fuzzer's
// input. Every choice of a sequence is drawn here, one at a time, so that a seed or an input
// always means the same run.
#pragma once

#include <cstdint>
#include <random>
#include <span>

namespace morvane::stress {

class Entropy {
 public:
  virtual ~Entropy() = default;
  // A number from 0 to n - 1; 0 when n is 0 or 1.
  virtual uint64_t Below(uint64_t n) = 0;
  // A fuzzer's input that is used up answers 0 from then on; the driver then ends its sequence.
  virtual bool exhausted() const { return false; }

  bool Percent(uint64_t p) { return Below(100) < p; }
  // From lo to hi, both included.
  int64_t Between(int64_t lo, int64_t hi) {
    return lo + static_cast<int64_t>(Below(static_cast<uint64_t>(hi - lo) + 1));
  }
};

class SeededEntropy : public Entropy {
 public:
  explicit SeededEntropy(uint64_t seed) : gen_(seed) {}
  // The stream of the slot counts that goes with `seed`: another generator, seeded apart.
  static SeededEntropy SlotsFor(uint64_t seed) { return SeededEntropy(seed ^ 0x5eed5107c0u); }
  uint64_t Below(uint64_t n) override { return n <= 1 ? 0 : gen_() % n; }

 private:
  std::mt19937_64 gen_;
};

// Each choice takes as many bytes, big end first, as its range needs.
class ByteEntropy : public Entropy {
 public:
  explicit ByteEntropy(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  uint64_t Below(uint64_t n) override;
  bool exhausted() const override { return pos_ >= bytes_.size(); }

 private:
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

}  // namespace morvane::stress
