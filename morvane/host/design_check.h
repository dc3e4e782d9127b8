/// @file
/// What a form checks in its design data before it makes anything of it: that every control's
/// container is found without going round in a circle, and that every position and size is one
/// that its control can hold. A form whose design fails loads nothing at all.
#pragma once

#include <cstdint>
#include <vector>

#include "morvane/host/result.h"
#include "morvane/host/stored_design.h"
#include "morvane/host_export.h"

namespace morvane::host {

/// Finds the control that holds each control of `controls`, in time linear in their number:
/// `holders[i]` is the position of the first control whose name is control i's container, or -1
/// for the form (no container given, or none of that name). Refuses, leaving words for the error
/// object that name the control:
/// - kInvalidPropertyValue (380): a control that is its own container, or whose containers lead
///   back to it;
/// - kOverflow (6): a position or size that, as its control holds and reports it in twips, a
///   32-bit whole number could not hold (for a control on a tabbed dialog, also once the dialog
///   moves it aside), so that the layout scaler could never record it. A value that is no number
///   counts as 0, as the control takes it.
MORVANE_HOST_EXPORT Status CheckDesign(const StoredControls& controls,
                                       std::vector<int32_t>& holders);

/// The same check of positions and sizes for one control that a program adds to a loaded form:
/// `on_tabs` when a tabbed dialog holds it. kOverflow, with words that name it, as above.
MORVANE_HOST_EXPORT Status CheckCoordinates(const ControlDesign& d, bool on_tabs);

}  // namespace morvane::host
