// A frame: an etched border with the frame's caption on its top line, as a group box draws it.
// Its client area holds the controls placed in it and also carries the lines placed in it.
#pragma once

#include <QWidget>

#include "morvane/host/controls/caption_controls.h"
#include "morvane/qt/control_view.h"

namespace morvane::qt {

class FrameView final : public WidgetView<QWidget> {
 public:
  FrameView(ControlViewHost& owner, host::CaptionControl& frame);
  void ShowContent() override;
  // Where the border's top line runs, from the frame's top: through the middle of the caption,
  // but never so low that a control inside would stand across it.
  int BorderTop() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  ControlViewHost& owner_;
  host::CaptionControl& frame_;
};

}  // namespace morvane::qt
