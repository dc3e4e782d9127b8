// Rounding to the nearest whole number with halves to even, the rule of every whole-number
// conversion of the runtime.
#pragma once

#include <cmath>

namespace host {

// Adding and taking away 1.5 * 2^52 leaves a double rounded to a whole number by the processor's
// own rounding, which is to nearest with halves to even. Inline and branch-light: a scaling pass
// rounds several times per control, and the library's nearbyint is an out-of-line call.
inline double RoundHalfEven(double d) {
  constexpr double kWhole = 4503599627370496.0;  // 2^52: every double this large is whole
  constexpr double kShift = 6755399441055744.0;  // 1.5 * 2^52
  if (!(std::fabs(d) < kWhole)) return d;        // whole already, infinite, or not a number
  return std::copysign((d + kShift) - kShift, d);
}

}  // namespace host
