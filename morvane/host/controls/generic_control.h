/// @file
/// A control of a kind that the runtime does not know itself, such as a window system's own widget
/// that a form shows as it is: it has what every control with a box and a font has, and nothing
/// of its own.
#pragma once

#include "morvane/host/control.h"
#include "morvane/host_export.h"

namespace morvane::host {

class MORVANE_HOST_EXPORT GenericControl : public Control {
 public:
  static constexpr ControlClass kClass{&Control::kClass};
  GenericControl(Form& form, const ControlDesign& d) : Control(form, d, Members(), kClass) {}
  /// Every control's members with a box and a font.
  static const MemberTable& Members();
};

}  // namespace morvane::host
