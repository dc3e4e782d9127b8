// What a form keeps of its design gives back every field exactly as it was given, however the
// design was made, so that each load builds the controls the design describes.
#include "morvane/host/stored_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "host_test_support.h"
#include "morvane/host/controls/caption_controls.h"
#include "tests/host/design_differences.h"

namespace morvane::host {
namespace {

using testing::Ctl;
using testing::DesignDifferences;
using testing::FontOf;
using testing::LineCtl;

// Gathers controls that each stress a different part of the design, stores the list once, then
// reads each back by index in two ways: as a new value and into a reused one. The order matters,
// since a later step picks an element by its position.
TEST(StoredDesignTest, GivesBackEveryFieldOfEveryControl) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<ControlDesign> c;
  c.push_back(Ctl(ControlKind::kLabel, "Label1", 120, 240, 1200, 300));
  c.push_back(LineCtl("Line1", 0, 1000, 500, 200, 900));
  // Values that plain == cannot vouch for: NaN is unequal even to itself, while -0.0 equals 0.0
  // although the sign differs.
  c.push_back(LineCtl("Line1", 1, -0.0, nan, inf, -inf));
  {
    // 1e308 is beyond the range of a float, so the width comes back only if it is kept in double
    // precision.
    ControlDesign d = Ctl(ControlKind::kTextBox, "Text1", 1.5, -7.25, 1e308, 0.4);
    d.x1 = 3;  // a coordinate its kind does not use is kept too
    d.font = FontOf("Arial", 9.75);
    d.font->weight = 700;
    d.caption = "Text1";
    d.tag = "AutoResize";
    d.multi_line = true;
    d.tab_index = 4;
    c.push_back(std::move(d));
  }
  {
    ControlDesign d = LineCtl("Line2", -1, 1, 2, 3, 4);
    d.width = 5;
    d.border_width = 3;
    c.push_back(std::move(d));
  }
  {
    ControlDesign d = Ctl(ControlKind::kTabDialog, "SSTab1", 5940, 180, 4635, 2115);
    d.tabs = 4;
    d.tabs_per_row = 2;
    d.current_tab = 3;
    // Three captions for four tabs, the middle one empty: both the length of the list and the
    // empty entry have to come back.
    d.tab_captions = {"One", "", "Three"};
    d.tab_height = 520;
    c.push_back(std::move(d));
  }
  {
    ControlDesign d = Ctl(ControlKind::kImage, "Image1", 240, 540, 960, 480);
    d.picture = std::make_shared<const std::vector<uint8_t>>(54, uint8_t{1});
    d.stretch = true;
    d.integral_height = false;
    d.border_style = 1;
    d.tag = "AutoResize";
    d.container = "SSTab1";
    d.tab = 2;
    c.push_back(std::move(d));
  }
  {
    // Fonts that differ in one setting each, and one equal to an earlier one.
    for (int k = 0; k < 6; ++k) {
      // k = 0 is the base, Arial at 8.25; k = 1 changes the name, 2 the size, 3 italic, 4
      // underline and 5 the charset.
      ControlDesign d = Ctl(ControlKind::kCommandButton, "Command" + std::to_string(k));
      d.font = FontOf(k == 1 ? "Courier New" : "Arial", k == 2 ? 9.75 : 8.25);
      d.font->italic = k == 3;
      d.font->underline = k == 4;
      d.font->charset = static_cast<int16_t>(k == 5 ? 2 : 0);
      c.push_back(std::move(d));
    }
    // An exact copy, name included, so two entries share all their settings. push_back may take a
    // reference into its own vector, even when it has to grow.
    c.push_back(c.back());
  }
  {
    ControlDesign d = Ctl(ControlKind::kLabel, "Custom1");
    d.create = [](Form& f, const ControlDesign& cd) -> ControlRef { return MakeRef<Label>(f, cd); };
    c.push_back(std::move(d));
  }
  c.push_back(ControlDesign());

  const StoredControls stored(c);
  ASSERT_EQ(stored.size(), c.size());
  // Element 5 is SSTab1, so the first Get, for Label1, starts from four tabs and three captions.
  // Any field that Get failed to overwrite would show up as a difference.
  ControlDesign reused = c[5];  // one ControlDesign for every control, as a load uses it
  for (size_t i = 0; i < c.size(); ++i) {
    EXPECT_EQ(DesignDifferences(stored[i], c[i]), "") << i;
    stored.Get(i, reused);
    EXPECT_EQ(DesignDifferences(reused, c[i]), "") << i << ", reused";
    EXPECT_EQ(stored.container(i), c[i].container) << i;
    EXPECT_EQ(stored.name(i), c[i].name) << i;
  }
}

TEST(StoredDesignTest, TheFormsOwnSettingsAreKeptAsGiven) {
  FormDesign d;
  d.name = "Form1";
  d.caption = "Caption";
  d.tag = "NoFontResize";
  d.kind = FormKind::kMDIChild;
  d.client_width = 11250.5;
  // A negative height is kept as it stands; storing neither clamps nor rejects it.
  d.client_height = -3;
  d.font = FontOf("Times New Roman", 12);
  d.controls = {Ctl(ControlKind::kLabel, "Label1")};
  const StoredDesign s(d);
  EXPECT_EQ(s.name, d.name);
  EXPECT_EQ(s.caption, d.caption);
  EXPECT_EQ(s.tag, d.tag);
  EXPECT_EQ(s.kind, d.kind);
  EXPECT_EQ(s.client_width, d.client_width);
  EXPECT_EQ(s.client_height, d.client_height);
  EXPECT_EQ(s.font.name, d.font.name);
  EXPECT_EQ(s.font.size, d.font.size);
  EXPECT_EQ(DesignDifferences(s, d), "");
  EXPECT_EQ(DesignDifferences(s.controls[0], d.controls[0]), "");
}

}  // namespace
}  // namespace morvane::host
