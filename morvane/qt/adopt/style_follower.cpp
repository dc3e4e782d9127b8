#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QPointer>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "morvane/qt/adopt/adopted_style.h"
#include "morvane/qt/adopt/follower_kinds.h"
#include "morvane/qt/adopt/sheet_sizes.h"

namespace morvane::qt {
namespace {

// The part of `w` whose metrics the adopted style grows, none for a widget that has none.
unsigned PartOf(const QWidget& w) {
  constexpr unsigned kNone = 0;
  if (qobject_cast<const QCheckBox*>(&w) || qobject_cast<const QRadioButton*>(&w)) {
    return kIndicator;
  }
  if (const auto* box = qobject_cast<const QGroupBox*>(&w))
    return box->isCheckable() ? kIndicator : kNone;
  if (qobject_cast<const QAbstractSpinBox*>(&w)) return kSpinButtons;
  if (qobject_cast<const QComboBox*>(&w)) return kDropDown;
  if (qobject_cast<const QScrollBar*>(&w)) return kScrollBarPart;
  if (qobject_cast<const QSlider*>(&w)) return kSliderHandle;
  if (const auto* tool = qobject_cast<const QToolButton*>(&w))
    return tool->menu() ? kMenuArrow : kNone;
  return kNone;
}

// Whether `w` may draw through the adopted style: it uses the application's style, not one of its
// own, nor one given to a widget it lies in, which a style sheet over it would draw through.
bool TakesStyle(const QWidget& w) {
  if (w.testAttribute(Qt::WA_SetStyle)) return false;
  if (!w.style()->inherits("QStyleSheetStyle")) return w.style() == QApplication::style();
  for (const QWidget* at = w.parentWidget(); at; at = at->parentWidget()) {
    if (at->testAttribute(Qt::WA_SetStyle)) return false;
  }
  return true;
}

// Whether a style sheet over `w` sizes `part`: the sheet's style then answers the part's metrics
// itself, and grown arrows would be drawn inside the sheet's smaller button. A sheet that sets
// only colours, fonts or paddings draws the part through the style under it, the adopted one.
bool SheetSizes(const QWidget& w, unsigned part) {
  return (SheetSizedParts(w) & part) != 0;
}

// The widgets keep the application's style until a pass gives them other metrics, and have it
// back at a ratio of 1, so that a window at its design size is as it was.
class StyleFollower final : public Follower {
 public:
  struct Part {
    QWidget* widget;
    unsigned part;
  };
  StyleFollower(AdoptedStyle& style, const std::vector<Part>& parts) : style_(&style) {
    for (const auto& [w, part] : parts) {
      widgets_.push_back({w, part, false, SheetSizes(*w, part)});
      // Qt tells a widget of a new sheet over it (its own, a parent's, the application's) by a
      // change of style: the sheets are read again then, and nothing is read on a pass.
      w->installEventFilter(&sheets_);
    }
    sheets_.changed = [this] { SheetsChanged(); };
  }

  // Before the font: the widget's size hint with its new font has the new metrics too.
  void BeforeGeometry(QWidget&, const FollowRatios& r) override {
    if (!style_ || !(r.font > 0) || !std::isfinite(r.font) || r.font == ratio_) return;
    ratio_ = r.font;
    for (Adopted& a : widgets_) Give(a, /*measure=*/true);
  }

  // Only the widget's own metrics (a scroll bar of it draws no text of it). Under a style sheet,
  // the sheet's style draws the widget over the adopted one once it is given, and is asked so
  // that the sheet's own sizes count; until then it draws over the application's style, and the
  // widget is measured as it is.
  const QStyle* StyleAt(const QWidget& w, double font) override {
    if (!style_ || widgets_.empty() || widgets_.front().widget.data() != &w) return nullptr;
    const bool sheet = w.style()->inherits("QStyleSheetStyle");
    if (widgets_.front().sized || (sheet && !widgets_.front().given)) return nullptr;
    if (!(font > 0) || !std::isfinite(font)) font = ratio_;
    style_->set_ratio(w, font);
    return sheet ? w.style() : style_.data();
  }
  void Measured(const QWidget& w) override {
    if (style_ && !widgets_.empty() && widgets_.front().widget.data() == &w) {
      style_->set_ratio(w, ratio_);
    }
  }

 private:
  struct Adopted {
    QPointer<QWidget> widget;
    unsigned part;
    bool given;  // whether it has the adopted style
    bool sized;  // whether a sheet over it sizes its part
  };

  // Tells of the style changes that are not the follower's own doing.
  struct SheetWatch final : QObject {
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::StyleChange && !giving && changed) changed();
      return false;
    }
    std::function<void()> changed;
    bool giving = false;
  };

  // The widget has the adopted style at the ratio, or the style it would have without it.
  void Give(Adopted& a, bool measure) {
    QWidget* w = a.widget;
    if (!w) return;
    const QScopedValueRollback giving(sheets_.giving, true);
    style_->set_ratio(*w, a.sized ? 1 : ratio_);
    // Under a style sheet the widget's style is the sheet's, over the one it is given.
    if (const bool want = ratio_ != 1 && !a.sized; want != a.given) {
      // Unless the program has given it a style of its own meanwhile.
      if (want || w->style() == style_.data() || w->style()->inherits("QStyleSheetStyle")) {
        w->setStyle(want ? style_.data() : nullptr);
      }
      a.given = want;
    } else if (!measure || !a.given) {
      return;
    } else {
      // As for a new style: what a widget keeps of its style's metrics (a check box's size
      // hint, say) is measured again.
      QEvent changed(QEvent::StyleChange);
      QCoreApplication::sendEvent(w, &changed);
    }
    w->updateGeometry();
    w->update();
  }

  // A sheet over a widget changed: once the program is done (a sheet per widget, several at
  // once), each part is left to the sheets or given the adopted style as they now say.
  void SheetsChanged() {
    if (std::exchange(pending_, true)) return;
    QMetaObject::invokeMethod(
        &sheets_,
        [this] {
          pending_ = false;
          if (!style_) return;
          for (Adopted& a : widgets_) {
            if (!a.widget) continue;
            const bool sized = SheetSizes(*a.widget, a.part);
            if (sized == a.sized) continue;
            a.sized = sized;
            Give(a, /*measure=*/false);
          }
        },
        Qt::QueuedConnection);
  }

  QPointer<AdoptedStyle> style_;
  std::vector<Adopted> widgets_;
  SheetWatch sheets_;
  bool pending_ = false;
  double ratio_ = 1;
};

}  // namespace

std::unique_ptr<Follower> MakeStyleFollower(QWidget& w) {
  const unsigned part = PartOf(w);
  std::vector<StyleFollower::Part> widgets;
  if (part && TakesStyle(w)) widgets.push_back({&w, part});
  // A scroll area's bars are Qt's parts of it, which a style set on it does not reach.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(&w)) {
    for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
      if (bar && TakesStyle(*bar)) widgets.push_back({bar, kScrollBarPart});
    }
  }
  if (widgets.empty()) return nullptr;
  AdoptedStyle* style = AdoptedStyle::Over(*QApplication::style());
  if (!style) return nullptr;
  return std::make_unique<StyleFollower>(*style, widgets);
}

}  // namespace morvane::qt
