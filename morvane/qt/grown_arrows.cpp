#include "morvane/qt/grown_arrows.h"

#include <QPaintDevice>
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

bool GrownArrows::Grows(QStyle::ComplexControl cc) {
  return static_cast<bool>(PartsOf(cc));
}

bool GrownArrows::Changes(QStyle::ComplexControl cc, QStyle::SubControl sc) {
  return PartsOf(cc).Has(sc);
}

bool GrownArrows::Grows(QStyle::ContentsType ct) {
  return ct == QStyle::CT_SpinBox || ct == QStyle::CT_ComboBox;
}

int GrownArrows::ArrowDpi(double dpi, double factor) {
  return std::max(1, static_cast<int>(std::lround(dpi * factor)));
}

const QPalette& GrownArrows::PaletteAt(const QPalette& palette, int dpi) const {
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

QRect GrownArrows::SubControlRect(const QProxyStyle& proxy, QStyle::ComplexControl cc,
                                  const QStyleOptionComplex* option, QStyle::SubControl sc,
                                  const QWidget* w, double factor) const {
  const ArrowParts parts = PartsOf(cc);
  if (!parts.Has(sc) || !option || factor == 1) {
    return proxy.QProxyStyle::subControlRect(cc, option, sc, w);
  }
  // The style's own rectangles, measured as the widget measures them outside a drawing.
  QRect rect, arrow;
  const QFontMetrics& fm = drawing_ ? *drawing_ : option->fontMetrics;
  WithMetrics(*option, fm, option->palette, [&](const QStyleOption& o) {
    const auto& complex = static_cast<const QStyleOptionComplex&>(o);
    rect = proxy.QProxyStyle::subControlRect(cc, &complex, sc, w);
    arrow = proxy.QProxyStyle::subControlRect(cc, &complex, parts.arrow, w);
  });
  if (!arrow.isValid()) return rect;  // a spin box without buttons
  const double dpi = fm.fontDpi();
  const double rounded = ArrowDpi(dpi, factor) / dpi;
  // Never more than half the box, whatever the factor.
  const int wide = std::min(static_cast<int>(std::lround(arrow.width() * rounded)),
                            std::max(arrow.width(), option->rect.width() / 2));
  const int growth = wide - arrow.width();
  // The arrows stand at the end of the line: they grow towards its start, and the field gives
  // them the room (mirrored for a right-to-left widget).
  QRect logical = QStyle::visualRect(option->direction, option->rect, rect);
  if (sc == parts.field) {
    logical.setRight(logical.right() - growth);
  } else {
    logical.setLeft(logical.left() - growth);
  }
  return QStyle::visualRect(option->direction, option->rect, logical);
}

int GrownArrows::ContentsGrowth(const QProxyStyle& proxy, QStyle::ContentsType ct,
                                const QStyleOption* option, const QWidget* w, double factor) const {
  const QStyle::ComplexControl cc =
      ct == QStyle::CT_SpinBox ? QStyle::CC_SpinBox : QStyle::CC_ComboBox;
  const auto* complex = qstyleoption_cast<const QStyleOptionComplex*>(option);
  if (!Grows(ct) || !complex || factor == 1) return 0;
  const ArrowParts parts = PartsOf(cc);
  const QRect arrow = proxy.QProxyStyle::subControlRect(cc, complex, parts.arrow, w);
  if (!arrow.isValid()) return 0;
  return SubControlRect(proxy, cc, complex, parts.arrow, w, factor).width() - arrow.width();
}

void GrownArrows::DrawComplexControl(const QProxyStyle& proxy, QStyle::ComplexControl cc,
                                     const QStyleOptionComplex* option, QPainter* p,
                                     const QWidget* w, double factor) const {
  if (!Grows(cc) || !option || drawing_ || factor == 1) {
    proxy.QProxyStyle::drawComplexControl(cc, option, p, w);
    return;
  }
  const int dpi = ArrowDpi(option->fontMetrics.fontDpi(), factor);
  const DpiDevice device(dpi);
  const QFontMetrics fm(w ? w->font() : QFont(), &device);
  WithMetrics(*option, fm, PaletteAt(option->palette, dpi), [&](const QStyleOption& o) {
    drawing_ = &option->fontMetrics;
    proxy.QProxyStyle::drawComplexControl(cc, static_cast<const QStyleOptionComplex*>(&o), p, w);
    drawing_ = nullptr;
  });
}

void GrownArrows::DrawPrimitive(const QProxyStyle& proxy, QStyle::PrimitiveElement e,
                                const QStyleOption* option, QPainter* p, const QWidget* w,
                                double factor) const {
  // Within a complex control drawn larger, the option is already at its dots per inch.
  if (!IsArrow(e) || !option || drawing_ || factor == 1) {
    proxy.QProxyStyle::drawPrimitive(e, option, p, w);
    return;
  }
  const int dpi = ArrowDpi(option->fontMetrics.fontDpi(), factor);
  const DpiDevice device(dpi);
  const QFontMetrics fm(w ? w->font() : QFont(), &device);
  WithMetrics(*option, fm, PaletteAt(option->palette, dpi),
              [&](const QStyleOption& o) { proxy.QProxyStyle::drawPrimitive(e, &o, p, w); });
}

void GrownArrows::DrawScrollBar(const QProxyStyle& proxy, const QStyleOptionComplex* option,
                                QPainter* p, const QWidget* w, double factor) const {
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (!bar || drawing_ || factor == 1) {
    proxy.QProxyStyle::drawComplexControl(QStyle::CC_ScrollBar, option, p, w);
    return;
  }
  const int dpi = ArrowDpi(bar->fontMetrics.fontDpi(), factor);
  const DpiDevice device(dpi);
  QStyleOptionSlider larger(*bar);
  larger.fontMetrics = QFontMetrics(w ? w->font() : QFont(), &device);
  larger.palette = PaletteAt(bar->palette, dpi);
  // The arrows a style draws as primitives in the buttons are at these dots per inch already.
  drawing_ = drawing_bar_ = &bar->fontMetrics;
  proxy.QProxyStyle::drawComplexControl(QStyle::CC_ScrollBar, &larger, p, w);
  drawing_ = drawing_bar_ = nullptr;
}

const QStyleOption* GrownArrows::Measured(const QStyleOption* option,
                                          std::optional<QStyleOptionSlider>& keep) const {
  if (!drawing_bar_) return option;
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (!bar) return option;
  keep.emplace(*bar);
  keep->fontMetrics = *drawing_bar_;
  return &*keep;
}

}  // namespace morvane::qt
