// A combo box: an editable drop-down list. Picking an entry sets the control's ListIndex, typing
// into its edit field its Text.
#pragma once

#include <QComboBox>

#include "morvane/host/controls/list_controls.h"
#include "morvane/qt/control_view.h"

namespace morvane::qt {

class ComboBoxView final : public WidgetView<QComboBox> {
 public:
  ComboBoxView(ControlViewHost& owner, host::ComboBox& combo);
  void ShowContent() override;

 private:
  host::ComboBox& combo_;
};

}  // namespace morvane::qt
