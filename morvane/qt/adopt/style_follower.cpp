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
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <cmath>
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

// Whether the metrics of `part` of `w` may be the adopted style's: it uses the application's
// style, not one of its own, nor one given to a widget it lies in, which a style sheet over it
// would draw through; and no style sheet over it sizes that part. A sheet that sets only colours,
// fonts or paddings draws the part through the style under it, which is then the adopted one.
bool TakesStyle(const QWidget& w, unsigned part) {
  if (w.testAttribute(Qt::WA_SetStyle)) return false;
  if (!w.style()->inherits("QStyleSheetStyle")) return w.style() == QApplication::style();
  for (const QWidget* at = w.parentWidget(); at; at = at->parentWidget()) {
    if (at->testAttribute(Qt::WA_SetStyle)) return false;
  }
  return (SheetSizedParts(w) & part) == 0;
}

// The widgets keep the application's style until a pass gives them other metrics, and have it
// back at a ratio of 1, so that a window at its design size is as it was.
class StyleFollower final : public Follower {
 public:
  StyleFollower(AdoptedStyle& style, std::vector<QWidget*> widgets) : style_(&style) {
    for (QWidget* w : widgets) widgets_.push_back({w, false});
  }

  // Before the font: the widget's size hint with its new font has the new metrics too.
  void BeforeGeometry(QWidget&, const FollowRatios& r) override {
    if (!style_ || !(r.font > 0) || !std::isfinite(r.font) || r.font == ratio_) return;
    ratio_ = r.font;
    for (auto& [w, given] : widgets_) {
      if (!w) continue;
      style_->set_ratio(*w, ratio_);
      // Under a style sheet the widget's style is the sheet's, over the one it is given.
      if (const bool want = ratio_ != 1; want != given) {
        // Unless the program has given it a style of its own meanwhile.
        if (want || w->style() == style_.data() || w->style()->inherits("QStyleSheetStyle")) {
          w->setStyle(want ? style_.data() : nullptr);
        }
        given = want;
      } else {
        // As for a new style: what a widget keeps of its style's metrics (a check box's size
        // hint, say) is measured again.
        QEvent changed(QEvent::StyleChange);
        QCoreApplication::sendEvent(w, &changed);
      }
      w->updateGeometry();
      w->update();
    }
  }

  // Only the widget's own metrics (a scroll bar of it draws no text of it). Under a style sheet,
  // the sheet's style draws the widget over the adopted one once it is given, and is asked so
  // that the sheet's own sizes count; until then it draws over the application's style, and the
  // widget is measured as it is.
  const QStyle* StyleAt(const QWidget& w, double font) override {
    if (!style_ || widgets_.empty() || widgets_.front().widget.data() != &w) return nullptr;
    const bool sheet = w.style()->inherits("QStyleSheetStyle");
    if (sheet && !widgets_.front().given) return nullptr;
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
  QPointer<AdoptedStyle> style_;
  struct Adopted {
    QPointer<QWidget> widget;
    bool given;  // whether it has the adopted style
  };
  std::vector<Adopted> widgets_;
  double ratio_ = 1;
};

}  // namespace

std::unique_ptr<Follower> MakeStyleFollower(QWidget& w) {
  const unsigned part = PartOf(w);
  std::vector<QWidget*> widgets;
  if (part && TakesStyle(w, part)) widgets.push_back(&w);
  // A scroll area's bars are Qt's parts of it, which a style set on it does not reach.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(&w)) {
    for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
      if (bar && TakesStyle(*bar, kScrollBarPart)) widgets.push_back(bar);
    }
  }
  if (widgets.empty()) return nullptr;
  AdoptedStyle* style = AdoptedStyle::Over(*QApplication::style());
  if (!style) return nullptr;
  return std::make_unique<StyleFollower>(*style, std::move(widgets));
}

}  // namespace morvane::qt
