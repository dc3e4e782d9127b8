// What forms call: the resize hook and the restore command.
#include "morvane/host/procedure.h"
#include "morvane/scaler/modMorvane.h"
#include "morvane/scaler/registry.h"
#include "morvane/scaler/statements.h"

namespace modMorvane {

using host::Member;
using namespace stmt;

void Module::ResizeForm(host::Form& frm, int32_t ResizeAll) {
  host::Procedure proc;
  host::Object* const form = &frm;
  bool visible = false;
  proc.Let(visible, Flag(form, Member::kVisible));
  if (!visible) return;
  host::Text name;
  proc.Let(name, TextOf(form, Member::kName));
  // The first resize seen while visible records the design layout and leaves the controls be.
  if (!IsRegistered(name.view())) {
    StoreOriginalLayout(frm);
    return;
  }
  int32_t state = 0;
  proc.Let(state, Whole(form, Member::kWindowState));
  if (state == host::kMinimized) return;
  ScaleFormLayout(frm, ResizeAll);
}

void Module::RestoreOriginalSize(host::Form& frm) {
  // Every control, whatever flag the form's own Resize handler passes, and no test first.
  ScaleFormLayout(frm, -1, host::Value(true));
}

// The entry points on the process's module.
void ResizeForm(host::Form& frm, int32_t ResizeAll) {
  TheModule().ResizeForm(frm, ResizeAll);
}

void RestoreOriginalSize(host::Form& frm) {
  TheModule().RestoreOriginalSize(frm);
}

void StoreOriginalLayout(host::Form& frm) {
  TheModule().StoreOriginalLayout(frm);
}

void ScaleFormLayout(host::Form& frm, int32_t ResizeAll, const host::Value& RestoreSize) {
  TheModule().ScaleFormLayout(frm, ResizeAll, RestoreSize);
}

}  // namespace modMorvane
