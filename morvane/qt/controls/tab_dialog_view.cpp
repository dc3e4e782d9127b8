#include "morvane/qt/controls/tab_dialog_view.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

#include "morvane/qt/qt_text.h"

namespace morvane::qt {

TabDialogView::TabDialogView(ControlViewHost& owner, host::TabDialog& tabs)
    : owner_(owner), tabs_(tabs) {
  setFocusPolicy(Qt::NoFocus);
}

int TabDialogView::Rows() const {
  const int per_row = std::max<int>(1, tabs_.tabs_per_row());
  return (tabs_.tabs() + per_row - 1) / per_row;
}

int TabDialogView::RowHeight() const {
  // TabHeight, or more when the captions need it: their font follows the form's width, and
  // TabHeight follows nothing. Half a line's height is left around a caption, as TabHeight
  // leaves around the design's.
  return std::max(tabs_.tab_height_px(), fontMetrics().height() * 3 / 2);
}

int TabDialogView::StripHeight() const {
  return Rows() * RowHeight();
}

QRect TabDialogView::TabRect(int t) const {
  const int per_row = std::max<int>(1, tabs_.tabs_per_row());
  const int row = t / per_row;
  const int col = t % per_row;
  const int h = RowHeight();
  // The last tab of a row takes what the division leaves over.
  const int x0 = width() * col / per_row;
  const int x1 = width() * (col + 1) / per_row;
  return {x0, row * h, x1 - x0, h};
}

void TabDialogView::paintEvent(QPaintEvent*) {
  // Drawn in the raised look of the classic tabbed dialog: a panel with a light upper-left and a
  // dark lower-right edge, tabs standing on it, the shown one a little taller and open into it.
  QPainter p(this);
  const QPalette& pal = palette();
  const QColor face = pal.color(QPalette::Button);
  const QColor light = pal.color(QPalette::Light);
  const QColor dark = pal.color(QPalette::Dark);
  const QColor shadow = pal.color(QPalette::Shadow);
  const int strip = StripHeight();
  const QRect panel(0, strip, width(), height() - strip);
  p.fillRect(panel, face);
  p.setPen(light);
  p.drawLine(panel.topLeft(), panel.topRight());
  p.drawLine(panel.topLeft(), panel.bottomLeft());
  p.setPen(shadow);
  p.drawLine(panel.bottomLeft(), panel.bottomRight());
  p.drawLine(panel.topRight(), panel.bottomRight());
  p.setPen(dark);
  p.drawLine(panel.bottomLeft() + QPoint(1, -1), panel.bottomRight() + QPoint(-1, -1));
  p.drawLine(panel.topRight() + QPoint(-1, 1), panel.bottomRight() + QPoint(-1, -1));

  for (int t = 0; t < tabs_.tabs(); ++t) {
    const bool shown = t == tabs_.current_tab();
    QRect r = TabRect(t);
    if (shown) {
      r.setBottom(r.bottom() + 1);  // covers the panel's edge: the tab opens into the panel
    } else {
      r.setTop(r.top() + 2);
    }
    p.fillRect(r, face);
    p.setPen(light);
    p.drawLine(r.left(), r.bottom(), r.left(), r.top() + 2);
    p.drawLine(r.left() + 2, r.top(), r.right() - 2, r.top());
    p.drawPoint(r.left() + 1, r.top() + 1);
    p.setPen(shadow);
    p.drawLine(r.right(), r.top() + 2, r.right(), r.bottom());
    p.drawPoint(r.right() - 1, r.top() + 1);
    p.setPen(dark);
    p.drawLine(r.right() - 1, r.top() + 2, r.right() - 1, r.bottom());
    p.setPen(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // A caption wider than its tab ends in an ellipsis rather than run into the next one.
    const QString caption = fontMetrics().elidedText(
        ToQString(tabs_.tab_caption(static_cast<int16_t>(t))), Qt::ElideRight, r.width() - 4);
    p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, caption);
  }
  owner_.PaintLines(p, &tabs_);
}

void TabDialogView::mousePressEvent(QMouseEvent* e) {
  const QPoint at = e->position().toPoint();
  for (int t = 0; t < tabs_.tabs(); ++t) {
    if (TabRect(t).contains(at)) {
      owner_.TakeUserChange(
          tabs_, [&] { return owner_.form().UserSelectTab(tabs_, static_cast<int16_t>(t)); });
      return;
    }
  }
  QWidget::mousePressEvent(e);
}

}  // namespace morvane::qt
