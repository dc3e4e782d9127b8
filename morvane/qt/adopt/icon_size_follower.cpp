#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QListView>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include "morvane/qt/adopt/follower_kinds.h"
#include "morvane/qt/adopt/scaled_length.h"

namespace morvane::qt {
namespace {

// Every class that has an icon size names it iconSize and setIconSize, without a common base.
// The icon is scaled by the smaller of the box's ratios, as Qt draws an icon whole inside its
// size: it keeps its shape and fits the box however the box was stretched.
template <class W>
class IconSizeFollower final : public Follower {
 public:
  // `drawn` is the size the icons are drawn at, `recorded` what the widget said: the same, or
  // no size at all for an item view that leaves it to its style, which it gets back at ratio 1.
  IconSizeFollower(QSize recorded, QSize drawn) : recorded_(recorded), drawn_(drawn) {}

  void AfterGeometry(QWidget& w, const FollowRatios& r) override {
    if (!Usable(r)) return;
    const double f = BothWays(r);
    if (f == f_) return;
    f_ = f;
    Put(w, SizeAt(f));
  }
  // An icon beside a text takes room from it: the text is measured with the icon of the pass
  // asked about, and its room at the design with the icon of the design.
  void BeforeMeasure(QWidget& w, const FollowRatios& r) override { AfterGeometry(w, r); }
  void AtDesign(QWidget& w, bool on) override {
    if (f_ != 1) Put(w, on ? recorded_ : SizeAt(f_));
  }

 private:
  QSize SizeAt(double f) const {
    return f == 1 ? recorded_
                  : QSize(ScaledLength(drawn_.width(), f), ScaledLength(drawn_.height(), f));
  }
  static void Put(QWidget& w, QSize size) {
    W& widget = static_cast<W&>(w);
    if (widget.iconSize() != size) widget.setIconSize(size);
  }

  const QSize recorded_, drawn_;
  double f_ = 1;  // the factor last put
};

template <class W>
std::unique_ptr<Follower> Make(const W& w, QSize drawn) {
  return std::make_unique<IconSizeFollower<W>>(w.iconSize(), drawn);
}
template <class W>
std::unique_ptr<Follower> Make(const W& w) {
  return Make(w, w.iconSize());
}

// The size an item view that has none of its own draws its icons at, which is its style's.
QSize StyleIconSize(const QAbstractItemView& view) {
  QStyle::PixelMetric metric = QStyle::PM_SmallIconSize;
  if (auto* list = qobject_cast<const QListView*>(&view)) {
    metric = list->viewMode() == QListView::IconMode ? QStyle::PM_IconViewIconSize
                                                     : QStyle::PM_ListViewIconSize;
  }
  const int side = view.style()->pixelMetric(metric, nullptr, &view);
  return {side, side};
}

bool AnyTabIcon(const QTabBar& bar) {
  for (int i = 0; i < bar.count(); ++i) {
    if (!bar.tabIcon(i).isNull()) return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<Follower> MakeIconSizeFollower(QWidget& w) {
  if (auto* button = qobject_cast<QAbstractButton*>(&w)) {
    // A tool bar sets the icon size of its own buttons when its own changes.
    if (qobject_cast<QToolButton*>(button) && qobject_cast<QToolBar*>(button->parentWidget())) {
      return nullptr;
    }
    return button->icon().isNull() ? nullptr : Make(*button);
  }
  if (auto* view = qobject_cast<QAbstractItemView*>(&w)) {
    // Whether its items have icons is its model's to say, now or later: every view follows.
    return view->iconSize().isValid() ? Make(*view) : Make(*view, StyleIconSize(*view));
  }
  if (auto* tabs = qobject_cast<QTabWidget*>(&w)) {
    return AnyTabIcon(*tabs->tabBar()) ? Make(*tabs) : nullptr;
  }
  if (auto* bar = qobject_cast<QTabBar*>(&w)) {
    // A tab widget's own bar follows the tab widget.
    if (qobject_cast<QTabWidget*>(bar->parentWidget())) return nullptr;
    return AnyTabIcon(*bar) ? Make(*bar) : nullptr;
  }
  if (auto* tools = qobject_cast<QToolBar*>(&w)) return Make(*tools);
  if (auto* combo = qobject_cast<QComboBox*>(&w)) {
    for (int i = 0; i < combo->count(); ++i) {
      if (!combo->itemIcon(i).isNull()) return Make(*combo);
    }
    return nullptr;
  }
  return nullptr;
}

}  // namespace morvane::qt
