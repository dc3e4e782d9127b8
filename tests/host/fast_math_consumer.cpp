// A program built with -ffast-math, as a user's may be, using what the model's public headers
// offer inline: their rounding and their checks for values that are no number must give what the
// library gives. Ends with status 1, naming each case that differs.
#include <cstdio>
#include <limits>

#include "morvane/host/control.h"
#include "morvane/host/rounding.h"
#include "morvane/host/screen.h"

#ifndef __FAST_MATH__
#error "this test is built with -ffast-math"
#endif

using namespace morvane::host;

namespace {

int failures = 0;

void Expect(bool ok, const char* what) {
  if (ok) return;
  std::printf("differs: %s\n", what);
  ++failures;
}

}  // namespace

// Out of line, so that the compiler cannot take the inputs for constants and fold the calls.
[[gnu::noinline]] double Round(double d) {
  return RoundHalfEven(d);
}

int main() {
  struct Case {
    double in, out;
  };
  static constexpr Case kHalves[] = {{0.5, 0},
                                     {1.5, 2},
                                     {2.5, 2},
                                     {3.5, 4},
                                     {-2.5, -2},
                                     {-3.5, -4},
                                     {2.4999999, 2},
                                     {2.5000001, 3},
                                     {-0.3, 0},
                                     {1e15 + 0.5, 1e15},
                                     {4503599627370497.0, 4503599627370497.0}};
  for (const Case& c : kHalves) {
    if (Round(c.in) != c.out) {
      std::printf("RoundHalfEven(%.17g) is %.17g, not %.17g\n", c.in, Round(c.in), c.out);
      ++failures;
    }
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  Screen screen;  // 96 dots per inch: 15 twips to the pixel
  Expect(screen.ToPixels(37.5) == 2, "2.5 pixels to the nearest even pixel");
  Expect(screen.ToPixels(52.5) == 4, "3.5 pixels to the nearest even pixel");
  Expect(screen.FontPixels(9) == 12, "a 9-point font's pixel height");
  Expect(screen.DesignPixels(nan) == 0, "a design's value that is no number");
  Expect(!screen.set_dpi(nan), "a screen of no number of dots per inch refused");
  Expect(!Control::RecordableTwips(nan), "a position that is no number is not recordable");
  Expect(Control::RecordableTwips(2147483647.4), "the largest recordable position");
  Expect(!Control::RecordableTwips(2147483647.6), "past the largest recordable position");
  Expect(IsFiniteNumber(1.0) && !IsFiniteNumber(inf) && !IsFiniteNumber(nan), "finite numbers");
  Expect(IsNotANumber(nan) && !IsNotANumber(inf) && !IsNotANumber(0.0), "what is no number");
  return failures == 0 ? 0 : 1;
}
