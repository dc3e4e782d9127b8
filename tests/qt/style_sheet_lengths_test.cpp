// Lengths found in style sheets and scaled by the ratios of the direction they run in, with the
// rest of the sheet kept as it was.
#include <gtest/gtest.h>

#include "morvane/qt/adopt/style_sheet_lengths.h"

namespace morvane::qt {
namespace {

std::string Scaled(const char* sheet, FollowRatios r) {
  QString out;
  StyleSheetLengths(QString::fromUtf8(sheet)).Scaled(r, out);
  return out.toStdString();
}

TEST(StyleSheetLengthsTest, EachLengthFollowsTheRatioOfItsDirection) {
  const struct {
    const char* sheet;
    FollowRatios r;
    const char* want;
  } cases[] = {
      // Sides in the order top, right, bottom, left; fewer values stand for the sides left out.
      {"padding: 2px 6px", {2, 1.5, 1}, "padding: 3px 12px"},
      {"margin: 1px 2px 3px", {2, 3, 1}, "margin: 3px 4px 9px"},
      {"margin: 1px 2px 3px 4px", {2, 3, 1}, "margin: 3px 4px 9px 8px"},
      {"padding: 0 4px", {2, 3, 1}, "padding: 0 8px"},
      {"border-width: 1px 2px", {3, 2, 1}, "border-width: 2px 6px"},
      // One value for all sides, or no direction: the smaller ratio.
      {"border: 2px solid red", {3, 2, 1}, "border: 4px solid red"},
      {"padding: 5px; spacing: 4px", {0.5, 2, 1}, "padding: 3px; spacing: 2px"},
      {"icon-size: 16px", {2, 1.5, 3}, "icon-size: 24px"},
      {"border-left: 1px solid; border-top-width: 2px",
       {2, 3, 1},
       "border-left: 2px solid; border-top-width: 6px"},
      {"margin-right: 4px; padding-bottom: 4px",
       {2, 3, 1},
       "margin-right: 8px; padding-bottom: 12px"},
      {"width: 10px; max-height: 10px; left: 5px; top: 5px",
       {2, 3, 1},
       "width: 20px; max-height: 30px; left: 10px; top: 15px"},
      // A radius: one for both directions, or the horizontal one and then the vertical one.
      {"border-radius: 4px", {2, 3, 1}, "border-radius: 8px"},
      {"border-radius: 4px 8px", {2, 0.5, 1}, "border-radius: 8px 4px"},
      {"border-top-left-radius: 6px", {2, 3, 1}, "border-top-left-radius: 12px"},
      // Font sizes follow the font ratio, whatever the box does.
      {"font-size: 9pt", {3, 3, 1.5}, "font-size: 13.5pt"},
      {"font-size: 10pt", {1, 1, 4.0 / 3}, "font-size: 13.33pt"},
      {"font: bold 12px \"Arial\"", {2, 2, 0.5}, "font: bold 6px \"Arial\""},
      // Pixels are whole; a minimum rounds down and a maximum up, so the scaled box fits them.
      {"padding: 1.5px", {2, 2, 1}, "padding: 3px"},
      {"min-width: 75px; max-height: 25px", {0.5, 0.5, 1}, "min-width: 37px; max-height: 13px"},
      {"margin-left: -3px", {2, 1, 1}, "margin-left: -6px"},
      // A length that was not 0 keeps one unit.
      {"border: 1px solid; font-size: 8pt", {0.2, 0.2, 0.05}, "border: 1px solid; font-size: 1pt"},
      // Any letter case; several blocks; a sheet of declarations only.
      {"PADDING: 2PX", {2, 2, 1}, "PADDING: 4PX"},
      {"QLabel { padding: 2px } QPushButton:hover { margin: 4px; }",
       {2, 2, 1},
       "QLabel { padding: 4px } QPushButton:hover { margin: 8px; }"},
      {"color: red; padding: 3px", {2, 2, 1}, "color: red; padding: 6px"},
      // Left alone: em, percentages, numbers without a unit, selectors, strings, comments,
      // url() and the arguments of functions.
      {"padding: 1em 10%; border-image: url(a.png) 4 4 4 4",
       {2, 2, 2},
       "padding: 1em 10%; border-image: url(a.png) 4 4 4 4"},
      {"QPushButton[text=\"12px\"] /* 3px */ { background: url(:/i/12px.png); padding: 5px }",
       {2, 2, 1},
       "QPushButton[text=\"12px\"] /* 3px */ { background: url(:/i/12px.png); padding: 10px }"},
      {"image: url(\"a 5px.png\"); icon-size: 5px /* 5px */",
       {2, 2, 1},
       "image: url(\"a 5px.png\"); icon-size: 10px /* 5px */"},
      {"background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff, stop:1 #000); "
       "padding: 2px",
       {2, 2, 1},
       "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff, stop:1 #000); "
       "padding: 4px"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Scaled(c.sheet, c.r), c.want) << c.sheet;
  }
}

TEST(StyleSheetLengthsTest, RatiosOfOneGiveBackTheSheetByteForByte) {
  const char* sheets[] = {
      "QPushButton#ok:pressed{padding:+2px 1.50px;border:0.5PX dashed #abc;font:italic 9.25pt}",
      "  margin : 010px ;;  /* unterminated 4px",
      "QLabel { font-size: 11px; }\n\nQLineEdit\t{\n  border-radius: 3px 2px;\n}\n",
      // Broken sheets are kept as they are too, and Qt is left to say what it makes of them.
      "{{{ padding: 2px",
      "padding: ",
      "a:b:c;}} 4px",
      "\"unterminated 3px",
      "url(",
      "\\",
      "-",
      "margin: -.5px",
      "}padding: 2px{",
  };
  for (const char* sheet : sheets) {
    EXPECT_EQ(Scaled(sheet, {1, 1, 1}), sheet);
    Scaled(sheet, {2, 3, 4});  // and do not trip the scanner
  }
  StyleSheetLengths first(QString::fromUtf8(sheets[0]));
  EXPECT_EQ(first.lengths().size(), 4u);
}

}  // namespace
}  // namespace morvane::qt
