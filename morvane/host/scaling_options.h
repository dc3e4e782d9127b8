/// @file
/// How a form's fonts may depart from the plain proportion of its size, beyond what the Tags of
/// its controls say. A form built from design data keeps the defaults; a front end that adopts a
/// program's own window, or the program, chooses others.
#pragma once

#include <cstdint>

namespace morvane::host {

/// Which ratio the fonts of a form follow (the scaler computes each).
enum class FontRule : uint8_t {
  kWidth,    ///< the width ratio alone
  kSmaller,  ///< the smaller of the width and height ratios
  kFit,      ///< the largest, at most the smaller ratio, at which every text that fitted still fits
};

/// How the scaler treats a form beyond its tags.
struct ScalingOptions {
  /// The ratio its fonts follow.
  FontRule font_rule = FontRule::kWidth;
  /// Whether the layout keeps the design's proportions: both box ratios become the smaller one,
  /// and the controls placed on the form itself stand centred in the room the other leaves.
  bool keep_aspect = false;
  /// No font of the form is made smaller than this many points (0: none), nor than its design.
  double min_font_points = 0;
};

}  // namespace morvane::host
