// Counts of heap allocations and C++ exceptions thrown, for reporting them per benchmark pass, and
// the heap bytes in use, for reporting what a form costs to keep.
#pragma once

#include <cstdint>

namespace morvane::bench {

// Totals since the program started; take the difference around the code you measure.
uint64_t Allocations();
uint64_t Exceptions();
// Bytes of heap in use now, as the allocator counts them: each allocation with its rounding and
// its header.
int64_t LiveHeapBytes();

}  // namespace morvane::bench
