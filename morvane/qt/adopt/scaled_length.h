// How every follower turns a recorded length and a ratio into the length it puts on a widget.
#pragma once

#include <QWidget>
#include <algorithm>
#include <cmath>

#include "morvane/qt/adopt/follower.h"

namespace morvane::qt {

// Ratios a follower can scale by: finite and not negative. A pass given anything else (a box
// of no width at adoption that the core could not make a ratio for) leaves the widget alone.
inline bool Usable(const FollowRatios& r) {
  const auto ok = [](double v) { return std::isfinite(v) && v >= 0; };
  return ok(r.x) && ok(r.y) && ok(r.font);
}

// The one factor for a length that runs both ways (a border or padding on all four sides, a
// corner's radius, a square icon): the smaller ratio, so that it fits the box in the direction
// that grew least and an icon keeps its shape.
inline double BothWays(const FollowRatios& r) {
  return std::min(r.x, r.y);
}

enum class Rounding {
  kNearest,
  kDown,  // a minimum: it must still allow the scaled box, which was rounded to nearest
  kUp,    // a maximum, likewise
};

// `recorded` pixels times `ratio`, whole, within what Qt accepts as a widget's size. A length
// rounded to nearest that was not 0 stays at least 1, so that a thin border, a margin or an icon
// does not vanish from a widget shrunk to a fraction of its design; a limit only has to allow
// the box, which may be 0. The tolerance keeps a limit equal to the box that it was recorded
// with from rounding away from that box by a floating-point hair.
inline int ScaledLength(double recorded, double ratio, Rounding rounding = Rounding::kNearest) {
  if (recorded == 0) return 0;
  const double v = std::abs(recorded) * ratio;
  double whole = rounding == Rounding::kDown ? std::floor(v + 1e-7)
                 : rounding == Rounding::kUp ? std::ceil(v - 1e-7)
                                             : std::max(1.0, std::round(v));
  whole = std::clamp(whole, 0.0, static_cast<double>(QWIDGETSIZE_MAX));
  const int n = static_cast<int>(whole);
  return recorded < 0 ? -n : n;
}

}  // namespace morvane::qt
