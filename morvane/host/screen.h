/// @file
/// The screen that the model measures with: its dots per inch, and so how many twips make a pixel.
///
/// The model keeps every position and size in whole pixels, as a window system does, and reports
/// them in twips; a front end sets the real screen's figures before it creates any form. What the
/// window system does with the screen (frames, the size of a maximised window) is its own: see
/// host/window_system.h.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "morvane/host/result.h"
#include "morvane/host/rounding.h"
#include "morvane/host_export.h"

namespace morvane::host {

/// The screen the model measures with: its dots per inch, and conversions between twips (1,440
/// to the inch) and pixels.
class Screen {
 public:
  /// The figures of real screens lie in this range of dots per inch, and within it every position
  /// and font the model converts stays a number that a pixel or a twips coordinate can hold.
  static constexpr double kMinDpi = 1;
  /// The largest figure a screen may give.
  static constexpr double kMaxDpi = 10000;

  /// Logical dots per inch; 15 twips to the pixel at 96.
  double dpi() const { return dpi_; }
  /// Refuses (kInvalidPropertyValue) a figure that no real screen has, infinities and NaN
  /// included, and then keeps the screen as it was.
  Status set_dpi(double dpi) {
    if (IsNotANumber(dpi) || !(dpi >= kMinDpi && dpi <= kMaxDpi)) {
      return ErrNo::kInvalidPropertyValue;
    }
    dpi_ = dpi;
    twips_per_pixel_ = 1440.0 / dpi;
    max_px_ = MaxRecordablePx(twips_per_pixel_);
    min_px_ = MinRecordablePx(twips_per_pixel_);
    return kOk;
  }

  /// Whether a control may hold a side or size of `px` pixels, and may be moved `margin_px` either
  /// way from there (as a tabbed dialog moves the controls of its pages): reported in twips as a
  /// single-precision number, each such place must convert to a 32-bit whole number, as the
  /// layout scaler records every position and size. A place that did not would leave the control
  /// without a position the scaler can record.
  bool HoldsPx(double px) const { return px >= min_px_ && px <= max_px_; }
  /// The same for `px` moved `margin_px` either way.
  bool HoldsPx(double px, int32_t margin_px) const {
    return margin_px == 0 ? HoldsPx(px) : HoldsPx(px - margin_px) && HoldsPx(px + margin_px);
  }

  /// `px` pixels in twips.
  double ToTwips(int32_t px) const { return px * twips_per_pixel_; }
  /// The nearest whole pixel, halves to even. A true division, not a product with the inverse:
  /// a value that lies exactly half-way between two pixels must stay exactly half-way.
  double ToPixels(double twips) const { return RoundHalfEven(twips / twips_per_pixel_); }
  /// The same for a value from design data, which nobody has checked: a value that is no number
  /// counts as 0 and one past what a pixel coordinate can hold stops at that end, so a bad design
  /// loads as some window instead of undefined behaviour.
  int32_t DesignPixels(double twips) const {
    const double px = ToPixels(twips);
    if (IsNotANumber(px)) return 0;
    if (px <= -2147483648.0) return INT32_MIN;
    if (px >= 2147483647.0) return INT32_MAX;
    return static_cast<int32_t>(px);
  }
  /// The pixel height of a font of `points` points.
  int32_t FontPixels(double points) const {
    return static_cast<int32_t>(RoundHalfEven(points * dpi_ / 72.0));
  }

 private:
  /// Whether a pixel coordinate, reported in twips as a single-precision number, rounds to a
  /// 32-bit whole number. Such a number of this size is whole already: the test is its range.
  static constexpr bool Recordable(int64_t px, double twips_per_pixel) {
    const auto twips = static_cast<float>(static_cast<double>(px) * twips_per_pixel);
    return twips >= -2147483648.0f && twips < 2147483648.0f;
  }
  /// The largest and smallest of those coordinates: from the quotient, a few steps to where the
  /// single-precision number crosses the end of the range.
  static constexpr int32_t MaxRecordablePx(double twips_per_pixel) {
    int64_t px = std::min<int64_t>(INT32_MAX, static_cast<int64_t>(2147483647.0 / twips_per_pixel));
    while (px > 0 && !Recordable(px, twips_per_pixel)) --px;
    while (px < INT32_MAX && Recordable(px + 1, twips_per_pixel)) ++px;
    return static_cast<int32_t>(px);
  }
  static constexpr int32_t MinRecordablePx(double twips_per_pixel) {
    int64_t px =
        std::max<int64_t>(INT32_MIN, static_cast<int64_t>(-2147483648.0 / twips_per_pixel));
    while (px < 0 && !Recordable(px, twips_per_pixel)) ++px;
    while (px > INT32_MIN && Recordable(px - 1, twips_per_pixel)) --px;
    return static_cast<int32_t>(px);
  }

  double dpi_ = 96.0;
  /// Kept rather than computed: every member access of a scaling pass converts with it.
  double twips_per_pixel_ = 15.0;
  /// As doubles: every position a scaling pass sets is compared with them.
  double max_px_ = MaxRecordablePx(15.0);
  double min_px_ = MinRecordablePx(15.0);
};

/// The model's screen: the one of the runtime state in use (runtime_state.h), and the one way to
/// it for every part of the model and the front end.
MORVANE_HOST_EXPORT Screen& TheScreen();

}  // namespace morvane::host
