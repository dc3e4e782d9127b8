// The ratio a scaling pass gives the fonts of a form: each rule a form may follow, computed here
// and nowhere else, before the pass sets a control.
#pragma once

#include <cstdint>

#include "morvane/host/form.h"
#include "morvane/host/result.h"

namespace modMorvane {

class Module;

// The factor of every font size of `frm` in a pass at RatioX by RatioY: the form's own rule
// (host::ScalingOptions). Under the fit rule, each control of the first `count` that the pass
// would give a font (selected by ResizeAll and its Tag, with a position, without "NoFontResize")
// is asked about once, with its box of this pass, recorded in `slot` of `module`.
double FormFontRatio(const Module& module, morvane::host::Form& frm, int32_t slot, int32_t count,
                     int32_t ResizeAll, double RatioX, double RatioY);

// The forms that an MDI parent resizes follow its height: a rule of their own, apart from the
// rules a form chooses for its own controls.
inline double MDIChildFontRatio(double /*RatioX*/, double RatioY) {
  return RatioY;
}

// A recorded font size times the ratio, but no smaller than the form's smallest size, nor than
// the recorded size when that is smaller still: a floor keeps small text readable, it never
// makes text larger than its design.
inline morvane::host::Result<double> ScaledFontSize(const morvane::host::Result<double>& product,
                                                    double recorded, double min_points) {
  if (!product || min_points <= 0) return product;
  const double floor = recorded < min_points ? recorded : min_points;
  return *product < floor ? floor : *product;
}

}  // namespace modMorvane
