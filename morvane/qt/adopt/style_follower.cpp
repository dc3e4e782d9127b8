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

namespace morvane::qt {
namespace {

// Whether the metrics of `w` may be the adopted style's: it uses the application's style, not one
// of its own nor one that a style sheet puts above it, which may size its indicators itself.
bool TakesStyle(const QWidget& w) {
  return !w.testAttribute(Qt::WA_SetStyle) && w.style() == QApplication::style() &&
         !w.style()->inherits("QStyleSheetStyle");
}

// The widgets keep the application's style until a pass gives them other metrics, and have it
// back at a ratio of 1, so that a window at its design size is as it was.
class StyleFollower final : public Follower {
 public:
  StyleFollower(AdoptedStyle& style, std::vector<QWidget*> widgets) : style_(&style) {
    for (QWidget* w : widgets) widgets_.emplace_back(w);
  }

  // Before the font: the widget's size hint with its new font has the new metrics too.
  void BeforeGeometry(QWidget&, const FollowRatios& r) override {
    if (!style_ || !(r.font > 0) || !std::isfinite(r.font) || r.font == ratio_) return;
    ratio_ = r.font;
    for (const QPointer<QWidget>& w : widgets_) {
      if (!w) continue;
      style_->set_ratio(*w, ratio_);
      QStyle* want = ratio_ == 1 ? nullptr : style_.data();
      if (ratio_ == 1 ? w->style() == style_.data() : w->style() != style_.data()) {
        w->setStyle(want);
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

  // Only the widget's own metrics (a scroll bar of it draws no text of it).
  const QStyle* StyleAt(const QWidget& w, double font) override {
    if (!style_ || widgets_.empty() || widgets_.front().data() != &w) return nullptr;
    if (!(font > 0) || !std::isfinite(font)) font = ratio_;
    style_->set_ratio(w, font);
    return style_.data();
  }
  void Measured(const QWidget& w) override {
    if (style_ && !widgets_.empty() && widgets_.front().data() == &w) style_->set_ratio(w, ratio_);
  }

 private:
  QPointer<AdoptedStyle> style_;
  std::vector<QPointer<QWidget>> widgets_;
  double ratio_ = 1;
};

}  // namespace

std::unique_ptr<Follower> MakeStyleFollower(QWidget& w) {
  const bool indicators =
      qobject_cast<QCheckBox*>(&w) || qobject_cast<QRadioButton*>(&w) ||
      qobject_cast<QComboBox*>(&w) || qobject_cast<QAbstractSpinBox*>(&w) ||
      qobject_cast<QSlider*>(&w) || qobject_cast<QScrollBar*>(&w) ||
      (qobject_cast<QGroupBox*>(&w) && static_cast<QGroupBox&>(w).isCheckable()) ||
      (qobject_cast<QToolButton*>(&w) && static_cast<QToolButton&>(w).menu());
  std::vector<QWidget*> widgets;
  if (indicators && TakesStyle(w)) widgets.push_back(&w);
  // A scroll area's bars are Qt's parts of it, which a style set on it does not reach.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(&w)) {
    for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
      if (bar && TakesStyle(*bar)) widgets.push_back(bar);
    }
  }
  if (widgets.empty()) return nullptr;
  AdoptedStyle* style = AdoptedStyle::Over(*QApplication::style());
  if (!style) return nullptr;
  return std::make_unique<StyleFollower>(*style, std::move(widgets));
}

}  // namespace morvane::qt
