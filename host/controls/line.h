// A line drawn on its container between two end points. It has no box and no font.
#pragma once

#include "host/control.h"

namespace morvane::host {

class Line : public Control {
 public:
  Line(Form& form, const ControlDesign& d);
  // End points in whole pixels: 0 and 1 are X1 and Y1, 2 and 3 are X2 and Y2.
  int32_t point_px(int i) const { return points_[i]; }
  int16_t border_width() const { return border_width_; }
  // Every control's members, X1, Y1, X2, Y2 and BorderWidth.
  static const MemberTable& Members();

 private:
  static Line& Self(Object& o) { return static_cast<Line&>(o); }
  static int PointOf(Member m) { return static_cast<int>(m) - static_cast<int>(Member::kX1); }
  // The accessors of the four end-point members, shared by the four.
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

  int32_t points_[4];
  int16_t border_width_;
};

}  // namespace morvane::host
