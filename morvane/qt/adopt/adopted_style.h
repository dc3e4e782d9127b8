// The style of an adopted window's check boxes, option buttons, combo and spin boxes and scroll
// bars: the style they use, with their indicators, arrows and scroll bars as much larger as each
// widget's font has grown. Frame and line widths stay the style's, so thin lines stay crisp.
#pragma once

#include <QPointer>
#include <QProxyStyle>
#include <unordered_map>

#include "morvane/qt/grown_arrows.h"

namespace morvane::qt {

class AdoptedStyle final : public QProxyStyle {
 public:
  // The one made over a style of `base`'s kind, for the life of the application; null for a
  // style that cannot be made again by its name (a program's own style object).
  static AdoptedStyle* Over(const QStyle& base);

  // The factor of `w`'s metrics from now on (1: the style's own).
  void set_ratio(const QWidget& w, double ratio);
  double ratio(const QWidget* w) const;
  void forget(const QWidget* w) { ratios_.erase(w); }

  int pixelMetric(PixelMetric m, const QStyleOption* option, const QWidget* w) const override;
  // The buttons of a spin box and the arrow of a combo box are wider by the factor, at the
  // expense of the field beside them; the widget's size from its contents makes room for that.
  QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* option, SubControl sc,
                       const QWidget* w) const override;
  QSize sizeFromContents(ContentsType ct, const QStyleOption* option, const QSize& size,
                         const QWidget* w) const override;
  // Their arrows, a tool button's menu arrow, and the arrows in a scroll bar's buttons (longer
  // by the factor with its extent) are drawn larger by the factor.
  void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* option, QPainter* p,
                          const QWidget* w) const override;
  void drawPrimitive(PrimitiveElement e, const QStyleOption* option, QPainter* p,
                     const QWidget* w) const override;

 private:
  explicit AdoptedStyle(QStyle* base) : QProxyStyle(base) {}

  std::unordered_map<const QWidget*, double> ratios_;
  GrownArrows arrows_;
  // While the style's own size from contents is asked: the metrics unscaled.
  mutable bool plain_ = false;
};

}  // namespace morvane::qt
