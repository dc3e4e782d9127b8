// Per-pass figures that every benchmark of this folder reports beside its time.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/counters.h"

namespace morvane::bench {

// Reports time per control, and allocations and C++ exceptions per pass, from the moment it is
// made to Finish().
class PassCounter {
 public:
  explicit PassCounter(benchmark::State& state)
      : state_(state), allocations_(Allocations()), exceptions_(Exceptions()) {}
  void Finish(int64_t controls) {
    // Read before the first counter goes into the report: adding one allocates.
    const uint64_t allocations = Allocations() - allocations_;
    const uint64_t exceptions = Exceptions() - exceptions_;
    const auto passes = static_cast<double>(state_.iterations());
    // Shown as seconds per control with an SI prefix: "85n" is 85 ns.
    state_.counters["time_per_control"] =
        benchmark::Counter(static_cast<double>(controls) * passes,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                           benchmark::Counter::OneK::kIs1000);
    state_.counters["allocs_per_pass"] = static_cast<double>(allocations) / passes;
    state_.counters["exceptions_per_pass"] = static_cast<double>(exceptions) / passes;
  }

 private:
  benchmark::State& state_;
  uint64_t allocations_;
  uint64_t exceptions_;
};

}  // namespace morvane::bench
