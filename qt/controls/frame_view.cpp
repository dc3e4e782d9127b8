#include "qt/controls/frame_view.h"

#include <QPainter>

#include "qt/form_window.h"
#include "qt/qt_text.h"

namespace morvane::qt {

FrameView::FrameView(FormWindow& window, host::CaptionControl& frame)
    : WidgetView(&window), window_(window), frame_(frame) {
  setFocusPolicy(Qt::NoFocus);
}

void FrameView::ShowContent() {
  setTitle(ToQString(frame_.caption()));
}

void FrameView::paintEvent(QPaintEvent* e) {
  QGroupBox::paintEvent(e);
  QPainter p(this);
  window_.PaintLines(p, &frame_);
}

}  // namespace morvane::qt
