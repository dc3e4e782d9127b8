// The screen that the model's windows live on: its size and how many twips make a pixel.
//
// The model keeps every position and size in whole pixels, as a window system does, and reports
// them in twips; a front end sets the real screen's figures before it creates any form.
#pragma once

#include <cmath>
#include <cstdint>

#include "host/rounding.h"

namespace morvane::host {

class Screen {
 public:
  int32_t width_px = 1920;
  int32_t height_px = 1080;

  // Logical dots per inch; 15 twips to the pixel at 96.
  double dpi() const { return dpi_; }
  void set_dpi(double dpi) {
    if (!(dpi > 0)) return;
    dpi_ = dpi;
    twips_per_pixel_ = 1440.0 / dpi;
  }

  // Kept rather than computed: every member access of a scaling pass converts with it.
  double TwipsPerPixel() const { return twips_per_pixel_; }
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
  double twips_per_pixel_ = 15.0;
};

namespace detail {
// Constant-initialised, as the error object is: every conversion of a position reads it, and so
// needs no check that the runtime has been made first.
extern constinit Screen g_screen;
}  // namespace detail

// The model's screen; App().screen() is the same object.
inline Screen& TheScreen() {
  return detail::g_screen;
}

// The window frame of a sizable form with a title bar, in pixels: a 4-pixel border on every side
// and a 23-pixel caption above the client area (60 twips left, 405 twips top at 96 dpi).
struct WindowFrame {
  static constexpr int32_t kBorder = 4;
  static constexpr int32_t kCaption = 23;
  static constexpr int32_t kExtraWidth = 2 * kBorder;
  static constexpr int32_t kExtraHeight = 2 * kBorder + kCaption;
  // The smallest outer size that the window system lets a sizable window take.
  static constexpr int32_t kMinWidth = 112;
  static constexpr int32_t kMinHeight = kExtraHeight;
  // The largest: the classic coordinate limit of window systems.
  static constexpr int32_t kMaxExtent = 32767;
  // A minimised window's outer size.
  static constexpr int32_t kIconicWidth = 160;
  static constexpr int32_t kIconicHeight = kExtraHeight;
};

}  // namespace morvane::host
