// A frame: a group box with the frame's caption, whose client area holds the controls placed in
// it and also carries the lines placed in it.
#pragma once

#include <QGroupBox>

#include "morvane/host/controls/caption_controls.h"
#include "morvane/qt/control_view.h"

namespace morvane::qt {

class FrameView final : public WidgetView<QGroupBox> {
 public:
  FrameView(ControlViewHost& owner, host::CaptionControl& frame);
  void ShowContent() override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  ControlViewHost& owner_;
  host::CaptionControl& frame_;
};

}  // namespace morvane::qt
