/*
 * Shows the caption as a group box title and has the owner paint the frame's lines after the box,
 * so that they lie over it.
 */
#include "morvane/qt/controls/frame_view.h"

#include <QPainter>

#include "morvane/qt/qt_text.h"

namespace morvane::qt {

FrameView::FrameView(ControlViewHost& owner, host::CaptionControl& frame)
    : owner_(owner), frame_(frame) {
  setFocusPolicy(Qt::NoFocus);
}

void FrameView::ShowContent() {
  setTitle(ToQString(frame_.caption()));
}

void FrameView::paintEvent(QPaintEvent* e) {
  QGroupBox::paintEvent(e);
  QPainter p(this);
  owner_.PaintLines(p, &frame_);
}

}  // namespace morvane::qt
