#include "morvane/qt/indicator_style.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace morvane::qt {
namespace {

// The standard dialog font, for which a style sizes its indicators.
constexpr double kStandardPoints = 8.25;

}  // namespace

IndicatorStyle::IndicatorStyle(QStyle* base) : QProxyStyle(base) {}

IndicatorStyle* IndicatorStyle::Get() {
  static QPointer<IndicatorStyle> style;
  if (!style) {
    style = new IndicatorStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(qApp);
  }
  return style;
}

int IndicatorStyle::IndicatorSide(const QWidget* w) const {
  const int standard = baseStyle()->pixelMetric(PM_IndicatorHeight, nullptr, w);
  if (!w) return standard;
  int px = w->font().pixelSize();
  if (px <= 0) px = QFontInfo(w->font()).pixelSize();
  const double standard_px = kStandardPoints * w->logicalDpiY() / 72.0;
  const int side = static_cast<int>(std::lround(standard * px / standard_px));
  return std::clamp(std::min(side, w->height()), kSmallest, kLargest);
}

int IndicatorStyle::pixelMetric(PixelMetric m, const QStyleOption* option, const QWidget* w) const {
  switch (m) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
      return IndicatorSide(w);
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing: {
      // The gap between box and text grows with them.
      const int standard = baseStyle()->pixelMetric(PM_IndicatorHeight, nullptr, w);
      const int gap = baseStyle()->pixelMetric(m, option, w);
      return static_cast<int>(std::lround(gap * IndicatorSide(w) / double(standard)));
    }
    default:
      return QProxyStyle::pixelMetric(m, option, w);
  }
}

void IndicatorStyle::drawPrimitive(PrimitiveElement e, const QStyleOption* option, QPainter* p,
                                   const QWidget* w) const {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  const PixelMetric metric = e == PE_IndicatorCheckBox      ? PM_IndicatorHeight
                             : e == PE_IndicatorRadioButton ? PM_ExclusiveIndicatorHeight
                                                            : PM_CustomBase;
  const int standard = metric == PM_CustomBase ? 0 : baseStyle()->pixelMetric(metric, nullptr, w);
  if (!button || standard <= 0 || option->rect.height() == standard) {
    QProxyStyle::drawPrimitive(e, option, p, w);
    return;
  }
  // The style's own indicator, drawn at its own size on a painter that enlarges it: its lines
  // and its tick keep their proportions.
  const QRect r = option->rect;
  const int side = std::min(r.width(), r.height());
  QStyleOptionButton standard_option(*button);
  standard_option.rect = QRect(0, 0, standard, standard);
  p->save();
  p->setRenderHint(QPainter::Antialiasing);
  p->setRenderHint(QPainter::SmoothPixmapTransform);
  p->translate(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2);
  p->scale(side / double(standard), side / double(standard));
  QProxyStyle::drawPrimitive(e, &standard_option, p, w);
  p->restore();
}

}  // namespace morvane::qt
