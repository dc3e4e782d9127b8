/*
 * Builds the member table of a line. The four coordinates share one pair of accessors, which find
 * the end point from the Member they are called with, while the border width has accessors of its
 * own.
 */
#include "morvane/host/controls/line.h"

#include "morvane/host/convert.h"

namespace morvane::host {

Line::Line(Form& form, const ControlDesign& d)
    : Control(form, d, Members()), border_width_(d.border_width) {
  const Screen& s = TheScreen();
  points_[0] = s.DesignPixels(d.x1);
  points_[1] = s.DesignPixels(d.y1);
  points_[2] = s.DesignPixels(d.x2);
  points_[3] = s.DesignPixels(d.y2);
}

const MemberTable& Line::Members() {
  // PointOf subtracts kX1 to get an array index, so X1, Y1, X2 and Y2 must stay consecutive and in
  // this order in Member.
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
                 // Checked before the store, so a refused width leaves the old one: 1 and 8192
                 // pass, 0 and 8193 do not.
                 if (*w < 1 || *w > 8192) return ErrNo::kInvalidPropertyValue;
                 Self(o).border_width_ = *w;
                 Self(o).Changed(m);
                 return kOk;
               })},
      }};
  return table;
}

}  // namespace morvane::host
