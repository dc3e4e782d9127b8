#include "morvane/qt/adopt/adopted_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <cmath>
#include <map>

namespace morvane::qt {

AdoptedStyle* AdoptedStyle::Over(const QStyle& base) {
  static std::map<QString, QPointer<AdoptedStyle>> made;
  QPointer<AdoptedStyle>& style = made[base.name()];
  if (!style) {
    QStyle* fresh = QStyleFactory::create(base.name());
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
  // The application's own figures, which the widget had before it was given this style.
  const int base = QApplication::style()->pixelMetric(m, option, w);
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

}  // namespace morvane::qt
