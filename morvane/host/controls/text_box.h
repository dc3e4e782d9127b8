/// @file
/// The text box: one line, or several when MultiLine was set at design time.
#pragma once

#include "morvane/host/control.h"
#include "morvane/host_export.h"

namespace morvane::host {

class MORVANE_HOST_EXPORT TextBox : public Control {
 public:
  static constexpr ControlClass kClass{&Control::kClass};
  TextBox(Form& form, const ControlDesign& d)
      : Control(form, d, Members(), kClass), text_(d.caption), multi_line_(d.multi_line) {}
  const Text& text() const { return text_; }
  bool multi_line() const { return multi_line_; }
  /// Every control's members, Text and MultiLine, which is fixed at design time: setting it while
  /// the program runs is refused as read-only.
  static const MemberTable& Members();

 private:
  Text text_;
  bool multi_line_;
};

}  // namespace morvane::host
