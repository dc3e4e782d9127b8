/*
 * Reads scaling settings from the dynamic properties of widgets and windows, and writes some of
 * them there. An unset property comes back as an invalid QVariant and gives the default silently;
 * a number or font rule that cannot be used gives the default too, but with a warning in the log.
 * The setters use the same property keys as the readers, so the property itself is the only state
 * between them.
 */
#include "morvane/qt/adopt/tags.h"

#include <QVariant>
#include <QWidget>
#include <cmath>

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
  // Read as 64 bits so that a number too large for the result is caught rather than wrapped:
  // 3000000000 converts well but exceeds INT32_MAX, so it ends in the warning and -1.
  if (ok && n >= INT32_MIN && n <= INT32_MAX) return static_cast<int32_t>(n);
  qCWarning(lcMorvaneQt, "the %s property of \"%s\" is no whole number: every control follows",
            kResizeAllProperty, qPrintable(o.objectName()));
  return -1;
}

host::FontRule FontRuleOf(const QObject& o, host::FontRule fallback) {
  const QVariant v = o.property(kFontRuleProperty);
  if (!v.isValid()) return fallback;
  const QString rule = v.toString().trimmed();
  if (rule.compare(u"width", Qt::CaseInsensitive) == 0) return host::FontRule::kWidth;
  if (rule.compare(u"smaller", Qt::CaseInsensitive) == 0) return host::FontRule::kSmaller;
  if (rule.compare(u"fit", Qt::CaseInsensitive) == 0) return host::FontRule::kFit;
  qCWarning(lcMorvaneQt,
            "the %s property of \"%s\" is \"%s\", not width, smaller or fit: it is left out",
            kFontRuleProperty, qPrintable(o.objectName()), qPrintable(rule));
  return fallback;
}

bool KeepAspectOf(const QObject& o) {
  return o.property(kKeepAspectProperty).toBool();
}

double MinFontSizeOf(const QObject& o) {
  const QVariant v = o.property(kMinFontSizeProperty);
  if (!v.isValid()) return 0;
  bool ok = false;
  const double points = v.toDouble(&ok);
  // The conversion also accepts texts such as "inf" and "nan", so a successful one is not enough.
  if (ok && std::isfinite(points) && points >= 0) return points;
  qCWarning(lcMorvaneQt,
            "the %s property of \"%s\" is \"%s\", not a size in points of 0 or more: the "
            "fonts have no floor",
            kMinFontSizeProperty, qPrintable(o.objectName()), qPrintable(v.toString()));
  return 0;
}

void setTag(QWidget* widget, const QString& tag) {
  if (widget) widget->setProperty(kTagProperty, tag);
}

void setFontRule(QWidget* window, FontRule rule) {
  if (!window) return;
  // The last arm takes whatever is neither Width nor Smaller.
  const char* name = rule == FontRule::Width     ? "width"
                     : rule == FontRule::Smaller ? "smaller"
                                                 : "fit";
  window->setProperty(kFontRuleProperty, QString::fromLatin1(name));
}

void setResizeAll(QWidget* window, int resizeAll) {
  if (window) window->setProperty(kResizeAllProperty, resizeAll);
}

}  // namespace morvane::qt
