#include "host/controls/line.h"

#include "host/convert.h"

namespace morvane::host {
namespace {

int PointOf(Member m) {
  return static_cast<int>(m) - static_cast<int>(Member::kX1);
}

}  // namespace

Line::Line(Form& form, const ControlDesign& d) : Control(form, d), border_width_(d.border_width) {
  const Screen& s = TheScreen();
  points_[0] = s.DesignPixels(d.x1);
  points_[1] = s.DesignPixels(d.y1);
  points_[2] = s.DesignPixels(d.x2);
  points_[3] = s.DesignPixels(d.y2);
}

Result<Value> Line::GetOwn(Member m) {
  switch (m) {
    case Member::kX1:
    case Member::kY1:
    case Member::kX2:
    case Member::kY2:
      return Value(static_cast<float>(PxToTwips(points_[PointOf(m)])));
    case Member::kBorderWidth:
      return Value(border_width_);
    default:
      return Control::GetOwn(m);
  }
}

Status Line::SetOwn(Member m, const Value& v) {
  switch (m) {
    case Member::kX1:
    case Member::kY1:
    case Member::kX2:
    case Member::kY2: {
      const auto twips = ToDouble(v);
      if (!twips) return twips.error();
      return SetPoint(m, *twips);
    }
    case Member::kBorderWidth: {
      const auto w = ToInteger(v);
      if (!w) return w.error();
      if (*w < 1 || *w > 8192) return ErrNo::kInvalidPropertyValue;
      border_width_ = *w;
      Changed(m);
      return kOk;
    }
    default:
      return Control::SetOwn(m, v);
  }
}

Result<double> Line::GetNumber(Member m) {
  if (!direct_members() || !IsPoint(m)) return Control::GetNumber(m);
  return PxToTwips(points_[PointOf(m)]);
}

Status Line::SetNumber(Member m, double v) {
  if (!direct_members() || !IsPoint(m)) return Control::SetNumber(m, v);
  return SetPoint(m, v);
}

Status Line::SetPoint(Member m, double twips) {
  double px = 0;
  if (Status s = TwipsToPx(twips, /*is_size=*/false, px); !s) return s;
  int32_t& p = points_[PointOf(m)];
  if (p == static_cast<int32_t>(px)) return kOk;
  p = static_cast<int32_t>(px);
  Changed(m);
  return kOk;
}

}  // namespace morvane::host
