// A line drawn on its container between two end points. It has no box and no font.
#pragma once

#include "host/control.h"
#include "morvane/host_export.h"

namespace morvane::host {

class MORVANE_HOST_EXPORT Line : public Control {
 public:
  Line(Form& form, const ControlDesign& d);
  // End points in whole pixels: 0 and 1 are X1 and Y1, 2 and 3 are X2 and Y2.
  int32_t point_px(int i) const { return points_[i]; }
  int16_t border_width() const { return border_width_; }
  Result<double> GetNumber(Member m) override;
  Status SetNumber(Member m, double v) override;

 protected:
  Result<Value> GetOwn(Member m) override;
  Status SetOwn(Member m, const Value& v) override;

 private:
  static bool IsPoint(Member m) { return m >= Member::kX1 && m <= Member::kY2; }
  Status SetPoint(Member m, double twips);
  int32_t points_[4];
  int16_t border_width_;
};

}  // namespace morvane::host
