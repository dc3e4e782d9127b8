// An option button: a radio button, chosen as the model's Value says; the model keeps the group
// to one choice, so the widget leaves that to it.
#pragma once

#include <QRadioButton>

#include "morvane/host/controls/option_button.h"
#include "morvane/qt/control_view.h"

namespace morvane::qt {

class OptionButtonView final : public WidgetView<QRadioButton> {
 public:
  OptionButtonView(ControlViewHost& owner, host::OptionButton& button);
  void ShowContent() override;

 private:
  host::OptionButton& button_;
};

}  // namespace morvane::qt
