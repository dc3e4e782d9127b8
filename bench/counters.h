// Counts of heap allocations and C++ exceptions thrown, for reporting them per benchmark pass.
#pragma once

#include <cstdint>

namespace morvane::bench {

// Totals since the program started; take the difference around the code you measure.
uint64_t Allocations();
uint64_t Exceptions();

}  // namespace morvane::bench
