#include "morvane/qt/adopt/follower_kinds.h"
#include "morvane/qt/adopt/scaled_length.h"

namespace morvane::qt {
namespace {

// Before the geometry the limits are only widened, to take in both the old box and the new;
// after it they are narrowed to the new limits. Setting a minimum above the widget's size (or a
// maximum below it) makes Qt resize the widget on the spot, so narrowing first would cost a
// resize to a size that nobody wants, and with it a layout of the widget's children.
class SizeLimitsFollower final : public Follower {
 public:
  SizeLimitsFollower(QSize min, QSize max) : min_(min), max_(max) {}

  void BeforeGeometry(QWidget& w, const FollowRatios& r) override {
    if (!Usable(r) || (r.x == x_ && r.y == y_)) return;
    const QSize min = Min(w, r), max = Max(w, r);
    Put(w, min.boundedTo(w.minimumSize()), max.expandedTo(w.maximumSize()));
  }

  void AfterGeometry(QWidget& w, const FollowRatios& r) override {
    if (!Usable(r) || (r.x == x_ && r.y == y_)) return;
    x_ = r.x;
    y_ = r.y;
    Put(w, Min(w, r), Max(w, r));
  }

 private:
  // A side that was at Qt's default at adoption (no minimum, no maximum) is not followed: it
  // keeps what it has, which a style sheet's width or height may have set since.
  QSize Min(const QWidget& w, const FollowRatios& r) const {
    return {
        min_.width() > 0 ? ScaledLength(min_.width(), r.x, Rounding::kDown) : w.minimumWidth(),
        min_.height() > 0 ? ScaledLength(min_.height(), r.y, Rounding::kDown) : w.minimumHeight()};
  }
  QSize Max(const QWidget& w, const FollowRatios& r) const {
    return {max_.width() < QWIDGETSIZE_MAX ? ScaledLength(max_.width(), r.x, Rounding::kUp)
                                           : w.maximumWidth(),
            max_.height() < QWIDGETSIZE_MAX ? ScaledLength(max_.height(), r.y, Rounding::kUp)
                                            : w.maximumHeight()};
  }
  static void Put(QWidget& w, QSize min, QSize max) {
    if (w.minimumSize() != min) w.setMinimumSize(min);
    if (w.maximumSize() != max) w.setMaximumSize(max);
  }

  const QSize min_, max_;
  double x_ = 1, y_ = 1;  // the ratios last put
};

}  // namespace

std::unique_ptr<Follower> MakeSizeLimitsFollower(QWidget& w) {
  if (w.isWindow()) return nullptr;
  const QSize min = w.minimumSize(), max = w.maximumSize();
  if (min.isNull() && max.width() >= QWIDGETSIZE_MAX && max.height() >= QWIDGETSIZE_MAX) {
    return nullptr;
  }
  return std::make_unique<SizeLimitsFollower>(min, max);
}

}  // namespace morvane::qt
