// The probes learn what an object is by trying to read one member: the runtime offers no other
// way to tell an MDI parent form from other forms, or a control with a position from one without.
#include "morvane/host/err_object.h"
#include "morvane/host/procedure.h"
#include "morvane/scaler/modMorvane.h"
#include "morvane/scaler/statements.h"

namespace modMorvane {

using host::Member;

bool IsForm(host::Object* frm) {
  host::Procedure proc;
  // Switching the mode clears whatever number an earlier absorbed failure left behind.
  proc.OnErrorResumeNext();
  proc.Do(host::GetMember(frm, Member::kMDIChild).status());
  const bool is_form = host::Err().Number() == 0;
  proc.OnErrorGoTo0();
  return is_form;
}

bool IsMDIForm(host::Object* frm) {
  return !IsForm(frm);
}

bool HasPosition(host::Object* ctl) {
  return stmt::HasPosition(ctl);
}

}  // namespace modMorvane
