#include "morvane/host/controls/line.h"

#include <algorithm>
#include <cmath>
#include "morvane/host/convert.h"

namespace morvane::host {

Line::Line(Form& form, const ControlDesign& d)
    : Control(form, d, Members(), kClass), border_width_(d.border_width) {
  points_[0] = DesignTwips(d.x1);
  points_[1] = DesignTwips(d.y1);
  points_[2] = DesignTwips(d.x2);
  points_[3] = DesignTwips(d.y2);
}

float Line::DesignTwips(double twips) {
  if (std::isnan(twips)) return 0;
  // A value past what a position can be stops at that end: a form refuses to load such design
  // data, and a line made from it by other means still holds a number.
  return static_cast<float>(std::clamp(twips, -2147483648.0, 2147483520.0));
}

const MemberTable& Line::Members() {
  static const MemberTable table{
      Control::Members(ControlKind::kLine),
      {
          {Member::kX1, NumberMember(NumberType::kSingle, PointTwips, SetPointTwips)},
          {Member::kY1, NumberMember(NumberType::kSingle, PointTwips, SetPointTwips)},
          {Member::kX2, NumberMember(NumberType::kSingle, PointTwips, SetPointTwips)},
          {Member::kY2, NumberMember(NumberType::kSingle, PointTwips, SetPointTwips)},
          {Member::kBorderWidth,
           NumberMember(
               NumberType::kInteger,
               [](Object& o, Member) -> Result<double> { return Self(o).border_width_; },
               [](Object& o, Member m, double v) -> Status {
                 const auto w = ToInteger(v);
                 if (!w) return w.error();
                 if (*w < 1 || *w > 8192) return ErrNo::kInvalidPropertyValue;
                 Self(o).border_width_ = *w;
                 Self(o).Changed(m);
                 return kOk;
               })},
      }};
  return table;
}

}  // namespace morvane::host
