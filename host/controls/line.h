// A line drawn on its container between two end points. It has no box and no font.
#pragma once

#include "morvane/host/control.h"

namespace morvane::host {

class Line : public Control {
 public:
  Line(Form& form, const ControlDesign& d);
  // End points in whole pixels: 0 and 1 are X1 and Y1, 2 and 3 are X2 and Y2.
  int32_t point_px(int i) const { return points_[i]; }
  int16_t border_width() const { return border_width_; }
  // Every control's members, X1, Y1, X2, Y2 and BorderWidth.
  static const MemberTable& Members();

  // The accessors of the four end points in the table, one pair for the four: named and inline,
  // as the box's are.
  static Result<double> PointTwips(Object& o, Member m) {
    return PxToTwips(Self(o).points_[PointOf(m)]);
  }
  static Status SetPointTwips(Object& o, Member m, double twips) {
    double px = 0;
    if (Status s = TwipsToPx(twips, /*is_size=*/false, px); !s) return s;
    int32_t& p = Self(o).points_[PointOf(m)];
    if (p == static_cast<int32_t>(px)) return kOk;
    p = static_cast<int32_t>(px);
    Self(o).Changed(m);
    return kOk;
  }

 private:
  static Line& Self(Object& o) { return static_cast<Line&>(o); }
  // As Control::BoxOf: the table hands these accessors the four end points only.
  static int PointOf(Member m) { return (static_cast<int>(m) - static_cast<int>(Member::kX1)) & 3; }

  int32_t points_[static_cast<int>(Member::kY2) - static_cast<int>(Member::kX1) + 1];
  int16_t border_width_;
};

}  // namespace morvane::host
