#include <QHeaderView>
#include <QPointer>
#include <QTableView>
#include <QTreeView>
#include <algorithm>
#include <optional>
#include <vector>

#include "morvane/qt/adopt/follower_kinds.h"
#include "morvane/qt/adopt/scaled_length.h"

namespace morvane::qt {
namespace {

// One header: its minimum and default section sizes, and each section that has a size other
// than the default, by the ratio of the header's direction.
//
// Sections are the one thing here that a user sizes by hand: a column dragged wider, a row a
// program fitted to its text, rows that a new model brought in at the default size. A section
// whose size is not the one this follower last gave it was sized by someone else, at the last
// ratio: that size, divided by the ratio, is its design size from then on, so the user's column
// keeps its share of the table as the window grows. Only a change made by someone else is taken
// back into the record, never a size this follower rounded.
class HeaderRecord {
 public:
  explicit HeaderRecord(QHeaderView& h)
      : header_(&h),
        min_(h.minimumSectionSize()),
        default_(h.defaultSectionSize()),
        min_put_(min_),
        default_put_(default_) {
    const int last = LastFollowed(h);
    for (int i = 0; i < h.count(); ++i) {
      if (Follows(h, i, last) && h.sectionSize(i) != default_) {
        sections_.push_back({i, static_cast<double>(h.sectionSize(i)), h.sectionSize(i)});
      }
    }
  }

  QHeaderView* header() const { return header_; }

  void Put(double ratio, double last_ratio) {
    QHeaderView& h = *header_;
    const int last = LastFollowed(h);
    if (last_ratio > 0) TakeChanges(h, last, last_ratio);
    // The minimum first: Qt clamps the default and every section to it. It only goes down with
    // the ratio, to let the sections shrink with the view: raised, it would widen the sections
    // that the header sizes to their contents beyond their contents. Setting the default sizes
    // every section anew, so the sections of their own size come after it.
    const int max = h.maximumSectionSize();
    const int min = std::min({ScaledLength(min_, ratio), min_, max});
    if (h.minimumSectionSize() != min) h.setMinimumSectionSize(min);
    min_put_ = h.minimumSectionSize();
    const int def = std::clamp(ScaledLength(default_, ratio), min_put_, max);
    // Qt sizes the sections that it stretches or fits to their contents again itself.
    if (h.defaultSectionSize() != def) h.setDefaultSectionSize(def);
    default_put_ = h.defaultSectionSize();
    for (Section& s : sections_) {
      if (!Follows(h, s.logical, last)) continue;
      const int size = std::clamp(ScaledLength(s.design, ratio), min_put_, max);
      if (h.sectionSize(s.logical) != size) h.resizeSection(s.logical, size);
      s.put = h.sectionSize(s.logical);
    }
  }

 private:
  struct Section {
    int logical;
    double design;
    int put;  // the size this follower last gave it
  };

  // The last visible section when the header stretches it to its end: the header's to size.
  static int LastFollowed(const QHeaderView& h) {
    if (!h.stretchLastSection()) return -1;
    for (int v = h.count() - 1; v >= 0; --v) {
      const int logical = h.logicalIndex(v);
      if (!h.isSectionHidden(logical)) return logical;
    }
    return -1;
  }
  // A section sized to its contents or stretched is sized by the header; a hidden one has no
  // size to follow.
  static bool Follows(const QHeaderView& h, int logical, int stretched_last) {
    if (logical >= h.count() || logical == stretched_last || h.isSectionHidden(logical)) {
      return false;
    }
    const QHeaderView::ResizeMode mode = h.sectionResizeMode(logical);
    return mode == QHeaderView::Interactive || mode == QHeaderView::Fixed;
  }

  void TakeChanges(const QHeaderView& h, int last, double last_ratio) {
    size_t next = 0;  // sections_ is in logical order
    size_t added = 0;
    for (int i = 0; i < h.count(); ++i) {
      while (next < sections_.size() && sections_[next].logical < i) ++next;
      Section* own =
          next < sections_.size() && sections_[next].logical == i ? &sections_[next] : nullptr;
      if (!Follows(h, i, last)) continue;
      const int size = h.sectionSize(i);
      if (size == (own ? own->put : default_put_)) continue;
      if (own) {
        own->design = size / last_ratio;
        own->put = size;
      } else {
        sections_.push_back({i, size / last_ratio, size});
        ++added;
      }
    }
    if (added > 0) {
      std::sort(sections_.begin(), sections_.end(),
                [](const Section& a, const Section& b) { return a.logical < b.logical; });
    }
  }

  QPointer<QHeaderView> header_;
  const int min_, default_;
  int min_put_, default_put_;
  std::vector<Section> sections_;
};

class HeaderFollower final : public Follower {
 public:
  HeaderFollower(QHeaderView* across, QHeaderView* down) {
    if (across) across_.emplace(*across);
    if (down) down_.emplace(*down);
  }

  // After the geometry, so that a stretched last section has the view's new width to fill.
  void AfterGeometry(QWidget& w, const FollowRatios& r) override {
    if (!Usable(r) || (r.x == x_ && r.y == y_)) return;
    QHeaderView *across = nullptr, *down = nullptr;
    if (auto* table = qobject_cast<QTableView*>(&w)) {
      across = table->horizontalHeader();
      down = table->verticalHeader();
    } else if (auto* tree = qobject_cast<QTreeView*>(&w)) {
      across = tree->header();
    }
    // A header that the program has replaced since adoption is not the one recorded.
    if (across_ && across_->header() && across_->header() == across && r.x != x_) {
      across_->Put(r.x, x_);
    }
    if (down_ && down_->header() && down_->header() == down && r.y != y_) down_->Put(r.y, y_);
    x_ = r.x;
    y_ = r.y;
  }

 private:
  std::optional<HeaderRecord> across_, down_;
  double x_ = 1, y_ = 1;  // the ratios last put
};

}  // namespace

std::unique_ptr<Follower> MakeHeaderFollower(QWidget& w) {
  if (auto* table = qobject_cast<QTableView*>(&w)) {
    return std::make_unique<HeaderFollower>(table->horizontalHeader(), table->verticalHeader());
  }
  if (auto* tree = qobject_cast<QTreeView*>(&w)) {
    return std::make_unique<HeaderFollower>(tree->header(), nullptr);
  }
  return nullptr;
}

}  // namespace morvane::qt
