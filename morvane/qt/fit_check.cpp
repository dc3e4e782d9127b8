#include "morvane/qt/fit_check.h"

#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBox>
#include <algorithm>
#include <utility>

#include "morvane/qt/adopt.h"
#include "morvane/qt/text_room.h"

namespace morvane::qt {
namespace {

bool FontFollows(const QWidget& w) {
  return !w.property(kTagProperty).toString().contains(u"NoFontResize", Qt::CaseInsensitive);
}

// The tab widget, stack or tool box that shows `w` as one of its pages; null for any other widget.
QWidget* HolderOf(const QWidget& w) {
  QWidget* parent = w.parentWidget();
  if (auto* stack = qobject_cast<QStackedWidget*>(parent)) {
    auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
    return tabs && tabs->indexOf(&w) >= 0 ? static_cast<QWidget*>(tabs) : stack;
  }
  // A tool box holds each page in a scroll area of its own: the area, its viewport, the page.
  int depth = 0;
  for (QWidget* p = parent; p && depth < 3; p = p->parentWidget(), ++depth) {
    if (auto* box = qobject_cast<QToolBox*>(p)) return box->indexOf(&w) >= 0 ? box : nullptr;
  }
  return nullptr;
}

QWidget* PageShown(QWidget& holder) {
  if (auto* tabs = qobject_cast<QTabWidget*>(&holder)) return tabs->currentWidget();
  if (auto* stack = qobject_cast<QStackedWidget*>(&holder)) return stack->currentWidget();
  if (auto* box = qobject_cast<QToolBox*>(&holder)) return box->currentWidget();
  return nullptr;
}

void ShowPage(QWidget& holder, QWidget& page) {
  if (auto* tabs = qobject_cast<QTabWidget*>(&holder)) {
    tabs->setCurrentWidget(&page);
  } else if (auto* stack = qobject_cast<QStackedWidget*>(&holder)) {
    stack->setCurrentWidget(&page);
  } else if (auto* box = qobject_cast<QToolBox*>(&holder)) {
    box->setCurrentWidget(&page);
  }
}

// The widgets on a page of tabs, of a stack or of a tool box other than the one shown are hidden
// until the user turns to it, and then their text is what the user reads: each is measured with
// the pages it is on shown, as Qt lays them out when they are, and the pages shown before are
// shown again when the measuring is done.
class PageTurner {
 public:
  explicit PageTurner(QWidget& window) : window_(window) {}
  PageTurner(const PageTurner&) = delete;
  PageTurner& operator=(const PageTurner&) = delete;
  ~PageTurner() {
    for (auto it = before_.rbegin(); it != before_.rend(); ++it) {
      if (it->first && it->second) ShowPage(*it->first, *it->second);
    }
  }

  // Whether `w` is shown with the pages it is on: not when it, or a widget that holds it, is
  // hidden for a reason of its own.
  bool TurnTo(QWidget& w) {
    std::vector<std::pair<QWidget*, QWidget*>> pages;  // holder and page, the innermost first
    for (QWidget* a = &w; a && a != &window_; a = a->parentWidget()) {
      if (QWidget* holder = HolderOf(*a)) pages.emplace_back(holder, a);
    }
    for (auto it = pages.rbegin(); it != pages.rend(); ++it) {
      QWidget* shown = PageShown(*it->first);
      if (shown == it->second) continue;
      const bool kept = std::any_of(before_.begin(), before_.end(),
                                    [&](const auto& b) { return b.first == it->first; });
      if (!kept) before_.emplace_back(it->first, shown);
      ShowPage(*it->first, *it->second);
    }
    return w.isVisibleTo(&window_);
  }

 private:
  QWidget& window_;
  std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> before_;
};

}  // namespace

FitCheck::FitCheck(QWidget& window) : window_(&window) {
  PageTurner pages(window);
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (w->isWindow() || w->objectName().startsWith(u"qt_") || !FontFollows(*w) ||
        !pages.TurnTo(*w)) {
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
  if (!window_) return clipped;
  PageTurner pages(*window_);
  for (const Taken& t : taken_) {
    QWidget* w = t.widget;
    if (!w || !pages.TurnTo(*w)) continue;
    const TextRoom room = RoomForText(*w, w->font(), w->width());
    const bool across = t.across && room.width > w->width();
    const bool down = t.down && room.height > w->height();
    if (!across && !down) continue;
    clipped.push_back({w, QSize(t.across ? room.width : -1, t.down ? room.height : -1), w->size()});
  }
  return clipped;
}

}  // namespace morvane::qt
