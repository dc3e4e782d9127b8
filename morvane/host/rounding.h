/// @file
/// Rounding to the nearest whole number with halves to even, the rule of every whole-number
/// conversion of the runtime.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace morvane::host {

/// Keeps the compiler from rewriting arithmetic on `v` across this point: an optimisation that a
/// program's flags allow (-ffast-math takes (x + c) - c for x) cannot reach through it. It costs
/// nothing: the value stays in the register it is in.
inline void KeepAsComputed(double& v) {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
  __asm__("" : "+x"(v));
#elif defined(__GNUC__) && defined(__aarch64__)
  __asm__("" : "+w"(v));
#elif defined(__GNUC__)
  __asm__("" : "+m"(v));
#else
  volatile double kept = v;
  v = kept;
#endif
}

/// Adding and taking away 2^52 leaves a magnitude below 2^52 rounded to a whole number by the
/// processor's own rounding, which is to nearest with halves to even: from 2^52 on, a double's
/// steps are whole numbers. The sign goes back on afterwards, so negative values round the same way
/// and -0.3 gives -0. Inline and branch-light: a scaling pass rounds several times per control, and
/// the library's nearbyint is an out-of-line call. The same in a program built with -ffast-math,
/// which would otherwise fold the sum and the difference away: a function inline in a header is
/// compiled with each program's flags, and any one copy may serve the library too.
inline double RoundHalfEven(double d) {
  constexpr double kWhole = 4503599627370496.0;  ///< 2^52: every double this large is whole
  const double magnitude = std::fabs(d);
  if (!(magnitude < kWhole)) return d;  // whole already, infinite, or not a number
  double shifted = magnitude + kWhole;
  KeepAsComputed(shifted);
  return std::copysign(shifted - kWhole, d);
}

/// Whether `d` is a finite number, from its bits: a program built with -ffinite-math-only (as
/// -ffast-math is) takes std::isfinite and std::isnan to be constants.
inline bool IsFiniteNumber(double d) {
  constexpr uint64_t kExponent = 0x7ff0000000000000;
  return (std::bit_cast<uint64_t>(d) & kExponent) != kExponent;
}

/// Whether `d` is not a number, from its bits, for the same reason.
inline bool IsNotANumber(double d) {
  return (std::bit_cast<uint64_t>(d) & ~(uint64_t{1} << 63)) > 0x7ff0000000000000;
}

}  // namespace morvane::host
