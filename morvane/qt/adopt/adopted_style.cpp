#include "morvane/qt/adopt/adopted_style.h"

#include <QApplication>
#include <QPaintDevice>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace morvane::qt {
namespace {

// A device that only tells its dots per inch, for font metrics that tell a style those.
class DpiDevice final : public QPaintDevice {
 public:
  explicit DpiDevice(int dpi) : dpi_(dpi) {}
  QPaintEngine* paintEngine() const override { return nullptr; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return dpi_;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return 0;
    }
  }

 private:
  int dpi_;
};

// The sub-controls of a complex control whose arrows grow: the arrow (a spin box's up button;
// its down button is as wide) and the field beside it.
struct ArrowParts {
  QStyle::SubControl arrow = QStyle::SC_None;
  QStyle::SubControl other_arrow = QStyle::SC_None;
  QStyle::SubControl field = QStyle::SC_None;
  explicit operator bool() const { return arrow != QStyle::SC_None; }
  bool Has(QStyle::SubControl sc) const { return sc == arrow || sc == other_arrow || sc == field; }
};

ArrowParts PartsOf(QStyle::ComplexControl cc) {
  switch (cc) {
    case QStyle::CC_SpinBox:
      return {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown, QStyle::SC_SpinBoxEditField};
    case QStyle::CC_ComboBox:
      return {QStyle::SC_ComboBoxArrow, QStyle::SC_None, QStyle::SC_ComboBoxEditField};
    default:
      return {};
  }
}

bool IsArrow(QStyle::PrimitiveElement e) {
  switch (e) {
    case QStyle::PE_IndicatorArrowUp:
    case QStyle::PE_IndicatorArrowDown:
    case QStyle::PE_IndicatorArrowLeft:
    case QStyle::PE_IndicatorArrowRight:
    case QStyle::PE_IndicatorSpinUp:
    case QStyle::PE_IndicatorSpinDown:
    case QStyle::PE_IndicatorSpinPlus:
    case QStyle::PE_IndicatorSpinMinus:
      return true;
    default:
      return false;
  }
}

// `f` called with a copy of `option`, of its own type, that has other font metrics and palette;
// with `option` itself when its type is not one whose arrows grow.
template <class F>
void WithMetrics(const QStyleOption& option, const QFontMetrics& fm, const QPalette& palette,
                 F&& f) {
  const auto call = [&](auto copy) {
    copy.fontMetrics = fm;
    copy.palette = palette;
    f(copy);
  };
  if (const auto* o = qstyleoption_cast<const QStyleOptionSpinBox*>(&option)) {
    call(*o);
  } else if (const auto* o = qstyleoption_cast<const QStyleOptionComboBox*>(&option)) {
    call(*o);
  } else if (const auto* o = qstyleoption_cast<const QStyleOptionToolButton*>(&option)) {
    call(*o);
  } else if (option.type == QStyleOption::SO_Default) {
    call(option);
  } else {
    f(option);
  }
}

}  // namespace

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

int AdoptedStyle::ArrowDpi(const QWidget* w, double dpi) const {
  return std::max(1, static_cast<int>(std::lround(dpi * ratio(w))));
}

const QPalette& AdoptedStyle::PaletteAt(const QPalette& palette, int dpi) const {
  // Palettes a widget no longer has stay behind; a few dozen are kept at most.
  constexpr std::size_t kKept = 64;
  const std::pair<qint64, int> key(palette.cacheKey(), dpi);
  auto it = palettes_.find(key);
  if (it == palettes_.end()) {
    if (palettes_.size() >= kKept) palettes_.clear();
    // The same colours, detached: a copy that is changed has a cache key of its own.
    QPalette own = palette;
    own.setResolveMask(~palette.resolveMask());
    own.setResolveMask(palette.resolveMask());
    it = palettes_.emplace(key, own).first;
  }
  return it->second;
}

int AdoptedStyle::pixelMetric(PixelMetric m, const QStyleOption* option, const QWidget* w) const {
  // The application's own figures, which the widget had before it was given this style.
  const int base = QApplication::style()->pixelMetric(m, option, w);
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
  const ArrowParts parts = PartsOf(cc);
  if (!parts || !parts.Has(sc) || !option || plain_ || ratio(w) == 1) {
    return QProxyStyle::subControlRect(cc, option, sc, w);
  }
  // The style's own rectangles, measured as the widget measures them outside a drawing.
  QRect rect, arrow;
  const QFontMetrics& fm = drawing_ ? *drawing_ : option->fontMetrics;
  WithMetrics(*option, fm, option->palette, [&](const QStyleOption& o) {
    const auto& complex = static_cast<const QStyleOptionComplex&>(o);
    rect = QProxyStyle::subControlRect(cc, &complex, sc, w);
    arrow = QProxyStyle::subControlRect(cc, &complex, parts.arrow, w);
  });
  if (!arrow.isValid()) return rect;  // a spin box without buttons
  const double dpi = fm.fontDpi();
  const double factor = ArrowDpi(w, dpi) / dpi;
  // Never more than half the box, whatever the factor.
  const int wide = std::min(static_cast<int>(std::lround(arrow.width() * factor)),
                            std::max(arrow.width(), option->rect.width() / 2));
  const int growth = wide - arrow.width();
  // The arrows stand at the end of the line: they grow towards its start, and the field gives
  // them the room (mirrored for a right-to-left widget).
  QRect logical = visualRect(option->direction, option->rect, rect);
  if (sc == parts.field) {
    logical.setRight(logical.right() - growth);
  } else {
    logical.setLeft(logical.left() - growth);
  }
  return visualRect(option->direction, option->rect, logical);
}

QSize AdoptedStyle::sizeFromContents(ContentsType ct, const QStyleOption* option, const QSize& size,
                                     const QWidget* w) const {
  const ComplexControl cc = ct == CT_SpinBox    ? CC_SpinBox
                            : ct == CT_ComboBox ? CC_ComboBox
                                                : CC_CustomBase;
  const ArrowParts parts = PartsOf(cc);
  const auto* complex = qstyleoption_cast<const QStyleOptionComplex*>(option);
  if (!parts || !complex || plain_ || ratio(w) == 1) {
    return QProxyStyle::sizeFromContents(ct, option, size, w);
  }
  // The style's size around the contents with its own metrics, and the arrows' growth beside.
  plain_ = true;
  QSize s = QProxyStyle::sizeFromContents(ct, option, size, w);
  plain_ = false;
  const QRect arrow = QProxyStyle::subControlRect(cc, complex, parts.arrow, w);
  if (arrow.isValid())
    s.rwidth() += subControlRect(cc, complex, parts.arrow, w).width() - arrow.width();
  return s;
}

void AdoptedStyle::drawComplexControl(ComplexControl cc, const QStyleOptionComplex* option,
                                      QPainter* p, const QWidget* w) const {
  if (!PartsOf(cc) || !option || drawing_ || ratio(w) == 1) {
    QProxyStyle::drawComplexControl(cc, option, p, w);
    return;
  }
  const int dpi = ArrowDpi(w, option->fontMetrics.fontDpi());
  const DpiDevice device(dpi);
  const QFontMetrics fm(w ? w->font() : QFont(), &device);
  WithMetrics(*option, fm, PaletteAt(option->palette, dpi), [&](const QStyleOption& o) {
    drawing_ = &option->fontMetrics;
    QProxyStyle::drawComplexControl(cc, static_cast<const QStyleOptionComplex*>(&o), p, w);
    drawing_ = nullptr;
  });
}

void AdoptedStyle::drawPrimitive(PrimitiveElement e, const QStyleOption* option, QPainter* p,
                                 const QWidget* w) const {
  // Within a complex control drawn larger, the option is already at its dots per inch.
  if (!IsArrow(e) || !option || drawing_ || ratio(w) == 1) {
    QProxyStyle::drawPrimitive(e, option, p, w);
    return;
  }
  const int dpi = ArrowDpi(w, option->fontMetrics.fontDpi());
  const DpiDevice device(dpi);
  const QFontMetrics fm(w ? w->font() : QFont(), &device);
  WithMetrics(*option, fm, PaletteAt(option->palette, dpi),
              [&](const QStyleOption& o) { QProxyStyle::drawPrimitive(e, &o, p, w); });
}

}  // namespace morvane::qt
