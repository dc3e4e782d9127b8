#include "morvane/qt/controls/frame_view.h"

#include <algorithm>

#include <QPainter>

#include "morvane/qt/qt_text.h"
#include "morvane/qt/sibling_group.h"

namespace morvane::qt {
namespace {

// The etched border is two lines, a dark one and a light one inside it.
constexpr int kBorderLines = 2;

}  // namespace

FrameView::FrameView(ControlViewHost& owner, host::CaptionControl& frame)
    : owner_(owner), frame_(frame) {
  setFocusPolicy(Qt::NoFocus);
}

void FrameView::ShowContent() {
  update();
}

int FrameView::BorderTop() const {
  int top = fontMetrics().height() / 2;
  // The caption's font follows the form's width and the controls inside follow its height: a
  // form made wide but not high would otherwise bring the line down across them.
  ForEachMember(*this, [&](const QWidget* w) {
    if (!w->isHidden() && w->geometry().intersects(rect())) {
      top = std::min(top, w->y() - kBorderLines);
    }
  });
  return std::max(0, top);
}

void FrameView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QFontMetrics fm = fontMetrics();
  const QString caption = ToQString(frame_.caption());
  const int line = BorderTop();
  // The caption stands a little in from the left, its middle on the line, and interrupts it.
  const int indent = std::max(4, fm.height() * 2 / 3);
  const int pad = std::max(2, fm.height() / 6);
  QRect text(indent + pad, std::max(0, line - fm.height() / 2), fm.horizontalAdvance(caption),
             fm.height());
  const QRect gap = caption.isEmpty() ? QRect() : text.adjusted(-pad, 0, pad, 0);

  p.save();
  p.setClipRegion(QRegion(rect()).subtracted(gap));
  const QRect border(0, line, width() - 1, height() - line - 1);
  p.setPen(palette().color(QPalette::Dark));
  p.drawRect(border.adjusted(0, 0, -1, -1));
  p.setPen(palette().color(QPalette::Light));
  p.drawRect(border.adjusted(1, 1, 0, 0));
  p.restore();

  if (!caption.isEmpty()) {
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
  }
  owner_.PaintLines(p, &frame_);
}

}  // namespace morvane::qt
