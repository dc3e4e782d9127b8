// The forms the scaler's benchmarks run on: Form1's design and generated forms of any size, loaded,
// shown and recorded, and the sizes every per-control case runs at.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "morvane/host/form.h"

namespace morvane::bench {

// The form sizes every per-control case runs at: Form1's design, and three large forms.
inline const std::vector<int64_t> kFormSizes = {19, 1000, 10000, 100000};
inline void ForEachFormSize(benchmark::internal::Benchmark* b) {
  for (int64_t n : kFormSizes) b->Arg(n);
  b->ArgName("controls")->Unit(benchmark::kMicrosecond);
}

// A form of `n` controls (19: the design of Form1) loaded, shown and recorded by the scaler in a
// fresh runtime and an empty registry, with no Resize handler left.
host::FormRef RegisteredForm(int32_t n);

}  // namespace morvane::bench
