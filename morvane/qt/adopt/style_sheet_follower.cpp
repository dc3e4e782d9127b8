#include "morvane/qt/adopt/follower_kinds.h"
#include "morvane/qt/adopt/scaled_length.h"
#include "morvane/qt/adopt/style_sheet_lengths.h"

namespace morvane::qt {
namespace {

class StyleSheetFollower final : public Follower {
 public:
  explicit StyleSheetFollower(const QString& sheet) : lengths_(sheet), put_(sheet) {}

  // The paddings, borders and margins of the pass being decided, which the sheet scales by the
  // box ratios: the pass itself then has nothing to write but for a length that follows the font.
  void BeforeMeasure(QWidget& w, const FollowRatios& r) override { BeforeGeometry(w, r); }

  // The sheet as recorded, and back to the one put. Only when the fit rule judges the text at the
  // design anew (its first measure, a new text): putting a sheet has Qt polish the widget again.
  void AtDesign(QWidget& w, bool on) override {
    if (put_ == lengths_.sheet() || w.styleSheet() != (on ? put_ : lengths_.sheet())) return;
    w.setStyleSheet(on ? lengths_.sheet() : put_);
  }

  // Before the geometry: the sheet's widths and heights become the widget's minimum and maximum
  // sizes when Qt puts the sheet on it, and they must allow the new box.
  void BeforeGeometry(QWidget& w, const FollowRatios& r) override {
    if (!Usable(r) || Same(r, ratios_)) return;
    ratios_ = r;
    // A program that puts a sheet of its own on the widget (to mark a field in error, say)
    // writes it for the design, as it wrote the first: that sheet is the record from the first
    // pass with new ratios on, and until then shows as the program wrote it.
    if (const QString current = w.styleSheet(); current != put_) {
      lengths_ = StyleSheetLengths(current);
      put_ = current;
      used_ = {};
    }
    const FollowRatios used = Used(r);
    if (Same(used, used_)) return;
    used_ = used;
    lengths_.Scaled(used, scaled_);
    // Putting a sheet has Qt parse it and polish the widget and all of its children again.
    if (scaled_ != put_) {
      w.setStyleSheet(scaled_);
      put_ = scaled_;
    }
  }

 private:
  // The ratios with those that no length of the sheet follows left at 1, so that a change of
  // ratios that the sheet does not follow (the height, for a sheet of widths only) costs no
  // rewriting.
  FollowRatios Used(const FollowRatios& r) const {
    using Axis = StyleSheetLengths::Axis;
    const bool both = lengths_.Uses(Axis::kBoth);
    FollowRatios used{1, 1, 1};
    if (both || lengths_.Uses(Axis::kX)) used.x = r.x;
    if (both || lengths_.Uses(Axis::kY)) used.y = r.y;
    if (lengths_.Uses(Axis::kFont)) used.font = r.font;
    return used;
  }

  static bool Same(const FollowRatios& a, const FollowRatios& b) {
    return a.x == b.x && a.y == b.y && a.font == b.font;
  }

  StyleSheetLengths lengths_;
  QString put_;          // the sheet that the widget has from us, or had at adoption
  QString scaled_;       // the storage that the next sheet is written in
  FollowRatios ratios_;  // the ratios of the last pass
  FollowRatios used_;    // what of them the sheet was last scaled by, as Used gives it
};

}  // namespace

std::unique_ptr<Follower> MakeStyleSheetFollower(QWidget& w) {
  const QString sheet = w.styleSheet();
  if (sheet.isEmpty() || StyleSheetLengths(sheet).lengths().empty()) return nullptr;
  return std::make_unique<StyleSheetFollower>(sheet);
}

}  // namespace morvane::qt
