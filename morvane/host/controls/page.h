/// @file
/// A page: one of the pages of a control that shows one page at a time (tabs, a stack of pages),
/// and a container for the controls placed on it. The control that holds it decides where it
/// lies and which page is shown; its Caption is the page's title.
#pragma once

#include "morvane/host/controls/caption_controls.h"
#include "morvane/host_export.h"

namespace morvane::host {

class MORVANE_HOST_EXPORT Page : public CaptionControl {
 public:
  static constexpr ControlClass kClass{&CaptionControl::kClass};
  Page(Form& form, const ControlDesign& d) : CaptionControl(form, d, Members(), kClass) {}
  /// A caption control's members.
  static const MemberTable& Members();
};

}  // namespace morvane::host
