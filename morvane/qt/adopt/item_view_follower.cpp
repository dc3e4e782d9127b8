#include <QListView>
#include <QTreeView>

#include "morvane/qt/adopt/follower_kinds.h"
#include "morvane/qt/adopt/scaled_length.h"

namespace morvane::qt {
namespace {

// A tree's indentation is a width: the step of each level, by the x ratio. Like a spacing it is
// the style's when the program set none, and it is recorded as the tree had it.
class IndentationFollower final : public Follower {
 public:
  explicit IndentationFollower(int indentation) : indentation_(indentation) {}

  void AfterGeometry(QWidget& w, const FollowRatios& r) override {
    if (!Usable(r) || r.x == x_) return;
    x_ = r.x;
    auto& tree = static_cast<QTreeView&>(w);
    const int want = ScaledLength(indentation_, r.x);
    if (tree.indentation() != want) tree.setIndentation(want);
  }

 private:
  const int indentation_;
  double x_ = 1;  // the ratio last put
};

// A list's grid and the spacing between its items hold its icons, which are scaled by the
// smaller box ratio: so are they, or scaled icons would overlap in a grid that did not grow.
class ListLayoutFollower final : public Follower {
 public:
  ListLayoutFollower(QSize grid, int spacing) : grid_(grid), spacing_(spacing) {}

  void AfterGeometry(QWidget& w, const FollowRatios& r) override {
    if (!Usable(r)) return;
    const double f = BothWays(r);
    if (f == f_) return;
    f_ = f;
    auto& list = static_cast<QListView&>(w);
    if (grid_.isValid()) {
      const QSize want(ScaledLength(grid_.width(), f), ScaledLength(grid_.height(), f));
      if (list.gridSize() != want) list.setGridSize(want);
    }
    const int spacing = ScaledLength(spacing_, f);
    if (list.spacing() != spacing) list.setSpacing(spacing);
  }

 private:
  const QSize grid_;
  const int spacing_;
  double f_ = 1;  // the factor last put
};

}  // namespace

std::unique_ptr<Follower> MakeItemViewFollower(QWidget& w) {
  if (auto* tree = qobject_cast<QTreeView*>(&w)) {
    if (tree->indentation() > 0) return std::make_unique<IndentationFollower>(tree->indentation());
    return nullptr;
  }
  if (auto* list = qobject_cast<QListView*>(&w)) {
    if (list->gridSize().isValid() || list->spacing() > 0) {
      return std::make_unique<ListLayoutFollower>(list->gridSize(), list->spacing());
    }
  }
  return nullptr;
}

}  // namespace morvane::qt
