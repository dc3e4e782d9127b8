#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QPointer>
#include <QStyle>
#include <vector>

#include "morvane/qt/adopt/follower_kinds.h"
#include "morvane/qt/adopt/scaled_length.h"

namespace morvane::qt {
namespace {

// The spacing that a layout of each class has, and what it runs along.
enum class Spacing : uint8_t {
  kAcross,   // a row of a box layout: one spacing, by the x ratio
  kDown,     // a column of a box layout: one spacing, by the y ratio
  kTwoWays,  // a grid or a form: a horizontal spacing by x and a vertical one by y
};

struct LayoutRecord {
  QPointer<QLayout> layout;
  Spacing kind;
  QMargins margins;
  // What the layout spaced its items by at adoption: its own spacing, or the one it inherits
  // from the layout it is in or from its widget's style; -1 where the style spaces each pair of
  // widgets by their kinds, which is left to the style.
  int spacing, vertical_spacing;
};

// A spacer of a fixed size (addSpacing, or one drawn in Designer), which is a gap like the
// spacing. A spacer is no QObject and can be deleted with no word to anyone, so it is only
// looked up among the items that its layout has when the pass runs, never reached through the
// pointer recorded.
struct SpacerRecord {
  const QSpacerItem* spacer;
  size_t layout;  // in layouts_
  QSize size;
  QSizePolicy policy;
};

class LayoutFollower final : public Follower {
 public:
  explicit LayoutFollower(QLayout& top) { Record(top); }
  bool empty() const { return layouts_.empty(); }

  // Before the geometry, so that the layout lays its items out once, in the new box, with the
  // new margins and spacing.
  void BeforeGeometry(QWidget& /*w*/, const FollowRatios& r) override {
    if (!Usable(r) || (r.x == x_ && r.y == y_)) return;
    x_ = r.x;
    y_ = r.y;
    for (const LayoutRecord& l : layouts_) {
      if (!l.layout) continue;
      const QMargins m(ScaledLength(l.margins.left(), r.x), ScaledLength(l.margins.top(), r.y),
                       ScaledLength(l.margins.right(), r.x), ScaledLength(l.margins.bottom(), r.y));
      if (l.layout->contentsMargins() != m) l.layout->setContentsMargins(m);
      PutSpacing(*l.layout, l, r);
    }
    for (const SpacerRecord& s : spacers_) PutSpacer(s, r);
  }

 private:
  // The three layouts that a program or Designer lays widgets out with. The layouts that Qt's
  // own widgets keep inside (a tool bar's, a main window's, a stacked widget's) and a program's
  // own kinds of layout, whose spacing means what they make of it, are left to themselves.
  static bool Follows(const QLayout& layout) {
    return qobject_cast<const QBoxLayout*>(&layout) || qobject_cast<const QGridLayout*>(&layout) ||
           qobject_cast<const QFormLayout*>(&layout);
  }

  void Record(QLayout& layout) {
    if (!Follows(layout)) return;
    LayoutRecord l{&layout, Spacing::kTwoWays, layout.contentsMargins(), -1, -1};
    if (auto* box = qobject_cast<QBoxLayout*>(&layout)) {
      const bool across = box->direction() == QBoxLayout::LeftToRight ||
                          box->direction() == QBoxLayout::RightToLeft;
      l.kind = across ? Spacing::kAcross : Spacing::kDown;
      l.spacing = Effective(layout, box->spacing(), across);
    } else if (auto* grid = qobject_cast<QGridLayout*>(&layout)) {
      l.spacing = Effective(layout, grid->horizontalSpacing(), true);
      l.vertical_spacing = Effective(layout, grid->verticalSpacing(), false);
    } else if (auto* form = qobject_cast<QFormLayout*>(&layout)) {
      l.spacing = Effective(layout, form->horizontalSpacing(), true);
      l.vertical_spacing = Effective(layout, form->verticalSpacing(), false);
    }
    const size_t index = layouts_.size();
    layouts_.push_back(l);
    for (int i = 0; i < layout.count(); ++i) {
      QLayoutItem* item = layout.itemAt(i);
      if (QLayout* inner = item->layout()) {
        Record(*inner);
      } else if (const QSpacerItem* spacer = item->spacerItem()) {
        spacers_.push_back({spacer, index, spacer->sizeHint(), spacer->sizePolicy()});
      }
    }
  }

  // A layout inside a grid whose two spacings differ has no spacing to inherit and says -1; it
  // spaces its items by its style's spacing, as a layout of a widget does.
  static int Effective(const QLayout& layout, int spacing, bool across) {
    if (spacing >= 0) return spacing;
    const QWidget* widget = layout.parentWidget();
    if (!widget) return -1;
    return widget->style()->pixelMetric(
        across ? QStyle::PM_LayoutHorizontalSpacing : QStyle::PM_LayoutVerticalSpacing, nullptr,
        widget);
  }

  static void PutSpacing(QLayout& layout, const LayoutRecord& l, const FollowRatios& r) {
    const auto put = [](int now, int recorded, double ratio, auto set) {
      if (recorded < 0) return;
      const int want = ScaledLength(recorded, ratio);
      if (now != want) set(want);
    };
    switch (l.kind) {
      case Spacing::kAcross:
      case Spacing::kDown:
        put(layout.spacing(), l.spacing, l.kind == Spacing::kAcross ? r.x : r.y,
            [&](int v) { layout.setSpacing(v); });
        break;
      case Spacing::kTwoWays:
        if (auto* grid = qobject_cast<QGridLayout*>(&layout)) {
          put(grid->horizontalSpacing(), l.spacing, r.x,
              [&](int v) { grid->setHorizontalSpacing(v); });
          put(grid->verticalSpacing(), l.vertical_spacing, r.y,
              [&](int v) { grid->setVerticalSpacing(v); });
        } else if (auto* form = qobject_cast<QFormLayout*>(&layout)) {
          put(form->horizontalSpacing(), l.spacing, r.x,
              [&](int v) { form->setHorizontalSpacing(v); });
          put(form->verticalSpacing(), l.vertical_spacing, r.y,
              [&](int v) { form->setVerticalSpacing(v); });
        }
        break;
    }
  }

  void PutSpacer(const SpacerRecord& s, const FollowRatios& r) const {
    QLayout* layout = layouts_[s.layout].layout;
    if (!layout) return;
    for (int i = 0; i < layout->count(); ++i) {
      QSpacerItem* spacer = layout->itemAt(i)->spacerItem();
      if (spacer != s.spacer) continue;
      const QSize size(ScaledLength(s.size.width(), r.x), ScaledLength(s.size.height(), r.y));
      if (spacer->sizeHint() != size) {
        spacer->changeSize(size.width(), size.height(), s.policy.horizontalPolicy(),
                           s.policy.verticalPolicy());
        // A spacer tells nobody that it changed.
        layout->invalidate();
      }
      return;
    }
  }

  std::vector<LayoutRecord> layouts_;
  std::vector<SpacerRecord> spacers_;
  double x_ = 1, y_ = 1;  // the ratios last put
};

}  // namespace

std::unique_ptr<Follower> MakeLayoutFollower(QWidget& w) {
  QLayout* layout = w.layout();
  if (!layout) return nullptr;
  auto follower = std::make_unique<LayoutFollower>(*layout);
  return follower->empty() ? nullptr : std::move(follower);
}

}  // namespace morvane::qt
