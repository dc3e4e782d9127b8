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
/// slots, before or after forms are recorded, up to 1,024; it can never be lowered. False, and
/// nothing changed, for a number outside that range. The adoption of a program's own windows
/// raises it as it needs.
MORVANE_SCALER_EXPORT bool SetFormSlots(int32_t slots);
/// How many forms can be recorded now: twelve, unless SetFormSlots gave more.
MORVANE_SCALER_EXPORT int32_t FormSlotCount();
/// How many forms are recorded now, each in a slot of its own (an MDI parent takes none).
MORVANE_SCALER_EXPORT int32_t RecordedFormCount();
/// Gives back the record of the form named `name` (letter case ignored): its slot, which the next
/// form recorded may take, and its name in the list of recorded forms. For a form that has gone
/// for good: the adoption of a program's own windows gives back a window's record when the last
/// window of its name is destroyed. Forms that never call it keep their records for the life of
/// the process. False, and nothing changed, when no form of that name is recorded.
MORVANE_SCALER_EXPORT bool ForgetForm(std::string_view name);
/// Whether a form of this Name has been recorded (letter case ignored): a program can tell a form
/// that follows its window from one that found every slot taken.
MORVANE_SCALER_EXPORT bool IsFormRecorded(std::string_view name);
/// The outer Width and Height, in twips, that the ratios of a recorded form divide: what was
/// recorded under its Name (for an MDI parent, its own size then); nullopt while nothing is.
struct RecordedSize {
  int32_t width;   ///< twips
  int32_t height;  ///< twips
};
/// The size recorded for `frm`'s Name, as above.
MORVANE_SCALER_EXPORT std::optional<RecordedSize> RecordedSizeOf(const morvane::host::Form& frm);

/// Probes: each learns its answer by trying to read one member. Whether `frm` is a form that is
/// not an MDI parent (it has an MDIChild member).
MORVANE_SCALER_EXPORT bool IsForm(morvane::host::Object* frm);
/// Whether `frm` is an MDI parent form: the form that IsForm is not.
MORVANE_SCALER_EXPORT bool IsMDIForm(morvane::host::Object* frm);
/// Whether `ctl` is a control with a position (it has a Left, or a line's X1).
MORVANE_SCALER_EXPORT bool HasPosition(morvane::host::Object* ctl);

}  // namespace modMorvane
