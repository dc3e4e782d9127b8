/*
 * Draws check and radio indicators and combo arrows in proportion to a widget's font, on top of a
 * base style. FontFactor turns the font into a ratio; IndicatorSide and ArrowFactor put limits on
 * it, and the metric, size and paint overrides all take their scale from those two, so layout and
 * drawing agree. Arrow work goes to the GrownArrows member, while indicators are handled here.
 */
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
  // The QPointer turns null when qApp deletes the style, so a later application gets a new one.
  static QPointer<IndicatorStyle> style;
  if (!style) {
    // QProxyStyle takes ownership of its base, so it gets a fresh style of the same name, not the
    // application's own instance.
    style = new IndicatorStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(qApp);
  }
  return style;
}

namespace {

// The size of `w`'s font against the standard dialog font's.
double FontFactor(const QWidget& w) {
  int px = w.font().pixelSize();
  // A font set in points reports -1 pixels; QFontInfo gives the size it resolves to.
  if (px <= 0) px = QFontInfo(w.font()).pixelSize();
  // At 96 dpi the standard font is 8.25 * 96 / 72 = 11 pixels, so a 22 pixel font gives 2.0.
  return px / (kStandardPoints * w.logicalDpiY() / 72.0);
}

}  // namespace

int IndicatorStyle::IndicatorSide(const QWidget* w) const {
  // Asks the base style, because this class's own pixelMetric would call back into IndicatorSide
  // without end.
  const int standard = baseStyle()->pixelMetric(PM_IndicatorHeight, nullptr, w);
  if (!w) return standard;
  const int side = static_cast<int>(std::lround(standard * FontFactor(*w)));
  return std::clamp(std::min(side, w->height()), kSmallest, kLargest);
}

double IndicatorStyle::ArrowFactor(const QWidget* w) const {
  // No smaller than half the style's, nor larger than the largest indicator's share.
  return w ? std::clamp(FontFactor(*w), 0.5, 6.0) : 1.0;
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
      // With a base box of 13, a side of 26 and a gap of 6, the result is 12. Without a widget the
      // side equals the base size and the gap stays as it is.
      return static_cast<int>(std::lround(gap * IndicatorSide(w) / double(standard)));
    }
    default:
      return QProxyStyle::pixelMetric(m, option, w);
  }
}

QRect IndicatorStyle::subControlRect(ComplexControl cc, const QStyleOptionComplex* option,
                                     SubControl sc, const QWidget* w) const {
  return arrows_.SubControlRect(*this, cc, option, sc, w, ArrowFactor(w));
}

QSize IndicatorStyle::sizeFromContents(ContentsType ct, const QStyleOption* option,
                                       const QSize& size, const QWidget* w) const {
  QSize s = QProxyStyle::sizeFromContents(ct, option, size, w);
  if (GrownArrows::Grows(ct))
    s.rwidth() += arrows_.ContentsGrowth(*this, ct, option, w, ArrowFactor(w));
  return s;
}

void IndicatorStyle::drawComplexControl(ComplexControl cc, const QStyleOptionComplex* option,
                                        QPainter* p, const QWidget* w) const {
  arrows_.DrawComplexControl(*this, cc, option, p, w, ArrowFactor(w));
}

void IndicatorStyle::drawPrimitive(PrimitiveElement e, const QStyleOption* option, QPainter* p,
                                   const QWidget* w) const {
  if (e != PE_IndicatorCheckBox && e != PE_IndicatorRadioButton) {
    arrows_.DrawPrimitive(*this, e, option, p, w, ArrowFactor(w));
    return;
  }
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  const PixelMetric metric = e == PE_IndicatorCheckBox      ? PM_IndicatorHeight
                             : e == PE_IndicatorRadioButton ? PM_ExclusiveIndicatorHeight
                                                            : PM_CustomBase;
  const int standard = metric == PM_CustomBase ? 0 : baseStyle()->pixelMetric(metric, nullptr, w);
  // An indicator already at the base size needs no scaling, and a base size of zero could not be
  // divided by below.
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
  // Centres the square in the rectangle: for 30 by 26 with a base of 13, the side is 26, the shift
  // 2 to the right and the scale 2.
  p->translate(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2);
  p->scale(side / double(standard), side / double(standard));
  QProxyStyle::drawPrimitive(e, &standard_option, p, w);
  p->restore();
}

}  // namespace morvane::qt
