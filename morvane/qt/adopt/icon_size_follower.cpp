#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QListView>
#include <QPointer>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <iterator>
#include <vector>

#include "morvane/qt/adopt/follower_kinds.h"
#include "morvane/qt/adopt/scaled_length.h"

namespace morvane::qt {
namespace {

// What an icon's size is scaled by. Beside a text (a button's, a tab's, a tool's, a combo box's
// item) it keeps its proportion to that text, which grows with the font; an item view's icons
// stand in rows and cells that its box holds, so they keep their shape within the box.
enum class IconRatio { kFont, kBox };

double FactorOf(IconRatio by, const FollowRatios& r) {
  return by == IconRatio::kFont ? r.font : BothWays(r);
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

// The size icons are drawn at for a recorded size: itself, but for an item view without one of
// its own.
template <class W>
QSize Drawn(const W&, QSize recorded) {
  return recorded;
}
QSize Drawn(const QAbstractItemView& view, QSize recorded) {
  return recorded.isValid() ? recorded : StyleIconSize(view);
}

// The record put back at a ratio of 1.
template <class W>
void PutRecord(W& w, QSize recorded) {
  if (w.iconSize() != recorded) w.setIconSize(recorded);
}
// A tool bar that the program left without a size of its own takes its main window's, and
// follows it when the program sets another: it is given none again when that is the record.
void PutRecord(QToolBar& bar, QSize recorded) {
  if (bar.iconSize() == recorded) return;
  bar.setIconSize(QSize());
  if (bar.iconSize() != recorded) bar.setIconSize(recorded);
}

// Every class that has an icon size names it iconSize and setIconSize, without a common base.
// A size that the widget's style gives, where the program set none (a button's PM_ButtonIconSize,
// a combo box's PM_SmallIconSize), is recorded as the size it is and scales like a size the
// program set.
template <class W>
class IconSizeFollower final : public Follower {
 public:
  IconSizeFollower(const W& w, IconRatio by)
      : by_(by), recorded_(w.iconSize()), shown_(recorded_) {}

  void AfterGeometry(QWidget& w, const FollowRatios& r) override {
    if (Usable(r)) Follow(static_cast<W&>(w), r);
  }

  void Follow(W& widget, const FollowRatios& r) {
    // A size the program has set since the last pass is written for the design, as the first
    // was: it is the record from now on, shown as it was set until it is scaled here.
    if (const QSize now = widget.iconSize(); now != shown_) {
      recorded_ = now;
      f_ = 1;
    }
    const double f = FactorOf(by_, r);
    if (f != f_) {
      f_ = f;
      if (f == 1) {
        PutRecord(widget, recorded_);
      } else {
        const QSize drawn = Drawn(widget, recorded_);
        const QSize size(ScaledLength(drawn.width(), f), ScaledLength(drawn.height(), f));
        if (widget.iconSize() != size) widget.setIconSize(size);
      }
    }
    shown_ = widget.iconSize();
  }

 private:
  IconRatio by_;
  QSize recorded_;  // what the widget said: for an item view, no size at all leaves it to its style
  QSize shown_;     // what it had after the last pass
  double f_ = 1;    // the factor last put
};

template <class W>
std::unique_ptr<Follower> Make(const W& w, IconRatio by = IconRatio::kFont) {
  return std::make_unique<IconSizeFollower<W>>(w, by);
}

// The buttons of a button box are its own parts, made by it (a standard button with its style's
// icon, when the style shows icons on such buttons) and made again when its standard buttons
// change: each is followed from the size it first had with the box, at the box's font ratio, as
// the box's font is theirs.
class ButtonBoxIconFollower final : public Follower {
 public:
  void AfterGeometry(QWidget& w, const FollowRatios& r) override {
    if (!Usable(r)) return;
    const QList<QAbstractButton*> now = static_cast<QDialogButtonBox&>(w).buttons();
    std::erase_if(buttons_, [&](const Button& b) { return !b.button || !now.contains(b.button); });
    for (QAbstractButton* button : now) {
      auto it = std::find_if(buttons_.begin(), buttons_.end(),
                             [&](const Button& b) { return b.button == button; });
      if (it == buttons_.end()) {
        buttons_.push_back({button, IconSizeFollower<QAbstractButton>(*button, IconRatio::kFont)});
        it = std::prev(buttons_.end());
      }
      it->follower.Follow(*button, r);
    }
  }

 private:
  struct Button {
    QPointer<QAbstractButton> button;
    IconSizeFollower<QAbstractButton> follower;
  };
  std::vector<Button> buttons_;
};

bool AnyTabIcon(const QTabBar& bar) {
  for (int i = 0; i < bar.count(); ++i) {
    if (!bar.tabIcon(i).isNull()) return true;
  }
  return false;
}

bool SizesIcons(const QString& sheet) {
  return sheet.contains(u"icon-size", Qt::CaseInsensitive) ||
         sheet.contains(u"qproperty-iconSize", Qt::CaseInsensitive);
}

// Whether a style sheet, the widget's own or one above it, may size its icons: its lengths
// follow with the sheet, and the sheet has the last word on them when Qt polishes the widget.
bool SheetSizesIcons(const QWidget& w) {
  for (const QWidget* at = &w; at; at = at->isWindow() ? nullptr : at->parentWidget()) {
    if (!at->styleSheet().isEmpty() && SizesIcons(at->styleSheet())) return true;
  }
  return qApp && SizesIcons(qApp->styleSheet());
}

std::unique_ptr<Follower> MakeFor(QWidget& w) {
  if (auto* button = qobject_cast<QAbstractButton*>(&w)) {
    // A tool bar sets the icon size of its own buttons when its own changes.
    if (qobject_cast<QToolButton*>(button) && qobject_cast<QToolBar*>(button->parentWidget())) {
      return nullptr;
    }
    return button->icon().isNull() ? nullptr : Make(*button);
  }
  if (auto* view = qobject_cast<QAbstractItemView*>(&w)) {
    // Whether its items have icons is its model's to say, now or later: every view follows.
    return Make(*view, IconRatio::kBox);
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
  if (qobject_cast<QDialogButtonBox*>(&w)) return std::make_unique<ButtonBoxIconFollower>();
  return nullptr;
}

}  // namespace

std::unique_ptr<Follower> MakeIconSizeFollower(QWidget& w) {
  std::unique_ptr<Follower> f = MakeFor(w);
  if (f && SheetSizesIcons(w)) return nullptr;
  return f;
}

}  // namespace morvane::qt
