#include "morvane/qt/adopt/tags.h"

#include <QVariant>
#include <QWidget>

#include "morvane/qt/adopt.h"
#include "morvane/qt/logging.h"
#include "morvane/qt/qt_text.h"

namespace morvane::qt {

host::Text TagOf(const QObject& o) {
  const QVariant v = o.property(kTagProperty);
  return v.isValid() ? FromQString(v.toString()) : host::Text();
}

int32_t ResizeAllOf(const QObject& o) {
  const QVariant v = o.property(kResizeAllProperty);
  if (!v.isValid()) return -1;
  bool ok = false;
  const qlonglong n = v.toLongLong(&ok);
  if (ok && n >= INT32_MIN && n <= INT32_MAX) return static_cast<int32_t>(n);
  qCWarning(lcMorvaneQt, "the %s property of \"%s\" is no whole number: every control follows",
            kResizeAllProperty, qPrintable(o.objectName()));
  return -1;
}

void setTag(QWidget* widget, const QString& tag) {
  if (widget) widget->setProperty(kTagProperty, tag);
}

void setResizeAll(QWidget* window, int resizeAll) {
  if (window) window->setProperty(kResizeAllProperty, resizeAll);
}

}  // namespace morvane::qt
