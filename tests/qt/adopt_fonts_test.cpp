// Fonts of adopted windows: what comes back after a restore, and what a program that re-fonts its
// widgets costs.
#include <QApplication>
#include <QFont>

#include "morvane/qt/adopt/pinned_fonts.h"
#include "tests/qt/adopt_fixture.h"

namespace morvane::qt::testing {
namespace {

// Everything a font says, its unit included.
QString Described(const QFont& f) {
  return f.toString() + (f.pixelSize() > 0 ? " px" : " pt");
}

TEST_F(AdoptTest, AWidgetsFontComesBackExactlyInItsUnitAndKeepsItsPixelsWhereTheRatioRoundsToThem) {
  // Pixel sizes the whole-point record misses, and point sizes that no whole pixel height has.
  const struct {
    bool pixels;
    double size;
  } kFonts[] = {{true, 6},  {true, 10},  {true, 14},  {true, 30},
                {false, 8}, {false, 10}, {false, 11}, {false, 8.5}};
  int n = 0;
  for (const auto& k : kFonts) {
    SCOPED_TRACE((k.pixels ? "px " : "pt ") + std::to_string(k.size));
    modMorvane::ResetRegistry();
    auto dialog = SampleDialog(("Fonts" + std::to_string(++n)).c_str());
    QLabel* label = dialog->findChild<QLabel*>("nameLabel");
    QFont font = label->font();
    if (k.pixels) {
      font.setPixelSize(static_cast<int>(k.size));
    } else {
      font.setPointSizeF(k.size);
    }
    label->setFont(font);
    AdoptedForm* adopted = adopt(dialog.get());
    ShowAndSettle(*dialog);
    const QString design = Described(label->font());
    // One pixel wider: the design's pixels still.
    dialog->resize(401, 300);
    Settle();
    EXPECT_EQ(Pixels(label->font()), Pixels(font));
    ExpectWidgetsShowModel(*adopted);
    dialog->resize(700, 520);
    Settle();
    EXPECT_GT(Pixels(label->font()), Pixels(font));
    ExpectWidgetsShowModel(*adopted);
    adopted->restoreOriginalSize();
    Settle();
    EXPECT_EQ(Described(label->font()), design);
    ExpectWidgetsShowModel(*adopted);
  }
}

TEST_F(AdoptTest, UnderATenPointApplicationFontEveryWidgetEndsWithTheFontItHadAtAdoption) {
  const QFont before = QApplication::font();
  QFont ten = before;
  ten.setPointSize(10);  // 13.33 pixels: recorded in whole points, read back as 9.75
  QApplication::setFont(ten);
  {
    auto dialog = SampleDialog();
    QWidget* window = dialog.get();
    AdoptedForm* adopted = adopt(dialog.get());
    ShowAndSettle(*dialog);
    std::map<const QWidget*, QString> designed;
    designed[window] = Described(window->font());
    for (const QWidget* w : window->findChildren<QWidget*>()) designed[w] = Described(w->font());
    for (const QSize size : {QSize(401, 300), QSize(800, 600), QSize(333, 250)}) {
      dialog->resize(size);
      Settle();
    }
    adopted->restoreOriginalSize();
    Settle();
    for (const auto& [w, font] : designed) {
      EXPECT_EQ(Described(w->font()), font)
          << w->metaObject()->className() << " " << w->objectName().toStdString();
    }
  }
  QApplication::setFont(before);
}

TEST(PinnedFontsTest, WhatIsKeptIsBoundedByTheHoldersNotByTheFontsTheyOnceHad) {
  // A program re-fonting a widget with a new size each time; another widget keeps its font.
  PinnedFonts fonts;
  QFont steady;
  steady.setPointSize(9);
  const int kept_by_other = fonts.Add(steady);
  QFont f;
  int held = fonts.Add(f);
  for (int k = 0; k < 40000; ++k) {
    f.setPointSizeF(6 + k * 0.001);
    const int next = fonts.Add(f);
    fonts.Release(held);
    held = next;
    ASSERT_LE(fonts.kept(), 2u) << k;
  }
  EXPECT_EQ(fonts.font(held), Pinned(f));
  EXPECT_EQ(fonts.font(kept_by_other), Pinned(steady));
  // Equal fonts share one place, which lasts while any of them holds it.
  EXPECT_EQ(fonts.Add(steady), kept_by_other);
  fonts.Release(kept_by_other);
  EXPECT_EQ(fonts.font(kept_by_other), Pinned(steady));
  fonts.Release(kept_by_other);
  fonts.Release(held);
  EXPECT_EQ(fonts.kept(), 0u);
}

}  // namespace
}  // namespace morvane::qt::testing
