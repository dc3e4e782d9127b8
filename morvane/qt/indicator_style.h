// The style of check boxes and combo boxes: the application's, with the indicator and the arrow
// as large as the font asks.
//
// A style draws a check box's box at one size, made for text of the standard dialog font
// (8.25 points). A form that grows makes its text grow; the box grows with it, in proportion to
// the font's size against that one, and is drawn as the style draws it, enlarged. The round
// indicator of an option button is sized and drawn the same way, and a combo box's arrow grows
// in the same proportion (grown_arrows.h).
#pragma once

#include <QProxyStyle>

#include "morvane/qt/grown_arrows.h"

namespace morvane::qt {

class IndicatorStyle final : public QProxyStyle {
 public:
  // Smallest and largest side of the box, in pixels, as judged on the screen: below 8 the tick
  // runs into the border; above 96 the border, drawn in proportion, grows heavier (7 pixels at
  // 96) than the strokes of the text beside it.
  static constexpr int kSmallest = 8;
  static constexpr int kLargest = 96;

  // The one for the application's style, made on first use and gone with the application.
  static IndicatorStyle* Get();

  // The side of the box for a check box that shows `w`'s font: never taller than `w`, unless
  // `w` is lower than kSmallest.
  int IndicatorSide(const QWidget* w) const;

  // The factor of the arrows of `w`: its font's size against the standard dialog font's.
  double ArrowFactor(const QWidget* w) const;

  int pixelMetric(PixelMetric m, const QStyleOption* option, const QWidget* w) const override;
  void drawPrimitive(PrimitiveElement e, const QStyleOption* option, QPainter* p,
                     const QWidget* w) const override;
  QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* option, SubControl sc,
                       const QWidget* w) const override;
  QSize sizeFromContents(ContentsType ct, const QStyleOption* option, const QSize& size,
                         const QWidget* w) const override;
  void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* option, QPainter* p,
                          const QWidget* w) const override;

 private:
  explicit IndicatorStyle(QStyle* base);
  GrownArrows arrows_;
};

}  // namespace morvane::qt
