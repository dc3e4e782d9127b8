/// @file
/// A line drawn on its container between two end points. It has no box and no font.
///
/// A line is windowless: no window system places it, so its end points are kept in twips, as the
/// single-precision numbers that the runtime reports, exactly as they were set. Only drawing
/// rounds them to whole pixels.
#pragma once

#include "morvane/host/control.h"
#include "morvane/host_export.h"

namespace morvane::host {

class MORVANE_HOST_EXPORT Line : public Control {
 public:
  static constexpr ControlClass kClass{&Control::kClass};
  Line(Form& form, const ControlDesign& d);
  /// End points in twips: 0 and 1 are X1 and Y1, 2 and 3 are X2 and Y2.
  float point_twips(int i) const { return points_[i]; }
  /// The same end point in the nearest whole pixel, where the line is drawn.
  int32_t point_px(int i) const { return TheScreen().DesignPixels(points_[i]); }
  int16_t border_width() const { return border_width_; }
  /// Every control's members, X1, Y1, X2, Y2 and BorderWidth.
  static const MemberTable& Members();

  /// An end point from design data, as the line holds it: a value that is no number counts as 0.
  static float DesignTwips(double twips);
  /// Whether a line can hold `twips` as an end point: as the single-precision number `held` it is
  /// kept as, it must convert to a 32-bit whole number, as the scaler records an end point.
  static bool HoldsTwips(double twips, float& held) {
    // Past this a single-precision number could not hold it; within it the check below decides.
    if (!(std::fabs(twips) < 4294967296.0)) return false;
    held = static_cast<float>(twips);
    // Such a number this large is whole, and none lies between 2^31 - 128 and 2^31: a range
    // test is the whole conversion's.
    return held >= -2147483648.0f && held < 2147483648.0f;
  }

  /// Sets end point `i` to the whole pixel `px`, where the widget that shows the line was moved
  /// to, and tells the view.
  void SetPointPx(int i, int32_t px) {
    const auto twips = static_cast<float>(TheScreen().ToTwips(px));
    if (points_[i] == twips) return;
    points_[i] = twips;
    Changed(static_cast<Member>(static_cast<int>(Member::kX1) + i));
  }

  /// The accessors of the four end points in the table, one pair for the four: named and inline,
  /// as the box's are.
  static Result<double> PointTwips(Object& o, Member m) { return Self(o).points_[PointOf(m)]; }
  static Status SetPointTwips(Object& o, Member m, double twips) {
    if (!std::isfinite(twips)) return ErrNo::kInvalidPropertyValue;
    float held = 0;
    if (!HoldsTwips(twips, held)) return ErrNo::kOverflow;
    float& p = Self(o).points_[PointOf(m)];
    if (p == held) return kOk;
    p = held;
    Self(o).Changed(m);
    return kOk;
  }

 private:
  static Line& Self(Object& o) { return static_cast<Line&>(o); }
  /// As Control::BoxOf: the table hands these accessors the four end points only.
  static int PointOf(Member m) { return (static_cast<int>(m) - static_cast<int>(Member::kX1)) & 3; }

  float points_[static_cast<int>(Member::kY2) - static_cast<int>(Member::kX1) + 1];
  int16_t border_width_;
};

}  // namespace morvane::host
