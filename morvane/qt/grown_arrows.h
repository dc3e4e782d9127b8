// The arrows of spin and combo boxes, a tool button's menu arrow, and those of scroll bars whose
// extent grows, larger by a factor, for a proxy of a style that grows them with a widget's font.
// The buttons of a spin box and the arrow of a combo box are wider by the factor, at the expense
// of the field beside them, and a box's size from its contents makes room for that; the style's
// own arrow is drawn in them larger. Frames and lines stay the style's, so thin lines stay crisp.
//
// Styles size an arrow by the dots per inch of the option's font metrics (Fusion caps one at 8
// pixels at 96), so the control is drawn with metrics at the dots per inch times the factor: the
// style's own arrow, larger. The factor is rounded to whole dots, and the widths follow that
// rounded factor, so that two widgets whose arrows are drawn alike are measured alike.
#pragma once

#include <QFontMetrics>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>
#include <map>
#include <optional>
#include <utility>

namespace morvane::qt {

class GrownArrows {
 public:
  // Whether `cc`'s arrows grow, and whether `sc` is one of the sub-controls that change for it.
  static bool Grows(QStyle::ComplexControl cc);
  static bool Changes(QStyle::ComplexControl cc, QStyle::SubControl sc);
  // Whether a box measured for `ct` has arrows that grow.
  static bool Grows(QStyle::ContentsType ct);

  // Each is what `proxy`'s own implementation (QProxyStyle's: its base style) gives, with `w`'s
  // arrows `factor` times as large; a factor of 1 gives exactly that.
  QRect SubControlRect(const QProxyStyle& proxy, QStyle::ComplexControl cc,
                       const QStyleOptionComplex* option, QStyle::SubControl sc, const QWidget* w,
                       double factor) const;
  // What the width of a box measured for `ct` grows by.
  int ContentsGrowth(const QProxyStyle& proxy, QStyle::ContentsType ct, const QStyleOption* option,
                     const QWidget* w, double factor) const;
  void DrawComplexControl(const QProxyStyle& proxy, QStyle::ComplexControl cc,
                          const QStyleOptionComplex* option, QPainter* p, const QWidget* w,
                          double factor) const;
  void DrawPrimitive(const QProxyStyle& proxy, QStyle::PrimitiveElement e,
                     const QStyleOption* option, QPainter* p, const QWidget* w,
                     double factor) const;

  // A scroll bar whose buttons the proxy has made `factor` times as long (by its extent), with the
  // style's own arrows drawn in them as much larger. The style reads the bar's extent at the same
  // dots per inch as its arrows: while the bar is drawn, `Measured` gives the proxy's metrics the
  // widget's own, so that the extent grows once.
  void DrawScrollBar(const QProxyStyle& proxy, const QStyleOptionComplex* option, QPainter* p,
                     const QWidget* w, double factor) const;
  // `option`, or, while a scroll bar is drawn larger, a copy of it in `keep` with the font metrics
  // its widget measures with.
  const QStyleOption* Measured(const QStyleOption* option,
                               std::optional<QStyleOptionSlider>& keep) const;

 private:
  static int ArrowDpi(double dpi, double factor);
  // `palette` under another cache key, one per dots per inch: a style keeps what it has drawn by
  // the option's palette, state and size, and a spin box drawn at other dots per inch must not
  // be taken for one of the same size drawn at the style's own.
  const QPalette& PaletteAt(const QPalette& palette, int dpi) const;

  mutable std::map<std::pair<qint64, int>, QPalette> palettes_;
  // While a complex control is drawn at larger dots per inch, the metrics its widget measures its
  // sub-controls with (the style asks for them again from within the drawing).
  mutable const QFontMetrics* drawing_ = nullptr;
  // The same while a scroll bar is drawn larger, for the metrics the proxy is asked meanwhile.
  mutable const QFontMetrics* drawing_bar_ = nullptr;
};

}  // namespace morvane::qt
