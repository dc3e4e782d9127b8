#include "morvane/scaler/keep_aspect.h"

#include <algorithm>

#include "morvane/scaler/statements.h"

namespace modMorvane {

using host::Member;

Centring KeepAspect(host::Form& frm, int32_t recorded_width, int32_t recorded_height,
                    double& RatioX, double& RatioY) {
  if (!frm.scaling().keep_aspect) return {};
  const double ratio = std::min(RatioX, RatioY);
  RatioX = RatioY = ratio;
  // Read without the error mode: the centring is the form's own choice, and a side the form
  // cannot report is simply not centred.
  const auto offset = [&frm, ratio](Member outer, Member client, int32_t recorded) {
    const host::Result<double> o = stmt::Number(&frm, outer);
    const host::Result<double> c = stmt::Number(&frm, client);
    return o && c ? CentringOffset(*o, *c, recorded, ratio) : 0.0;
  };
  return {offset(Member::kWidth, Member::kScaleWidth, recorded_width),
          offset(Member::kHeight, Member::kScaleHeight, recorded_height)};
}

}  // namespace modMorvane
