/// @file
/// An image control: draws its picture, stretched to its box when Stretch is on. It has no font.
#pragma once

#include "morvane/host/control.h"
#include "morvane/host_export.h"

namespace morvane::host {

class MORVANE_HOST_EXPORT Image : public Control {
 public:
  static constexpr ControlClass kClass{&Control::kClass};
  Image(Form& form, const ControlDesign& d)
      : Control(form, d, Members(), kClass),
        picture_(d.picture),
        stretch_(d.stretch),
        border_style_(d.border_style) {}
  const PictureData& picture() const { return picture_; }
  bool stretch() const { return stretch_; }
  /// 0 none, 1 a fixed single border.
  int16_t border_style() const { return border_style_; }
  /// Every control's members with a box, Stretch, BorderStyle and Picture (its handle: 0 when
  /// there is none).
  static const MemberTable& Members();

 private:
  PictureData picture_;
  bool stretch_;
  int16_t border_style_;
};

}  // namespace morvane::host
