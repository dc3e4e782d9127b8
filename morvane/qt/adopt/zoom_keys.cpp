/*
 * Turns key shortcuts on a window into resizes by tenths of its recorded design size, or into a
 * restore. The shortcuts are children of the window while this object is a child of the adopted
 * form, so guarded pointers let Step and the destructor cope with a window that went first.
 */
#include "morvane/qt/adopt/zoom_keys.h"

#include <QAction>
#include <QKeySequence>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace morvane::qt {

bool ZoomKeysAsked(const QWidget& window) {
  return window.property(kZoomKeysProperty).toBool();
}

ZoomKeys::ZoomKeys(QWidget& window, AdoptedForm& adopted)
    : QObject(&adopted), window_(&window), adopted_(adopted) {
  auto key = [&](const QKeySequence& keys, auto slot) {
    auto* s = new QShortcut(keys, &window);
    s->setContext(Qt::WindowShortcut);
    connect(s, &QShortcut::activated, this, slot);
    keys_.emplace_back(s);
  };
  // Ctrl++ is Ctrl+= on most keyboards, where + is shifted.
  for (const QKeySequence& in :
       {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}) {
    key(in, [this] { Step(1); });
  }
  key(QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { Step(-1); });
  // Two shortcuts on one key would take it from each other.
  const QKeySequence restore(Qt::CTRL | Qt::Key_0);
  const QList<QAction*> actions = window.actions();
  const bool taken = std::any_of(actions.begin(), actions.end(), [&](const QAction* a) {
    return a->shortcuts().contains(restore);
  });
  if (!taken) key(restore, [this] { adopted_.restoreOriginalSize(); });
}

ZoomKeys::~ZoomKeys() {
  for (const QPointer<QShortcut>& s : keys_) {
    if (!s) continue;
    s->setEnabled(false);
    s->deleteLater();
  }
}

void ZoomKeys::Step(int steps) {
  QWidget* w = window_;
  const QSize design = adopted_.recordedSize();
  if (!w || !design.isValid()) return;
  if (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) w->showNormal();
  auto side = [&](int now, int whole) {
    // The step comes from the design, not from the present size, so it stays equal as the window
    // grows. For a design width of 800 it is 80: 1000 grows to 1080, and 120 shrinks to 80 rather
    // than 40. A design under 5 pixels would round to 0, hence the minimum of 1.
    const int tenth = std::max(1, static_cast<int>(std::lround(whole / 10.0)));
    return std::max(tenth, now + steps * tenth);
  };
  w->resize(side(w->width(), design.width()), side(w->height(), design.height()));
}

}  // namespace morvane::qt
