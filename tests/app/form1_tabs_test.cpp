// Form1's tabbed dialog on the model, as a user drives it: whichever page is shown, and whenever
// it was clicked (before or after a resize, before or after "Restore Original Size"), the
// controls of the shown page stand at their design place times the ratio.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "app/forms.h"
#include "morvane/host/application.h"
#include "morvane/host/controls/tab_dialog.h"
#include "morvane/host/member_access.h"
#include "morvane/scaler/registry.h"

namespace morvane {
namespace {

using host::Box;

constexpr double kOffset = host::TabDialog::kHiddenTabOffsetTwips;

class Form1TabsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::App().Reset();
    modMorvane::ResetRegistry();
    ASSERT_TRUE(demo_.Start().ok());
    design_ = app::Form1Design();
  }
  void TearDown() override {
    host::App().Reset();
    modMorvane::ResetRegistry();
  }

  host::Form& form() { return demo_.form1(); }
  host::Control& tabs() { return *form().control("SSTab1"); }
  bool ClickTab(int16_t t) { return form().UserSelectTab(tabs(), t); }
  bool ClickRestore() { return form().UserClick(*form().control("Command2")); }
  int16_t Shown() { return static_cast<host::TabDialog&>(tabs()).current_tab(); }

  // Every control on the dialog, at its design place on its page times the ratios of the form's
  // size to its recorded one, to the nearest pixel; those of the pages not shown the offset to
  // the left of that.
  void ExpectEveryPageInPlace(const std::string& when) {
    const double rx = host::GetNumber(&form(), host::Member::kWidth).value() /
                      modMorvane::TheModule().FormWidths[1];
    const double ry = host::GetNumber(&form(), host::Member::kHeight).value() /
                      modMorvane::TheModule().FormHeights[1];
    for (const host::ControlDesign& d : design_.controls) {
      if (d.container.view() != "SSTab1") continue;
      const host::Control& c = *form().control(d.name.view());
      const double place = d.left < 0 ? d.left + kOffset : d.left;
      const double parked = d.tab == Shown() ? 0 : kOffset;
      const std::string who = d.name.str() + " " + when + ", page " + std::to_string(Shown());
      EXPECT_NEAR(c.box_px(Box::kLeft) * 15.0 + parked, place * rx, 7.5) << who;
      EXPECT_NEAR(c.box_px(Box::kTop) * 15.0, d.top * ry, 7.5) << who;
      EXPECT_NEAR(c.box_px(Box::kWidth) * 15.0, d.width * rx, 7.5) << who;
    }
  }

  app::Demo demo_;
  host::FormDesign design_;
};

// Maximised, "Tab 0", "Restore Original Size", "Tab 2": the check box of tab 2 stands at its
// design place, 660 twips (44 pixels), not where the maximised form had it.
TEST_F(Form1TabsTest, RestoredWithAnotherTabShownCheck4ComesBackToItsDesignPlace) {
  ASSERT_TRUE(form().UserSetWindowState(host::kMaximized));
  ASSERT_TRUE(ClickTab(0));
  ASSERT_TRUE(ClickRestore());
  ASSERT_TRUE(ClickTab(2));
  const host::Control& check4 = *form().control("Check4");
  EXPECT_EQ(check4.box_px(Box::kLeft), 44);
  EXPECT_EQ(host::GetNumber(form().control("Check4"), host::Member::kLeft).value(), 660);
  EXPECT_EQ(check4.box_px(Box::kWidth), 85);
  // And the page shown at the restore is at its design place too.
  ASSERT_TRUE(ClickTab(0));
  EXPECT_EQ(host::GetNumber(form().control("Command3"), host::Member::kLeft).value(), 240);
  EXPECT_EQ(host::GetNumber(form().control("Text4"), host::Member::kLeft).value(), 240);
  EXPECT_EQ(host::App().uncaught_errors(), 0);
}

TEST_F(Form1TabsTest, EveryPageAfterRandomResizesAndARestoreStandsAtItsPlaceTimesTheRatio) {
  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> width(2000, 40000), height(1000, 30000), page(0, 2),
      action(0, 5);
  for (int step = 0; step < 300; ++step) {
    switch (action(random)) {
      case 0:
        ASSERT_TRUE(ClickTab(static_cast<int16_t>(page(random))));
        break;
      case 1:
        form().UserSetWindowState(form().window_state() == host::kMaximized ? host::kNormal
                                                                            : host::kMaximized);
        break;
      default:
        form().UserSetWindowState(host::kNormal);
        form().UserResize(width(random), height(random));
        break;
    }
    ExpectEveryPageInPlace("after step " + std::to_string(step));
    if (HasFailure()) return;
  }
  // Every page clicked through at the size the form has now, then after a restore.
  for (int16_t t : {0, 1, 2, 0}) {
    ASSERT_TRUE(ClickTab(t));
    ExpectEveryPageInPlace("clicked through");
  }
  ASSERT_TRUE(ClickRestore());
  for (int16_t t : {0, 1, 2, 1, 0, 2}) {
    ASSERT_TRUE(ClickTab(t));
    ExpectEveryPageInPlace("after the restore");
    // At the recorded size the place is the design's exactly.
    for (const host::ControlDesign& d : design_.controls) {
      if (d.container.view() != "SSTab1" || d.tab != t) continue;
      EXPECT_EQ(host::GetNumber(form().control(d.name.view()), host::Member::kLeft).value(),
                d.left < 0 ? d.left + kOffset : d.left)
          << d.name.str() << ", page " << t;
    }
  }
  EXPECT_EQ(host::App().uncaught_errors(), 0);
}

}  // namespace
}  // namespace morvane
