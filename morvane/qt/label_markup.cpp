/*
 * Recognises rich text labels and rescales the font sizes written in their markup. The test and
 * the rewrite share one pattern, so they agree on what counts as a size.
 */
#include "morvane/qt/label_markup.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace morvane::qt {
namespace {

const QRegularExpression& FontSizes() {
  static const QRegularExpression sizes(R"((font-size\s*:\s*)([0-9]*\.?[0-9]+)(\s*)(pt|px)\b)",
                                        QRegularExpression::CaseInsensitiveOption);
  return sizes;
}

}  // namespace

bool ShowsRichText(const QLabel& l) {
  return l.textFormat() == Qt::RichText ||
         (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(l.text()));
}

bool HasFontSizes(const QString& markup) {
  return FontSizes().match(markup).hasMatch();
}

QString WithFontSizesScaled(const QString& markup, double ratio) {
  QString out;
  qsizetype at = 0;
  for (QRegularExpressionMatchIterator it = FontSizes().globalMatch(markup); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    // Copies everything since the last number, up to the digits; the unit follows with the next
    // piece. At ratio 1.5, `font-size:11pt` becomes `font-size:16.5pt`.
    out += QStringView(markup).mid(at, m.capturedStart(2) - at);
    const double size = m.captured(2).toDouble() * ratio;
    const bool pixels = m.captured(4).compare(u"px", Qt::CaseInsensitive) == 0;
    out += pixels ? QString::number(std::max(1L, std::lround(size)))
                  : QString::number(std::round(size * 100) / 100, 'g', 8);
    at = m.capturedEnd(2);
  }
  // The tail after the last size, or the whole markup when there was none.
  out += QStringView(markup).mid(at);
  return out;
}

}  // namespace morvane::qt
