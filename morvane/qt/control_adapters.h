// Which adapter shows each control kind.
#pragma once

#include "morvane/host/control.h"
#include "morvane/qt/control_view.h"

namespace morvane::qt {

// The adapter for `c`, held by `owner`, whose window gives its widget a parent; null for a control
// that its container draws (a Line).
ControlView* MakeControlView(ControlViewHost& owner, host::Control& c);

}  // namespace morvane::qt
