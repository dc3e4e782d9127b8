// The lengths in a Qt style sheet, found once, and the sheet written again with them scaled.
//
//   StyleSheetLengths lengths(QStringLiteral("QPushButton { padding: 2px 6px; font-size: 9pt }"));
//   QString out;
//   lengths.Scaled({.x = 2, .y = 1.5, .font = 2}, out);
//   // "QPushButton { padding: 3px 12px; font-size: 18pt }"
//
// A length is a number with the unit px or pt (any letter case) in a declaration's value; what
// it is scaled by comes from the property it sets: a length across (a left or right margin,
// padding or border, a width) by the x ratio, one up and down by the y ratio, a font's size by
// the font ratio, and a length that runs both ways (a border or padding of all four sides, a
// corner's radius, an icon size, any property not known to run one way) by the smaller of the
// box ratios. em and ex follow the font by themselves; numbers without a unit, percentages and
// everything in selectors, comments, strings, url() and functions such as qlineargradient() are
// left alone. Everything that is not a scaled length is written back byte for byte, and so is a
// length whose value the ratios do not change, so that ratios of 1 give back the sheet as it was.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "morvane/qt/adopt/follower.h"

namespace morvane::qt {

class StyleSheetLengths {
 public:
  enum class Axis : uint8_t { kX, kY, kBoth, kFont };

  struct Length {
    qsizetype begin, end;  // the number in the sheet, sign included, unit excluded
    double value;
    bool points;  // pt, else px
    Axis axis;
    // A minimum's length is rounded down and a maximum's up, so that the box that the widget was
    // designed with, scaled, still lies within the limits that the sheet gives it.
    int8_t rounding;  // -1 down, 0 nearest, 1 up
  };

  StyleSheetLengths() = default;
  explicit StyleSheetLengths(const QString& sheet);

  const QString& sheet() const { return sheet_; }
  const std::vector<Length>& lengths() const { return lengths_; }
  // Whether a length follows ratio `axis`.
  bool Uses(Axis axis) const { return (axes_ & (1u << static_cast<unsigned>(axis))) != 0; }

  // The sheet with every length scaled, into `out` (its storage is reused where it can be).
  // Px lengths are written as whole pixels, as Qt draws them; pt lengths with up to two decimals.
  // A length that was not 0 stays at least 1 of its unit.
  void Scaled(const FollowRatios& r, QString& out) const;

 private:
  QString sheet_;
  std::vector<Length> lengths_;
  unsigned axes_ = 0;
};

}  // namespace morvane::qt
