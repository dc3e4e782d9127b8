#include "morvane/scaler/font_rule.h"

#include <algorithm>

#include "morvane/host/application.h"
#include "morvane/host/control.h"
#include "morvane/scaler/registry.h"
#include "morvane/scaler/statements.h"

namespace modMorvane {

using host::Member;
using namespace stmt;

namespace {

// Whether the pass would set a font on control i: what it tests before it does, with a failed
// test taken as held as the pass takes it. A control whose font cannot be read has none to set.
bool FontFollows(host::Object* ctl, int32_t ResizeAll) {
  const Result<bool> selected = Selected(ResizeAll, ctl);
  if (selected && !*selected) return false;
  if (host::IsLine(ctl) || !Number(ctl, Member::kLeft)) return false;
  const Result<bool> follows = Lacks(TextOf(ctl, Member::kTag), kNoFontResize);
  if (follows && !*follows) return false;
  return static_cast<bool>(ObjectOf(ctl, Member::kFont));
}

// The largest ratio, at most `limit`, at which every text of the form that fitted its control at
// the design size still fits: one question to the front end per control.
double FittingRatio(const Module& module, host::Form& frm, int32_t slot, int32_t count,
                    int32_t ResizeAll, double RatioX, double RatioY, double limit) {
  host::TextMeasure& measure = host::App().text_measure();
  host::ControlsCollection& controls = frm.controls();
  count = std::min(count, controls.count());
  double ratio = limit;
  for (int32_t i = 0; i < count && ratio > 0; ++i) {
    host::Control* c = controls.at(i);
    if (!c || !FontFollows(c, ResizeAll)) continue;
    const Result<int32_t> points = module.CtlFontSize.At(slot, i);
    const Result<int32_t> w = module.CtlWidth.At(slot, i);
    const Result<int32_t> h = module.CtlHeight.At(slot, i);
    if (!points || !w || !h || *points <= 0) continue;
    host::TextFitQuestion q;
    q.design_points = *points;
    q.design_width = *w;
    q.design_height = *h;
    q.width = *w * RatioX;
    q.height = *h * RatioY;
    q.limit = ratio;
    ratio = std::min(ratio, measure.FittingRatio(*c, q));
  }
  return ratio;
}

}  // namespace

double FormFontRatio(const Module& module, host::Form& frm, int32_t slot, int32_t count,
                     int32_t ResizeAll, double RatioX, double RatioY) {
  switch (frm.scaling().font_rule) {
    case host::FontRule::kWidth:
      // A form made only taller keeps its text size.
      return RatioX;
    case host::FontRule::kSmaller:
      return std::min(RatioX, RatioY);
    case host::FontRule::kFit:
      return FittingRatio(module, frm, slot, count, ResizeAll, RatioX, RatioY,
                          std::min(RatioX, RatioY));
  }
  return RatioX;
}

}  // namespace modMorvane
