// An MDI parent form does not scale controls of its own: when it is resized, the other loaded
// forms are resized in proportion, and their own Resize events make their controls follow.
#include <vector>

#include "morvane/host/application.h"
#include "morvane/host/procedure.h"
#include "morvane/scaler/font_rule.h"
#include "morvane/scaler/modMorvane.h"
#include "morvane/scaler/registry.h"
#include "morvane/scaler/statements.h"

namespace modMorvane {

using host::Member;
using namespace stmt;

void Module::ScaleMDIForms(int32_t ResizeAll, const host::Value& RestoreSize) {
  host::Procedure proc;
  // A parent never captured has no size to compare with: every form stays as it is.
  if (MDIWidth == 0 || MDIHeight == 0) return;

  const host::ObjectRef forms(&host::Forms());
  int32_t count = 0;
  proc.Let(count, Whole(forms.get(), Member::kCount));

  // The parent is looked for among all loaded forms, wherever it sits.
  double RatioX = 0;
  double RatioY = 0;
  bool measured = false;
  for (int32_t i = 0; i < count && !measured; ++i) {
    host::ObjectRef item;
    proc.Let(item, ItemOf(forms.get(), i));
    host::Object* parent = item.get();
    if (!proc.Test(IsMDIForm(parent))) continue;
    if (proc.Test(Truth(RestoreSize))) {
      if (proc.Test(NotZero(Whole(parent, Member::kWindowState)))) {
        proc.Do(host::SetMember(parent, Member::kWindowState, host::Value(int16_t{0})));
      }
      proc.Do(host::SetMember(parent, Member::kWidth, host::Value(static_cast<float>(MDIWidth))));
      proc.Do(host::SetMember(parent, Member::kHeight, host::Value(static_cast<float>(MDIHeight))));
    }
    proc.Let(RatioX, Quotient(Number(parent, Member::kWidth), MDIWidth));
    proc.Let(RatioY, Quotient(Number(parent, Member::kHeight), MDIHeight));
    measured = true;
  }
  // Without a loaded parent there is nothing to measure, and no size to give the others.
  if (!measured) return;

  // Resizing a form runs its Resize handler, which may load or unload forms, itself or others,
  // and so move every later form to another position. The pass takes the forms loaded now, in
  // their order, and passes over one that is no longer loaded when its turn comes; a form loaded
  // meanwhile was not asked for.
  const host::FormsCollection& loaded = host::Forms();
  std::vector<host::FormRef> taken;
  taken.reserve(static_cast<size_t>(loaded.count()));
  for (int32_t i = 0; i < loaded.count(); ++i) taken.emplace_back(loaded.at(i));
  for (const host::FormRef& form : taken) {
    if (!form->loaded()) continue;
    host::Object* F = form.get();
    if (!proc.Test(IsForm(F))) continue;
    if (!proc.Test(Selected(ResizeAll, F))) continue;
    // A selected form that is minimised or maximised ends the pass.
    if (proc.Test(NotZero(Whole(F, Member::kWindowState)))) return;
    // Each form's own recorded values, found by its Name as the form's own scaling finds them;
    // a form never recorded has nothing to be scaled from.
    host::Text name;
    proc.Let(name, TextOf(F, Member::kName));
    const int32_t slot = FindSlot(name.view());
    if (slot > FormSlots) continue;
    if (proc.Test(Lacks(TextOf(F, Member::kTag), kNoFontResize))) {
      proc.Do(SetFontSize(F, Times(FormFontSizes[slot], MDIChildFontRatio(RatioX, RatioY))));
    }
    proc.Do(SetNumber(F, Member::kHeight, Single(Times(FormHeights[slot], RatioY))));
    proc.Do(SetNumber(F, Member::kWidth, Single(Times(FormWidths[slot], RatioX))));
  }
}

}  // namespace modMorvane
