/*
 * Paints the sunken frame first and then has the owner draw this control's lines over it; the
 * panel itself takes no keyboard focus.
 */
#include "morvane/qt/controls/generic_control_view.h"

#include <QPainter>

namespace morvane::qt {

GenericControlView::GenericControlView(ControlViewHost& owner, host::Control& control)
    : owner_(owner), control_(control) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setFocusPolicy(Qt::NoFocus);
}

void GenericControlView::paintEvent(QPaintEvent* e) {
  QFrame::paintEvent(e);
  QPainter p(this);
  owner_.PaintLines(p, &control_);
}

}  // namespace morvane::qt
