// Scaling a registered form: its controls and fonts follow the ratio of its size now to the
// size recorded at its capture.
//
// Setting the form's size raises its Resize event at once, and its handler scales the form again
// for the size of that moment; so every working value here (slot, ratios, loop position) is local
// to the call, and the registry is only read. An outer call measures the form after the nested
// ones have finished, which makes its own pass over the controls the one that stays.
#include <algorithm>

#include "morvane/host/err_object.h"
#include "morvane/host/procedure.h"
#include "morvane/scaler/font_rule.h"
#include "morvane/scaler/keep_aspect.h"
#include "morvane/scaler/known_controls.h"
#include "morvane/scaler/modMorvane.h"
#include "morvane/scaler/registry.h"
#include "morvane/scaler/statements.h"

namespace modMorvane {

using host::Member;
using namespace stmt;

// One pass over control i. Every statement runs under resume-next: a control that lacks a
// member, or refuses a value, keeps that one property and the pass goes on; a test that fails
// runs the statements it guards, as if it had held.
//
// The controls of the host's own kinds go through ScaleKnownControl (known_controls.h), which does
// what these statements do by direct calls: a change here is made there too, and the check of the
// pass against ReferencePass (bench/reference_pass.h, run by the tests) says where one was not.
void Module::ScaleControl(host::Procedure& proc, host::Object* form, host::Object* controls,
                          int32_t i, int32_t slot, int32_t ResizeAll, double RatioX, double RatioY,
                          double FontRatio, double min_points, const Centring& centre) {
  host::ObjectRef item;
  proc.Let(item, ItemOf(controls, i));
  host::Object* ctl = item.get();
  if (!proc.Test(Selected(ResizeAll, ctl))) return;
  if (!proc.Test(stmt::HasPosition(ctl))) return;
  if (proc.Test(Lacks(TextOf(ctl, Member::kTag), kNoFontResize))) {
    const Result<int32_t> recorded = CtlFontSize.At(slot, i);
    proc.Do(SetFontSize(
        ctl, ScaledFontSize(Times(recorded, FontRatio), recorded ? *recorded : 0, min_points)));
  }
  // A form that keeps its aspect centres its layout: the controls placed on it move, those in a
  // container move with it.
  const bool centred = centre.any() && OnForm(ctl, form);
  const double dx = centred ? centre.x : 0.0, dy = centred ? centre.y : 0.0;
  if (proc.Test(host::IsLine(ctl))) {
    proc.Do(SetNumber(ctl, Member::kX1, Shifted(Times(CtlLeft.At(slot, i), RatioX), dx)));
    proc.Do(SetNumber(ctl, Member::kY1, Shifted(Times(CtlTop.At(slot, i), RatioY), dy)));
    // The far end from the near one as the host now holds it, so that the extent, not the
    // rounding of both ends, decides the line's length and direction.
    proc.Do(SetNumber(ctl, Member::kX2,
                      Plus(Number(ctl, Member::kX1), Times(CtlWidth.At(slot, i), RatioX))));
    proc.Do(SetNumber(ctl, Member::kY2,
                      Plus(Number(ctl, Member::kY1), Times(CtlHeight.At(slot, i), RatioY))));
    return;
  }
  proc.Do(SetNumber(ctl, Member::kHeight, Times(CtlHeight.At(slot, i), RatioY)));
  proc.Do(SetNumber(ctl, Member::kWidth, Times(CtlWidth.At(slot, i), RatioX)));
  // A tabbed dialog parks the controls of the pages it does not show its hidden-page offset to
  // the left of their place, and moves them back by it when their page is shown. Such a control
  // is scaled at its place on its page, whichever page was shown when it was recorded, and
  // parked again while its page is hidden, so that it stands where the ratio puts it whenever
  // its page is shown. Any other control at a negative Left keeps it; and so does a control on
  // the dialog when one of those reads fails.
  PlaceOnTabs tabs;
  const bool on_tabs = proc.Let(tabs, OnTabs(ctl));
  if (on_tabs || proc.Test(AtLeastZero(Number(ctl, Member::kLeft)))) {
    proc.Do(SetNumber(ctl, Member::kLeft,
                      on_tabs ? LeftOnTabs(CtlLeft.At(slot, i), tabs, RatioX)
                              : Shifted(Times(CtlLeft.At(slot, i), RatioX), dx)));
  }
  proc.Do(SetNumber(ctl, Member::kTop, Shifted(Times(CtlTop.At(slot, i), RatioY), dy)));
}

void Module::ScaleFormLayout(host::Form& frm, int32_t ResizeAll, const host::Value& RestoreSize) {
  host::Procedure proc;
  host::Object* const form = &frm;

  if (proc.Test(IsMDIForm(form))) {
    ScaleMDIForms(ResizeAll, RestoreSize);
    return;
  }

  // A form in no slot keeps its size and font; in the loop every recorded cell is then missing,
  // so no control changes either.
  double RatioX = 0;
  double RatioY = 0;
  double FontRatio = 0;
  Centring centre;
  const double min_points = frm.scaling().min_font_points;
  host::Text name;
  proc.Let(name, TextOf(form, Member::kName));
  const int32_t slot = FindSlot(name.view());
  if (slot <= FormSlots) {
    if (proc.Test(Truth(RestoreSize))) {
      if (proc.Test(NotZero(Whole(form, Member::kWindowState)))) {
        proc.Do(host::SetMember(form, Member::kWindowState, host::Value(int16_t{0})));
      }
      proc.Do(
          host::SetMember(form, Member::kWidth, host::Value(static_cast<float>(FormWidths[slot]))));
      proc.Do(host::SetMember(form, Member::kHeight,
                              host::Value(static_cast<float>(FormHeights[slot]))));
    }
    // Measured now, after the nested passes that the size just set has run: the window system
    // may not have given the form exactly what was asked.
    proc.Let(RatioX, Quotient(Number(form, Member::kWidth), FormWidths[slot]));
    proc.Let(RatioY, Quotient(Number(form, Member::kHeight), FormHeights[slot]));
    // A form that keeps its aspect has one ratio for both sides, and its fonts follow that.
    centre = KeepAspect(frm, FormWidths[slot], FormHeights[slot], RatioX, RatioY);
    // One ratio for every font of the form, decided before any is set.
    FontRatio = FormFontRatio(*this, frm, slot, RecordedControls(slot), ResizeAll, RatioX, RatioY);
    if (proc.Test(Lacks(TextOf(form, Member::kTag), kNoFontResize))) {
      const std::optional<host::Currency>& recorded = FormFontSizes[slot];
      proc.Do(SetFontSize(form, ScaledFontSize(Times(recorded, FontRatio),
                                               recorded ? recorded->ToDouble() : 0, min_points)));
    }
  }

  host::ObjectRef controls;
  proc.Let(controls, ObjectOf(form, Member::kControls));
  int32_t count = 0;
  proc.Let(count, Whole(controls.get(), Member::kCount));
  // Past what the slot's capture recorded, a control has no cells of its own: it is left as it
  // is, as one added since the capture is (another form of the same name may have had more).
  count = std::min(count, RecordedControls(slot));

  proc.OnErrorResumeNext();
  if (count > 0) {
    // The controls of the host's own kinds by direct calls (known_controls.h), any other by the
    // statements of ScaleControl; `err` is the number that Err holds as the statements leave it,
    // raised before anything else could read it.
    KnownPass pass{&host::TheScreen(),   CtlLeft.RowOf(slot),   CtlTop.RowOf(slot),
                   CtlWidth.RowOf(slot), CtlHeight.RowOf(slot), CtlFontSize.RowOf(slot)};
    pass.stored = true;
    for (const ControlTable::Row& row :
         {pass.left, pass.top, pass.width, pass.height, pass.font_size}) {
      pass.stored = pass.stored && row.stored >= static_cast<uint32_t>(count);
    }
    pass.ResizeAll = ResizeAll;
    pass.RatioX = RatioX;
    pass.RatioY = RatioY;
    pass.FontRatio = FontRatio;
    pass.min_points = min_points;
    pass.form = form;
    pass.centre = centre;
    host::ControlsCollection* const known = pass.stored ? KnownControls(controls.get()) : nullptr;
    // What the pass works with is handed on by value, not by reference, so that nothing the
    // loop calls could be taken to change it.
    const auto others = [this, &proc, form, list = controls.get(), slot, ResizeAll, RatioX, RatioY,
                         FontRatio, min_points, centre](int32_t i) {
      ScaleControl(proc, form, list, i, slot, ResizeAll, RatioX, RatioY, FontRatio, min_points,
                   centre);
    };
    // A pass that centres its form's layout runs a loop of its own, out of line (known_controls.h),
    // once this one has run over no control: the centring costs the pass of every other form
    // nothing per control. It is handed copies, so that nothing of this loop's is known outside.
    const bool centred = centre.any();
    int32_t err = ScaleControls<false>(pass, known, centred ? 0 : count, others);
    if (centred) {
      const auto others_copy = others;
      err = ScaleCentredControls(pass, known, count, ScaleOthers(others_copy));
    }
    RaiseAsLeft(err);
  }
  proc.Do(host::CallMember(form, Member::kRefresh).status());
  proc.OnErrorGoTo0();
}

}  // namespace modMorvane
