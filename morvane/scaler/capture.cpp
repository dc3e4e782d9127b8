// Recording a form's design layout, the first time the resize hook meets it visible. Everything
// later is scaled against what is recorded here, so the capture only reads: it sets nothing on
// the form or its controls.
#include <algorithm>

#include "morvane/host/err_object.h"
#include "morvane/host/procedure.h"
#include "morvane/scaler/modMorvane.h"
#include "morvane/scaler/registry.h"
#include "morvane/scaler/statements.h"

namespace modMorvane {

using host::Member;
using namespace stmt;

void Module::Register(std::string_view name) {
  RegisteredForms += ' ';
  RegisteredForms += name;
  RegisteredForms += ' ';
}

// One control's cells. Each statement stands alone: a member the control lacks, or a value that
// does not convert, leaves its one cell as it was and the next statement still runs.
void Module::RecordControl(host::Procedure& proc, host::Object* controls, int32_t i) {
  host::ObjectRef item;
  proc.Let(item, ItemOf(controls, i));
  host::Object* ctl = item.get();
  if (!proc.Test(stmt::HasPosition(ctl))) return;
  if (proc.Test(host::IsLine(ctl))) {
    // Lines keep their start point and signed extents, so one that runs leftwards or upwards
    // keeps its direction when scaled.
    proc.Do(Store(CtlLeft, FormIndex, i, Whole(ctl, Member::kX1)));
    proc.Do(Store(CtlTop, FormIndex, i, Whole(ctl, Member::kY1)));
    proc.Do(Store(CtlWidth, FormIndex, i, Extent(ctl, Member::kX2, Member::kX1)));
    proc.Do(Store(CtlHeight, FormIndex, i, Extent(ctl, Member::kY2, Member::kY1)));
  } else {
    proc.Do(Store(CtlLeft, FormIndex, i, Whole(ctl, Member::kLeft)));
    proc.Do(Store(CtlTop, FormIndex, i, Whole(ctl, Member::kTop)));
    proc.Do(Store(CtlHeight, FormIndex, i, Whole(ctl, Member::kHeight)));
    proc.Do(Store(CtlWidth, FormIndex, i, Whole(ctl, Member::kWidth)));
  }
  // Whole points: a control's font is scaled from its nearest whole size.
  proc.Do(Store(CtlFontSize, FormIndex, i, FontSizePoints(ctl)));
}

void Module::StoreOriginalLayout(host::Form& frm) {
  host::Procedure proc;
  host::Object* const form = &frm;

  // An MDI parent gets no slot; only its size is kept, for resizing the other forms.
  if (proc.Test(IsMDIForm(form))) {
    host::Text name;
    proc.Let(name, TextOf(form, Member::kName));
    Register(name.view());
    proc.Let(MDIWidth, Whole(form, Member::kWidth));
    proc.Let(MDIHeight, Whole(form, Member::kHeight));
    return;
  }

  // Forms are told apart by Name: a second instance of a form shares the first one's slot.
  host::Text name;
  proc.Let(name, TextOf(form, Member::kName));
  const int32_t bound = FormCount;
  int32_t found = 0;
  for (int32_t s = 1; s <= bound && found == 0; ++s) {
    if (host::TextEquals(FormNames[s], name.view())) found = s;
  }
  if (found != 0) {
    FormIndex = found;
  } else {
    // Every slot taken: the form stays unregistered, and each later resize asks again.
    if (FormCount >= FormSlots) return;
    FormIndex = FormCount + 1;
    FormCount = FormIndex;
  }
  FormNames[FormIndex] = name.view();

  host::ObjectRef controls;
  proc.Let(controls, ObjectOf(form, Member::kControls));
  int32_t n = 0;
  proc.Let(n, Whole(controls.get(), Member::kCount));
  proc.Do(MakeRoomForCapture(FormIndex, n));

  Register(FormNames[FormIndex]);
  proc.Let(FormWidths[FormIndex], Whole(form, Member::kWidth));
  proc.Let(FormHeights[FormIndex], Whole(form, Member::kHeight));
  proc.Let(FormFontSizes[FormIndex], FontSizeExact(form));

  proc.OnErrorResumeNext();
  for (int32_t i = 0; i < n; ++i) RecordControl(proc, controls.get(), i);
  // What the slot's cells describe from now on: this form's controls, and no further.
  FormControlCounts[FormIndex] = std::max(n, 0);
  proc.OnErrorGoTo0();
}

}  // namespace modMorvane
