// A label's rich text as the front end reads it: whether the label shows its text as markup, and
// the font sizes that the markup gives its own spans, which the label's font does not reach.
#pragma once

#include <QLabel>
#include <QString>

namespace morvane::qt {

// Whether `l` shows its text as rich text (said so, or taken to be by Qt's guess).
bool ShowsRichText(const QLabel& l);

// Whether `markup` gives a span a font size of its own (`font-size:11pt` in a style attribute).
bool HasFontSizes(const QString& markup);

// `markup` with each such font size times `ratio`: points to two decimals, pixels whole and at
// least 1.
QString WithFontSizesScaled(const QString& markup, double ratio);

}  // namespace morvane::qt
