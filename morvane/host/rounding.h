/// @file
/// Rounding to the nearest whole number with halves to even, the rule of every whole-number
/// conversion of the runtime.
#pragma once

#include <cmath>

namespace morvane::host {

/// Adding and taking away 2^52 leaves a magnitude below 2^52 rounded to a whole number by the
/// processor's own rounding, which is to nearest with halves to even: from 2^52 on, a double's
/// steps are whole numbers. The sign goes back on afterwards, so negative values round the same way
/// and -0.3 gives -0. Inline and branch-light: a scaling pass rounds several times per control, and
/// the library's nearbyint is an out-of-line call.
inline double RoundHalfEven(double d) {
  constexpr double kWhole = 4503599627370496.0;  // 2^52: every double this large is whole
  const double magnitude = std::fabs(d);
  if (!(magnitude < kWhole)) return d;  // whole already, infinite, or not a number
  return std::copysign((magnitude + kWhole) - kWhole, d);
}

}  // namespace morvane::host
