/// @file
/// The controls whose text is a Caption: command buttons, check boxes, labels and frames.
#pragma once

#include "morvane/host/control.h"
#include "morvane/host_export.h"

namespace morvane::host {

class MORVANE_HOST_EXPORT CaptionControl : public Control {
 public:
  static constexpr ControlClass kClass{&Control::kClass};
  CaptionControl(Form& form, const ControlDesign& d) : CaptionControl(form, d, Members(), kClass) {}
  const Text& caption() const { return caption_; }
  /// Every control's members and Caption.
  static const MemberTable& Members();

 protected:
  CaptionControl(Form& form, const ControlDesign& d, const MemberTable& members,
                 const ControlClass& cls)
      : Control(form, d, members, cls), caption_(d.caption) {}

 private:
  Text caption_;
};

class MORVANE_HOST_EXPORT CommandButton : public CaptionControl {
 public:
  static constexpr ControlClass kClass{&CaptionControl::kClass};
  CommandButton(Form& form, const ControlDesign& d)
      : CaptionControl(form, d, CaptionControl::Members(), kClass) {}
};

class MORVANE_HOST_EXPORT Label : public CaptionControl {
 public:
  static constexpr ControlClass kClass{&CaptionControl::kClass};
  Label(Form& form, const ControlDesign& d)
      : CaptionControl(form, d, CaptionControl::Members(), kClass) {}
};

/// A container: the controls whose container is a frame are placed in its client area.
class MORVANE_HOST_EXPORT Frame : public CaptionControl {
 public:
  static constexpr ControlClass kClass{&CaptionControl::kClass};
  Frame(Form& form, const ControlDesign& d)
      : CaptionControl(form, d, CaptionControl::Members(), kClass) {}
};

class MORVANE_HOST_EXPORT CheckBox : public CaptionControl {
 public:
  static constexpr ControlClass kClass{&CaptionControl::kClass};
  CheckBox(Form& form, const ControlDesign& d) : CaptionControl(form, d, Members(), kClass) {}
  /// A caption control's members and Value.
  static const MemberTable& Members();
  /// 0 unchecked, 1 checked, 2 grayed.
  int16_t value() const { return value_; }
  /// What a click does before the Click event: unchecked becomes checked, anything else clear.
  void Toggle();

 private:
  Status SetValue(int16_t v);
  int16_t value_ = 0;
};

}  // namespace morvane::host
