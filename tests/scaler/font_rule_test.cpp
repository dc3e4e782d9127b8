// The rule a form's fonts follow: the width, the smaller ratio, or the largest ratio at which
// every text still fits, as the front end measures it; and the smallest size a form allows.
#include <map>
#include <string>

#include "tests/scaler/scaler_fixture.h"

namespace morvane::scaler_test {
namespace {

// 400 x 300 pixels, recorded at the design size.
constexpr double kW = 6000;
constexpr double kH = 4500;

// Answers each control's question with the ratio given for its name (the limit for others),
// and keeps every question.
class FakeMeasure : public host::TextMeasure {
 public:
  std::map<std::string, double> answers;
  std::vector<std::pair<std::string, host::TextFitQuestion>> asked;
  double FittingRatio(const host::Control& c, const host::TextFitQuestion& q) override {
    asked.emplace_back(c.name().str(), q);
    const auto it = answers.find(c.name().str());
    return it == answers.end() ? q.limit : std::min(q.limit, it->second);
  }
};

class FontRuleTest : public ScalerTest {
 protected:
  void SetUp() override {
    ScalerTest::SetUp();
    host::App().set_text_measure(&measure);
  }
  void TearDown() override {
    ScalerTest::TearDown();
    host::App().set_text_measure(nullptr);
  }
  // Arial, which takes every pixel height: 12 points are 16 pixels.
  FormRef Shown(host::ScalingOptions options, int32_t resize_all = -1,
                std::vector<ControlDesign> extra = {}) {
    std::vector<ControlDesign> controls = {
        WithFont(Ctl(ControlKind::kLabel, "Label1", 300, 300, 1500, 300), "Arial", 12),
        WithFont(Ctl(ControlKind::kTextBox, "Text1", 300, 900, 1500, 300), "Arial", 12)};
    for (ControlDesign& d : extra) controls.push_back(std::move(d));
    FormDesign d = Design("Form1", kW, kH, std::move(controls));
    d.font = host::testing::FontOf("Arial", 12);
    FormRef f = Taking(std::move(d), resize_all);
    f->scaling() = options;
    EXPECT_TRUE(f->Show(0).ok());
    return f;
  }
  FakeMeasure measure;
};

TEST_F(FontRuleTest, EachRuleGivesEveryFontOfTheFormItsRatio) {
  const struct {
    host::FontRule rule;
    double points;  // of every font at 1.5 x 1.2, the label's text fitting up to 1.125
  } kCases[] = {
      {host::FontRule::kWidth, 18},       // 24 pixels
      {host::FontRule::kSmaller, 14.25},  // 19.2 pixels give 19
      {host::FontRule::kFit, 13.5},       // 18 pixels
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.rule));
    modMorvane::ResetRegistry();
    measure.answers = {{"Label1", 1.125}};
    FormRef f = Shown({.font_rule = c.rule});
    ASSERT_TRUE(f->UserResize(kW * 1.5, kH * 1.2));
    EXPECT_EQ(FontSizeOf(f.get()), c.points);
    EXPECT_EQ(FontSizeOf(f->control("Label1")), c.points);
    EXPECT_EQ(FontSizeOf(f->control("Text1")), c.points);
    // Back at the design size every rule gives the recorded sizes.
    ASSERT_TRUE(f->UserResize(kW, kH));
    EXPECT_EQ(FontSizeOf(f->control("Text1")), 12);
    ASSERT_TRUE(f->Unload().ok());
  }
}

TEST_F(FontRuleTest, FitAsksOnceAPassOfEachControlWhoseFontFollowsWithItsBoxOfThatPass) {
  FormRef f =
      Shown({.font_rule = host::FontRule::kFit}, 0,
            {Tagged(WithFont(Ctl(ControlKind::kLabel, "Frozen", 300, 1500, 1500, 300), "Arial", 12),
                    "AutoResize NoFontResize"),
             WithFont(Ctl(ControlKind::kLabel, "Untagged", 300, 2100, 1500, 300), "Arial", 12),
             Tagged(LineCtl("Line1", -1, 300, 2700, 3000, 2700), "AutoResize")});
  // Only the tagged ones follow.
  for (const char* name : {"Label1", "Text1"}) {
    host::SetMember(f->control(name), Member::kTag, Value(host::Text("AutoResize"))).IgnoreError();
  }
  measure.asked.clear();
  ASSERT_TRUE(f->UserResize(kW * 2, kH * 1.5));
  ASSERT_EQ(measure.asked.size(), 2u);
  EXPECT_EQ(measure.asked[0].first, "Label1");
  EXPECT_EQ(measure.asked[1].first, "Text1");
  const host::TextFitQuestion& q = measure.asked[0].second;
  EXPECT_EQ(q.design_points, 12);
  EXPECT_EQ(q.design_width, 1500);
  EXPECT_EQ(q.design_height, 300);
  EXPECT_EQ(q.width, 3000);
  EXPECT_EQ(q.height, 450);
  // At most the smaller ratio, and what one control allowed is all the next may have.
  EXPECT_EQ(q.limit, 1.5);
  measure.answers = {{"Label1", 1.25}};
  measure.asked.clear();
  ASSERT_TRUE(f->UserResize(kW * 2.5, kH * 2));
  ASSERT_EQ(measure.asked.size(), 2u);
  EXPECT_EQ(measure.asked[1].second.limit, 1.25);
  EXPECT_EQ(FontSizeOf(f->control("Text1")), 15);
  EXPECT_EQ(FontSizeOf(f->control("Frozen")), 12);
}

TEST_F(FontRuleTest, TheWidthRuleAsksNothing) {
  FormRef f = Shown({});
  ASSERT_TRUE(f->UserResize(kW * 1.5, kH * 1.2));
  EXPECT_TRUE(measure.asked.empty());
  EXPECT_EQ(FontSizeOf(f->control("Text1")), 18);
}

TEST_F(FontRuleTest, TheSmallestSizeHoldsFontsAboveItButNeverAboveTheirDesign) {
  for (const double floor : {0.0, 9.0}) {
    SCOPED_TRACE(floor);
    modMorvane::ResetRegistry();
    FormRef f =
        Shown({.min_font_points = floor}, -1,
              {WithFont(Ctl(ControlKind::kLabel, "Small", 300, 1500, 1500, 300), "Arial", 6)});
    ASSERT_TRUE(f->UserResize(kW * 0.5, kH * 0.5));
    EXPECT_EQ(FontSizeOf(f.get()), floor ? 9 : 6);
    EXPECT_EQ(FontSizeOf(f->control("Text1")), floor ? 9 : 6);
    EXPECT_EQ(FontSizeOf(f->control("Small")), floor ? 6 : 3);
    // Growing is not held back.
    ASSERT_TRUE(f->UserResize(kW * 2, kH * 2));
    EXPECT_EQ(FontSizeOf(f->control("Small")), 12);
    ASSERT_TRUE(f->Unload().ok());
  }
}

}  // namespace
}  // namespace morvane::scaler_test
