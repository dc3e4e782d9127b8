// The screen that the model measures with: its dots per inch, and so how many twips make a pixel.
//
// The model keeps every position and size in whole pixels, as a window system does, and reports
// them in twips; a front end sets the real screen's figures before it creates any form. What the
// window system does with the screen (frames, the size of a maximised window) is its own: see
// host/window_system.h.
#pragma once

#include <cmath>
#include <cstdint>

#include "morvane/host/rounding.h"

namespace morvane::host {

class Screen {
 public:
  // Logical dots per inch; 15 twips to the pixel at 96.
  double dpi() const { return dpi_; }
  void set_dpi(double dpi) {
    if (!(dpi > 0)) return;
    dpi_ = dpi;
    twips_per_pixel_ = 1440.0 / dpi;
  }

  double ToTwips(int32_t px) const { return px * twips_per_pixel_; }
  // The nearest whole pixel, halves to even. A true division, not a product with the inverse:
  // a value that lies exactly half-way between two pixels must stay exactly half-way.
  double ToPixels(double twips) const { return RoundHalfEven(twips / twips_per_pixel_); }
  // The same for a value from design data, which nobody has checked: a value that is no number
  // counts as 0 and one past what a pixel coordinate can hold stops at that end, so a bad design
  // loads as some window instead of undefined behaviour.
  int32_t DesignPixels(double twips) const {
    const double px = ToPixels(twips);
    if (std::isnan(px)) return 0;
    if (px <= -2147483648.0) return INT32_MIN;
    if (px >= 2147483647.0) return INT32_MAX;
    return static_cast<int32_t>(px);
  }
  // The pixel height of a font of `points` points.
  int32_t FontPixels(double points) const {
    return static_cast<int32_t>(RoundHalfEven(points * dpi_ / 72.0));
  }

 private:
  double dpi_ = 96.0;
  // Kept rather than computed: every member access of a scaling pass converts with it.
  double twips_per_pixel_ = 15.0;
};

namespace detail {
// Constant-initialised, as the error object is: every conversion of a position reads it, and so
// needs no check that the runtime has been made first.
extern constinit Screen g_screen;
}  // namespace detail

// The model's screen: the one way to it, for every part of the model and the front end.
inline Screen& TheScreen() {
  return detail::g_screen;
}

}  // namespace morvane::host
