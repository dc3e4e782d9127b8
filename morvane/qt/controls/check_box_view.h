// A check box: checked, unchecked or grayed as the model's Value says; a click is the model's.
#pragma once

#include <QCheckBox>

#include "morvane/host/controls/caption_controls.h"
#include "morvane/qt/control_view.h"

namespace morvane::qt {

class CheckBoxView final : public WidgetView<QCheckBox> {
 public:
  CheckBoxView(ControlViewHost& owner, host::CheckBox& box);
  void ShowContent() override;

 private:
  host::CheckBox& box_;
};

}  // namespace morvane::qt
