#include "morvane/qt/adopt/adopted_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace morvane::qt {

namespace {

// The name of the style that `style` draws with: under an application's style sheet, the
// application's style is the sheet's, which holds the style it was set over.
QString NameOf(const QStyle& style) {
  if (!style.name().isEmpty() || !style.inherits("QStyleSheetStyle")) return style.name();
  const auto* under = style.findChild<const QStyle*>(QString(), Qt::FindDirectChildrenOnly);
  return under ? under->name() : QString();
}

}  // namespace

AdoptedStyle* AdoptedStyle::Over(const QStyle& base) {
  static std::map<QString, QPointer<AdoptedStyle>> made;
  const QString name = NameOf(base);
  if (name.isEmpty()) return nullptr;
  QPointer<AdoptedStyle>& style = made[name];
  if (!style) {
    QStyle* fresh = QStyleFactory::create(name);
    if (!fresh) return nullptr;
    style = new AdoptedStyle(fresh);
    style->setParent(qApp);
  }
  return style;
}

void AdoptedStyle::set_ratio(const QWidget& w, double ratio) {
  if (ratio == 1) {
    ratios_.erase(&w);
  } else {
    ratios_[&w] = ratio;
  }
}

double AdoptedStyle::ratio(const QWidget* w) const {
  const auto it = w ? ratios_.find(w) : ratios_.end();
  return it == ratios_.end() ? 1 : it->second;
}

int AdoptedStyle::pixelMetric(PixelMetric m, const QStyleOption* option, const QWidget* w) const {
  // The application's own figures, which the widget had before it was given this style (under an
  // application's style sheet, the sheet's style passes the question to the style it was set
  // over, since the widget's sheet style is asking already and only one answers at a time).
  std::optional<QStyleOptionSlider> measured;
  const int base = QApplication::style()->pixelMetric(m, arrows_.Measured(option, measured), w);
  if (plain_) return base;
  switch (m) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
    case PM_MenuButtonIndicator:
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
    case PM_SliderThickness:
    case PM_SliderLength: {
      const double r = ratio(w);
      return r == 1 ? base : std::max(1, static_cast<int>(std::lround(base * r)));
    }
    default:
      return base;
  }
}

QRect AdoptedStyle::subControlRect(ComplexControl cc, const QStyleOptionComplex* option,
                                   SubControl sc, const QWidget* w) const {
  return arrows_.SubControlRect(*this, cc, option, sc, w, plain_ ? 1 : ratio(w));
}

QSize AdoptedStyle::sizeFromContents(ContentsType ct, const QStyleOption* option, const QSize& size,
                                     const QWidget* w) const {
  if (!GrownArrows::Grows(ct) || plain_ || ratio(w) == 1) {
    return QProxyStyle::sizeFromContents(ct, option, size, w);
  }
  // The style's size around the contents with its own metrics (a combo box's counts a scroll
  // bar's width), and the arrows' growth beside.
  plain_ = true;
  QSize s = QProxyStyle::sizeFromContents(ct, option, size, w);
  plain_ = false;
  s.rwidth() += arrows_.ContentsGrowth(*this, ct, option, w, ratio(w));
  return s;
}

void AdoptedStyle::drawComplexControl(ComplexControl cc, const QStyleOptionComplex* option,
                                      QPainter* p, const QWidget* w) const {
  if (cc == CC_ScrollBar) {
    arrows_.DrawScrollBar(*this, option, p, w, ratio(w));
    return;
  }
  arrows_.DrawComplexControl(*this, cc, option, p, w, ratio(w));
}

void AdoptedStyle::drawPrimitive(PrimitiveElement e, const QStyleOption* option, QPainter* p,
                                 const QWidget* w) const {
  arrows_.DrawPrimitive(*this, e, option, p, w, ratio(w));
}

}  // namespace morvane::qt
