/// @file
/// The proportional layout scaler.
///
/// A form takes part by calling ResizeForm from its Resize event:
///
///   form.set_on_resize([](morvane::host::Form& f) { modMorvane::ResizeForm(f, -1); });
///
/// The first resize while the form is visible records its design layout under its Name; every
/// later one moves and resizes its controls, and rescales their fonts, by the ratio of the form's
/// current size to the recorded one. RestoreOriginalSize puts the form back to the recorded size.
///
/// Errors outside the control loops pass to the caller as morvane::host::HostError, as a procedure
/// with its error mode off passes them; inside the loops a control that lacks a member or refuses a
/// value keeps that one property and the loop goes on.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "morvane/host/value.h"
#include "morvane/scaler_export.h"

namespace morvane::host {
class Form;
class Object;
}  // namespace morvane::host

namespace modMorvane {

/// ResizeAll nonzero: every control with a position follows the form; 0: only the controls whose
/// Tag contains "AutoResize" (and not "NoResize"). "NoFontResize" in a Tag keeps that font.
MORVANE_SCALER_EXPORT void ResizeForm(morvane::host::Form& frm, int32_t ResizeAll);

/// Back to the recorded size, with every control laid out at it, whatever the form's own flag.
MORVANE_SCALER_EXPORT void RestoreOriginalSize(morvane::host::Form& frm);

/// The steps behind the two entry points, for callers that need them one by one.
MORVANE_SCALER_EXPORT void StoreOriginalLayout(morvane::host::Form& frm);
/// RestoreSize is taken as a truth value; left out (Empty) or Null, it is false.
MORVANE_SCALER_EXPORT void ScaleFormLayout(
    morvane::host::Form& frm, int32_t ResizeAll,
    const morvane::host::Value& RestoreSize = morvane::host::Value());

/// Up to twelve forms, told apart by Name, can be recorded; a thirteenth is never scaled. A program
/// that records more (an application that adopts many windows of its own) may raise the number of
/// slots, before or after forms are recorded, up to 240; it can never be lowered. False, and
/// nothing changed, for a number outside that range.
MORVANE_SCALER_EXPORT bool SetFormSlots(int32_t slots);
/// How many forms can be recorded now: twelve, unless SetFormSlots gave more.
MORVANE_SCALER_EXPORT int32_t FormSlotCount();
/// Whether a form of this Name has been recorded (letter case ignored): a program can tell a form
/// that follows its window from one that found every slot taken.
MORVANE_SCALER_EXPORT bool IsFormRecorded(std::string_view name);
/// The outer Width and Height, in twips, that the ratios of a recorded form divide: what was
/// recorded under its Name (for an MDI parent, its own size then); nullopt while nothing is.
struct RecordedSize {
  int32_t width;
  int32_t height;
};
MORVANE_SCALER_EXPORT std::optional<RecordedSize> RecordedSizeOf(const morvane::host::Form& frm);

/// Probes: each learns its answer by trying to read one member.
MORVANE_SCALER_EXPORT bool IsForm(morvane::host::Object* frm);
MORVANE_SCALER_EXPORT bool IsMDIForm(morvane::host::Object* frm);
MORVANE_SCALER_EXPORT bool HasPosition(morvane::host::Object* ctl);

}  // namespace modMorvane
