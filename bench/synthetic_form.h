// Forms of any size with a realistic mix of controls, for measuring the scaler.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "host/design.h"
#include "host/form.h"

namespace morvane::bench {

// The form sizes every per-control case runs at: Form1's design, and three large forms.
inline const std::vector<int64_t> kFormSizes = {19, 1000, 10000, 100000};
inline void ForEachFormSize(benchmark::internal::Benchmark* b) {
  for (int64_t n : kFormSizes) b->Arg(n);
  b->ArgName("controls")->Unit(benchmark::kMicrosecond);
}

// A form of `controls` controls: a tabbed-dialog control first, then buttons, text boxes, check
// boxes, labels, frames, combo boxes, lines and images in turn, so that about a third have no
// font (lines and images); one in ten sits on a hidden tab (negative Left); tags carry the
// keywords in any case, inside longer words, and sometimes "NoResize" or "NoFontResize".
host::FormDesign SyntheticForm(int32_t controls);

// A form of `n` controls (19: the design of Form1) loaded, shown and recorded by the scaler in a
// fresh runtime and an empty registry, with no Resize handler left.
host::FormRef RegisteredForm(int32_t n);

}  // namespace morvane::bench
