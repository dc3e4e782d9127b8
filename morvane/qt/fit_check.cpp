#include "morvane/qt/fit_check.h"

#include "morvane/qt/adopt.h"
#include "morvane/qt/text_room.h"

namespace morvane::qt {
namespace {

bool FontFollows(const QWidget& w) {
  return !w.property(kTagProperty).toString().contains(u"NoFontResize", Qt::CaseInsensitive);
}

}  // namespace

FitCheck::FitCheck(QWidget& window) {
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (w->isWindow() || w->objectName().startsWith(u"qt_") || !w->isVisibleTo(&window) ||
        !FontFollows(*w)) {
      continue;
    }
    const TextRoom room = RoomForText(*w, w->font(), w->width());
    const bool across = room.width >= 0 && room.width <= w->width();
    const bool down = room.height >= 0 && room.height <= w->height();
    if (across || down) taken_.push_back({w, across, down});
  }
}

std::vector<ClippedText> FitCheck::Clipped() const {
  std::vector<ClippedText> clipped;
  for (const Taken& t : taken_) {
    QWidget* w = t.widget;
    if (!w) continue;
    const TextRoom room = RoomForText(*w, w->font(), w->width());
    const bool across = t.across && room.width > w->width();
    const bool down = t.down && room.height > w->height();
    if (!across && !down) continue;
    clipped.push_back({w, QSize(t.across ? room.width : -1, t.down ? room.height : -1), w->size()});
  }
  return clipped;
}

}  // namespace morvane::qt
