#include <QLabel>
#include <cmath>

#include "morvane/qt/adopt/follower_kinds.h"
#include "morvane/qt/label_markup.h"

namespace morvane::qt {
namespace {

// The sizes that a label's rich text gives its own spans, which the label's font does not reach:
// they follow the label's font. The program's text is the record; a text the program sets later
// is the record from then on.
class RichTextFollower final : public Follower {
 public:
  explicit RichTextFollower(const QString& text) : record_(text), put_(text) {}

  void AfterGeometry(QWidget& w, const FollowRatios& r) override {
    auto& label = static_cast<QLabel&>(w);
    if (const QString current = label.text(); current != put_) {
      record_ = current;
      put_ = current;
      ratio_ = 1;
    }
    if (!(r.font > 0) || !std::isfinite(r.font) || r.font == ratio_) return;
    ratio_ = r.font;
    const QString scaled = ratio_ == 1 ? record_ : WithFontSizesScaled(record_, ratio_);
    if (scaled == put_) return;
    label.setText(scaled);
    put_ = scaled;
  }

 private:
  QString record_;
  QString put_;  // the text the label has from us, or had when it became the record
  double ratio_ = 1;
};

}  // namespace

std::unique_ptr<Follower> MakeRichTextFollower(QWidget& w) {
  auto* label = qobject_cast<QLabel*>(&w);
  if (!label || !ShowsRichText(*label) || !HasFontSizes(label->text())) return nullptr;
  return std::make_unique<RichTextFollower>(label->text());
}

}  // namespace morvane::qt
