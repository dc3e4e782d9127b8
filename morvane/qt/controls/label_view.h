// A label: its caption, wrapped, from the top left.
#pragma once

#include <QLabel>

#include "morvane/host/controls/caption_controls.h"
#include "morvane/qt/control_view.h"

namespace morvane::qt {

class LabelView final : public WidgetView<QLabel> {
 public:
  LabelView(host::CaptionControl& label);
  void ShowContent() override;

 private:
  host::CaptionControl& label_;
};

}  // namespace morvane::qt
