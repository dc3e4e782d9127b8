/*
 * Has the owner paint the page's lines on it, and takes no keyboard focus itself.
 */
#include "morvane/qt/controls/page_view.h"

#include <QPainter>

namespace morvane::qt {

PageView::PageView(ControlViewHost& owner, host::Page& page) : owner_(owner), page_(page) {
  setFocusPolicy(Qt::NoFocus);
}

void PageView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  owner_.PaintLines(p, &page_);
}

}  // namespace morvane::qt
