// A command button: a push button whose click is the control's Click.
#pragma once

#include <QPushButton>

#include "morvane/host/controls/caption_controls.h"
#include "morvane/qt/control_view.h"

namespace morvane::qt {

class CommandButtonView final : public WidgetView<QPushButton> {
 public:
  CommandButtonView(ControlViewHost& owner, host::CaptionControl& button);
  void ShowContent() override;

 private:
  host::CaptionControl& button_;
};

}  // namespace morvane::qt
