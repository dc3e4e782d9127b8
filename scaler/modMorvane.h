// The proportional layout scaler.
//
// A form takes part by calling ResizeForm from its Resize event:
//
//   form.set_on_resize([](morvane::host::Form& f) { modMorvane::ResizeForm(f, -1); });
//
// The first resize while the form is visible records its design layout under its Name; every
// later one moves and resizes its controls, and rescales their fonts, by the ratio of the form's
// current size to the recorded one. RestoreOriginalSize puts the form back to the recorded size.
//
// Errors outside the control loops pass to the caller as morvane::host::HostError, as a procedure
// with its error mode off passes them; inside the loops a control that lacks a member or refuses a
// value keeps that one property and the loop goes on.
#pragma once

#include <cstdint>

#include "morvane/host/form.h"
#include "morvane/host/value.h"

namespace modMorvane {

// ResizeAll nonzero: every control with a position follows the form; 0: only the controls whose
// Tag contains "AutoResize" (and not "NoResize"). "NoFontResize" in a Tag keeps that font.
void ResizeForm(morvane::host::Form& frm, int32_t ResizeAll);

// Back to the recorded size, with every control laid out at it, whatever the form's own flag.
void RestoreOriginalSize(morvane::host::Form& frm);

// The steps behind the two entry points, for callers that need them one by one.
void StoreOriginalLayout(morvane::host::Form& frm);
// RestoreSize is taken as a truth value; left out (Empty) or Null, it is false.
void ScaleFormLayout(morvane::host::Form& frm, int32_t ResizeAll,
                     const morvane::host::Value& RestoreSize = morvane::host::Value());

// Probes: each learns its answer by trying to read one member.
bool IsForm(morvane::host::Object* frm);
bool IsMDIForm(morvane::host::Object* frm);
bool HasPosition(morvane::host::Object* ctl);

}  // namespace modMorvane
