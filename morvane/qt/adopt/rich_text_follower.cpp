#include <QLabel>
#include <QRegularExpression>
#include <cmath>

#include "morvane/qt/adopt/follower_kinds.h"

namespace morvane::qt {
namespace {

// A font size in a label's markup, in points or pixels: `font-size:11pt` in a style attribute.
const QRegularExpression& FontSizes() {
  static const QRegularExpression sizes(R"((font-size\s*:\s*)([0-9]*\.?[0-9]+)(\s*)(pt|px)\b)",
                                        QRegularExpression::CaseInsensitiveOption);
  return sizes;
}

bool IsRich(const QLabel& l) {
  return l.textFormat() == Qt::RichText ||
         (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(l.text()));
}

// The font sizes of `markup` times `ratio`: points to two decimals, pixels whole and at least 1.
QString Scaled(const QString& markup, double ratio) {
  QString out;
  qsizetype at = 0;
  for (QRegularExpressionMatchIterator it = FontSizes().globalMatch(markup); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out += QStringView(markup).mid(at, m.capturedStart(2) - at);
    const double size = m.captured(2).toDouble() * ratio;
    const bool pixels = m.captured(4).compare(u"px", Qt::CaseInsensitive) == 0;
    out += pixels ? QString::number(std::max(1L, std::lround(size)))
                  : QString::number(std::round(size * 100) / 100, 'g', 8);
    at = m.capturedEnd(2);
  }
  out += QStringView(markup).mid(at);
  return out;
}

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
    const QString scaled = ratio_ == 1 ? record_ : Scaled(record_, ratio_);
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
  if (!label || !IsRich(*label) || !FontSizes().match(label->text()).hasMatch()) return nullptr;
  return std::make_unique<RichTextFollower>(label->text());
}

}  // namespace morvane::qt
