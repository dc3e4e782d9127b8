// Scaling a registered form: which controls follow, by which ratio, and what a failure leaves.
#include "morvane/host/controls/tab_dialog.h"
#include "morvane/host/err_object.h"
#include "tests/scaler/scaler_fixture.h"

namespace morvane::scaler_test {
namespace {

using modMorvane::ResetRegistry;
using modMorvane::RestoreOriginalSize;
using modMorvane::ScaleFormLayout;

// Recorded at 6000 x 4500 twips (400 x 300 pixels), so that the ratios below land on whole
// pixels.
constexpr double kW = 6000;
constexpr double kH = 4500;

class ScaleFormTest : public ScalerTest {
 protected:
  // Shows the form, which captures it, and resizes it by the user to `rx` x `ry` times.
  template <class F = host::Form>
  host::Ref<F> ShownAndResized(FormDesign d, int32_t resize_all, double rx, double ry) {
    auto f = host::MakeRef<F>(std::move(d));
    f->set_on_resize([resize_all](host::Form& form) { modMorvane::ResizeForm(form, resize_all); });
    EXPECT_TRUE(f->Show(0).ok());
    EXPECT_TRUE(modMorvane::IsRegistered(f->name().view()));
    if (rx != 1 || ry != 1) {
      EXPECT_TRUE(f->UserResize(kW * rx, kH * ry));
    }
    return f;
  }
  static Box PxBox(host::Control* c) {
    return {c->box_px(host::Box::kLeft) * 15.0, c->box_px(host::Box::kTop) * 15.0,
            c->box_px(host::Box::kWidth) * 15.0, c->box_px(host::Box::kHeight) * 15.0};
  }
};

TEST_F(ScaleFormTest, OnlyTaggedControlsFollowWhenNotAllAreAsked) {
  auto f = ShownAndResized(
      Design("Form2", kW, kH,
             {Tagged(Ctl(ControlKind::kImage, "Image1", 240, 540, 960, 480), "AutoResize"),
              Ctl(ControlKind::kTextBox, "Text1", 240, 1200, 1200, 300)}),
      0, 2, 1.5);
  EXPECT_EQ(BoxOf(f->control("Image1")), (Box{480, 810, 1920, 720}));
  EXPECT_EQ(BoxOf(f->control("Text1")), (Box{240, 1200, 1200, 300}));
  EXPECT_EQ(FontSizeOf(f->control("Text1")), 8.25);
}

TEST_F(ScaleFormTest, APassPassesOverAControlWhoseViewIsGoneAndMovesNoOther) {
  for (const int32_t resize_all : {-1, 0}) {
    ResetRegistry();
    auto f = ShownAndResized(
        Design("Form1", kW, kH,
               {Tagged(Ctl(ControlKind::kCommandButton, "Command1", 300, 300, 1200, 450),
                       "AutoResize"),
                Tagged(Ctl(ControlKind::kTextBox, "Text1", 300, 900, 1200, 450), "AutoResize"),
                Tagged(LineCtl("Line1", -1, 300, 1500, 3000, 1500), "AutoResize"),
                Tagged(Ctl(ControlKind::kLabel, "Label1", 300, 2100, 1200, 450), "AutoResize")}),
        resize_all, 1, 1);
    f->control("Text1")->ViewGone();
    f->control("Line1")->ViewGone();
    ASSERT_TRUE(f->UserResize(kW * 2, kH * 2));
    EXPECT_EQ(BoxOf(f->control("Command1")), (Box{600, 600, 2400, 900})) << resize_all;
    EXPECT_EQ(BoxOf(f->control("Label1")), (Box{600, 4200, 2400, 900})) << resize_all;
    EXPECT_EQ(PxBox(f->control("Text1")), (Box{300, 900, 1200, 450})) << resize_all;
    RestoreOriginalSize(*f);
    EXPECT_EQ(BoxOf(f->control("Label1")), (Box{300, 2100, 1200, 450})) << resize_all;
    EXPECT_TRUE(uncaught.empty());
    ASSERT_TRUE(f->Unload().ok());
  }
}

TEST_F(ScaleFormTest, SelectionByTagUnlessEveryControlIsAsked) {
  const struct {
    const char* tag;
    bool selected_by_tag;
  } tags[] = {{"AutoResize", true},
              {"autoRESIZE", true},
              {"MyAutoResizer", true},
              {"AutoResize NoResize", false},
              {"noresize,autoresize", false},
              {"", false},
              {"Resize", false}};
  for (const int32_t resize_all : {0, -1, 1}) {
    ResetRegistry();
    host::App().Reset();
    std::vector<ControlDesign> controls;
    for (const auto& t : tags) {
      controls.push_back(Tagged(Ctl(ControlKind::kLabel, t.tag, 300, 600, 900, 300), t.tag));
    }
    auto f = ShownAndResized(Design("Form1", kW, kH, std::move(controls)), resize_all, 2, 1.5);
    for (const auto& t : tags) {
      const bool selected = resize_all != 0 || t.selected_by_tag;
      EXPECT_EQ(BoxOf(f->control(t.tag)),
                selected ? (Box{600, 900, 1800, 450}) : (Box{300, 600, 900, 300}))
          << "tag '" << t.tag << "', ResizeAll " << resize_all;
    }
  }
}

TEST_F(ScaleFormTest, FontsFollowTheWidthRatioAndAtRatioOneGetTheirRecordedSizes) {
  auto text_font = NewFakeFont(8.25);
  auto form_font = NewFakeFont(8.25);
  FormDesign d = Design(
      "Form1", kW, kH,
      {Odd(Ctl(ControlKind::kTextBox, "Text1"), Oddities().Reads(Member::kFont, text_font))});
  auto f = ShownAndResized<OddForm>(std::move(d), -1, 1, 1);
  f->reads[Member::kFont] = Value(form_font);
  modMorvane::ResetRegistry();
  modMorvane::StoreOriginalLayout(*f);

  ASSERT_TRUE(f->UserResize(kW * 1.5, kH * 1.2));
  ASSERT_TRUE(f->UserResize(kW, kH));
  // 1.5, never 1.2; and back at the recorded size, the form's own size exactly and the
  // control's in the whole points it was recorded with.
  EXPECT_EQ(form_font->sets, (std::vector<double>{8.25 * 1.5, 8.25}));
  EXPECT_EQ(text_font->sets, (std::vector<double>{8 * 1.5, 8}));
}

TEST_F(ScaleFormTest, NoFontResizeKeepsTheFontOfThatFormOrControl) {
  FormDesign d = Design(
      "Form1", kW, kH,
      {WithFont(Ctl(ControlKind::kTextBox, "Text1"), "Arial", 8.25),
       Tagged(WithFont(Ctl(ControlKind::kTextBox, "Text2"), "Arial", 8.25), "nofontresize")});
  d.tag = "NoFontResize";
  d.font = host::testing::FontOf("Arial", 8.25);
  auto f = ShownAndResized(std::move(d), -1, 1.5, 1.5);
  EXPECT_EQ(f->font().size_points(), 8.25);
  EXPECT_EQ(FontSizeOf(f->control("Text1")), 12);  // 8 points recorded, times 1.5
  EXPECT_EQ(FontSizeOf(f->control("Text2")), 8.25);
  EXPECT_EQ(BoxOf(f->control("Text2")).width, 1800);
}

// A Line keeps the twips it is given, so its ends land where the ratios put them, at ratios that
// put no end on a whole pixel too; the far end follows the near one as read back, by the signed
// extent, so a line recorded leftwards keeps its direction.
TEST_F(ScaleFormTest, ALineRecordedLeftwardsKeepsItsDirectionAtAnyRatio) {
  const struct {
    double rx, ry;
    Box ends;
  } cases[] = {
      {2, 1.5, {11280, 7290, 360, 9000}},
      {1.3, 1.2, {7332, 5832, 234, 7200}},
      {0.7, 0.9, {3948, 4374, 126, 5400}},
  };
  for (const auto& c : cases) {
    ResetRegistry();
    host::App().Reset();
    auto f = ShownAndResized(Design("Form1", kW, kH, {LineCtl("Line1", 1, 5640, 4860, 180, 6000)}),
                             -1, c.rx, c.ry);
    EXPECT_EQ(EndsOf(f->control("Line1", 1)), c.ends) << c.rx << " x " << c.ry;
    modMorvane::RestoreOriginalSize(*f);
    EXPECT_EQ(EndsOf(f->control("Line1", 1)), (Box{5640, 4860, 180, 6000})) << c.rx;
  }
}

// A tabbed dialog parks the controls of the pages it does not show 75000 twips left of their
// place. A pass puts each of them at its place on its page times the ratio (recorded on a hidden
// page, its place is its recorded Left plus the offset), parked again while its page is hidden:
// whichever page is shown, and whenever, its controls stand where the ratio puts them.
TEST_F(ScaleFormTest, AControlOnATabbedDialogStandsAtItsPlaceOnItsPageTimesTheRatio) {
  constexpr double kOff = 75000;
  ControlDesign tabs = Ctl(ControlKind::kTabDialog, "SSTab1", 120, 120, 4800, 3000);
  tabs.current_tab = 0;
  auto on_page = [](ControlDesign d, int16_t page) {
    d.container = "SSTab1";
    d.tab = page;
    return d;
  };
  auto f = ShownAndResized(Design("Form1", kW, kH,
                                  {tabs, on_page(Ctl(ControlKind::kTextBox, "A", 240, 600), 0),
                                   on_page(Ctl(ControlKind::kTextBox, "B", 240 - kOff, 600), 1),
                                   on_page(Ctl(ControlKind::kCheckBox, "C", 600 - kOff, 900), 2)}),
                           -1, 1, 1);
  host::Control& dialog = *f->control("SSTab1");
  const struct {
    const char* step;
    std::function<void()> act;
    double a, b, c;  // the Left of each
  } steps[] = {
      {"twice as wide, page 0 shown", [&] { f->UserResize(kW * 2, kH * 1.5); }, 480, 480 - kOff,
       1200 - kOff},
      {"page 1 clicked", [&] { f->UserSelectTab(dialog, 1); }, 480 - kOff, 480, 1200 - kOff},
      {"1.5 times as wide", [&] { f->UserResize(kW * 1.5, kH); }, 360 - kOff, 360, 900 - kOff},
      {"restored, page 1 shown", [&] { RestoreOriginalSize(*f); }, 240 - kOff, 240, 600 - kOff},
      {"page 2 clicked", [&] { f->UserSelectTab(dialog, 2); }, 240 - kOff, 240 - kOff, 600},
      {"0.75 times as wide", [&] { f->UserResize(kW * 0.75, kH); }, 180 - kOff, 180 - kOff, 450},
      {"page 0 clicked", [&] { f->UserSelectTab(dialog, 0); }, 180, 180 - kOff, 450 - kOff},
  };
  for (const auto& step : steps) {
    step.act();
    EXPECT_EQ(BoxOf(f->control("A")).left, step.a) << step.step;
    EXPECT_EQ(BoxOf(f->control("B")).left, step.b) << step.step;
    EXPECT_EQ(BoxOf(f->control("C")).left, step.c) << step.step;
  }
  // Width and Top follow as anywhere.
  EXPECT_EQ(BoxOf(f->control("B")), (Box{180 - kOff, 600, 900, 300}));
}

// A control may stand partly left of its page: its Left is negative while its page is shown, and
// only a little. That is its place on the page, not a place parked for a hidden page, whichever
// page is shown when it is recorded; it follows the ratio from there and comes back exactly.
TEST_F(ScaleFormTest, AControlPartlyLeftOfItsShownPageIsScaledFromThatPlace) {
  constexpr double kOff = 75000;
  ControlDesign tabs = Ctl(ControlKind::kTabDialog, "SSTab1", 120, 120, 4800, 3000);
  tabs.current_tab = 0;
  auto on_page = [](ControlDesign d, int16_t page) {
    d.container = "SSTab1";
    d.tab = page;
    return d;
  };
  auto f = ShownAndResized(Design("Form1", kW, kH,
                                  {tabs, on_page(Ctl(ControlKind::kTextBox, "A", -120, 600), 0),
                                   on_page(Ctl(ControlKind::kTextBox, "B", -240 - kOff, 600), 1)}),
                           -1, 2, 1.5);
  EXPECT_EQ(BoxOf(f->control("A")).left, -240);
  EXPECT_EQ(BoxOf(f->control("B")).left, -480 - kOff);
  EXPECT_TRUE(f->UserSelectTab(*f->control("SSTab1"), 1));
  EXPECT_EQ(BoxOf(f->control("A")).left, -240 - kOff);
  EXPECT_EQ(BoxOf(f->control("B")).left, -480);
  RestoreOriginalSize(*f);
  EXPECT_EQ(BoxOf(f->control("A")).left, -120 - kOff);
  EXPECT_EQ(BoxOf(f->control("B")).left, -240);
}

// Anywhere but on a tabbed dialog that says its offset, a control at a negative Left keeps it:
// on the form, in a frame, on a dialog of a program's own kind that has no HiddenOffset, or when
// the control cannot say its page. Height, Width and Top are scaled all the same.
TEST_F(ScaleFormTest, AControlAtANegativeLeftElsewhereKeepsItsLeft) {
  ControlDesign frame = Ctl(ControlKind::kFrame, "Frame1", 120, 120, 3000, 3000);
  ControlDesign in_frame = Ctl(ControlKind::kTextBox, "InFrame", -600, 600, 1200, 300);
  in_frame.container = "Frame1";
  // A tabbed dialog of a program's own kind: its table lacks HiddenOffset.
  ControlDesign own_tabs =
      Odd(Ctl(ControlKind::kTabDialog, "OwnTabs", 120, 120, 3000, 3000), Oddities());
  ControlDesign on_own = Ctl(ControlKind::kTextBox, "OnOwnTabs", 240 - 75000, 600, 1200, 300);
  on_own.container = "OwnTabs";
  on_own.tab = 1;
  ControlDesign tabs = Ctl(ControlKind::kTabDialog, "SSTab1", 120, 120, 3000, 3000);
  ControlDesign no_page = Odd(Ctl(ControlKind::kTextBox, "NoPage", 240 - 75000, 600, 1200, 300),
                              Oddities().Fails(Member::kPage, ErrNo::kNotSupported));
  no_page.container = "SSTab1";
  no_page.tab = 1;
  // On the dialog, but on none of its pages: it has no Page either.
  ControlDesign off_pages = Ctl(ControlKind::kTextBox, "OffPages", -600, 600, 1200, 300);
  off_pages.container = "SSTab1";
  auto f = ShownAndResized(Design("Form1", kW, kH,
                                  {Ctl(ControlKind::kTextBox, "OnForm", -600, 600, 1200, 300),
                                   frame, in_frame, own_tabs, on_own, tabs, no_page, off_pages}),
                           -1, 2, 1.5);
  for (const char* name : {"OnForm", "InFrame", "OffPages"}) {
    EXPECT_EQ(BoxOf(f->control(name)), (Box{-600, 900, 2400, 450})) << name;
  }
  for (const char* name : {"OnOwnTabs", "NoPage"}) {
    EXPECT_EQ(PxBox(f->control(name)), (Box{240 - 75000, 900, 2400, 450})) << name;
  }
  EXPECT_EQ(uncaught, std::vector<std::string>{});
}

TEST_F(ScaleFormTest, AControlThatLacksOrRefusesAMemberKeepsOnlyThatOne) {
  const Box recorded{240, 540, 960, 480};
  const Box scaled{480, 810, 1920, 720};
  const struct {
    const char* what;
    Oddities odd;
    Box want;
  } cases[] = {
      {"Tag unreadable: counts as selected", Oddities().Fails(Member::kTag, ErrNo::kNotSupported),
       scaled},
      {"Tag Null: counts as selected", Oddities().Reads(Member::kTag, Value::Null()), scaled},
      {"Width refused",
       Oddities().Refuses(Member::kWidth, ErrNo::kInvalidPropertyValue),
       {480, 810, 960, 720}},
      {"Height read-only",
       Oddities().Refuses(Member::kHeight, ErrNo::kReadOnlyProperty),
       {480, 810, 1920, 480}},
      {"Top missing",
       Oddities().Refuses(Member::kTop, ErrNo::kNotSupported),
       {480, 540, 1920, 720}},
      {"no Font", Oddities().Fails(Member::kFont, ErrNo::kNotSupported), scaled},
      {"Font no object", Oddities().Reads(Member::kFont, Value(int32_t{5})), scaled},
      {"Font refuses its size",
       Oddities().Reads(Member::kFont, Value(host::ObjectRef(host::MakeRef<FakeFont>(8.25, true)))),
       scaled},
      // Left unreadable, X1 readable: a position; the capture could not record Left, so its cell
      // is 0, and the failing test of Left lets that 0 be set.
      {"Left unreadable",
       Oddities().Fails(Member::kLeft, ErrNo::kNotSupported).Reads(Member::kX1, Value(0.0f)),
       {0, 810, 1920, 720}},
  };
  for (const auto& c : cases) {
    ResetRegistry();
    host::App().Reset();
    host::App().set_error_sink([this](const std::string& text) { uncaught.push_back(text); });
    auto f = ShownAndResized(
        Design("Form2", kW, kH,
               {Odd(Tagged(Ctl(ControlKind::kLabel, "Odd", recorded.left, recorded.top,
                               recorded.width, recorded.height),
                           "AutoResize"),
                    c.odd),
                Tagged(Ctl(ControlKind::kLabel, "Next", 240, 1500, 960, 480), "AutoResize")}),
        0, 2, 1.5);
    EXPECT_EQ(PxBox(f->control("Odd")), c.want) << c.what;
    EXPECT_EQ(BoxOf(f->control("Next")), (Box{480, 2250, 1920, 720})) << c.what;
    EXPECT_EQ(uncaught, std::vector<std::string>{}) << c.what;
  }
}

TEST_F(ScaleFormTest, AProgramsOwnControlFindsInErrWhatTheStatementsBeforeItLeftThere) {
  // With only tagged controls asked, the Tag is read before anything clears Err: it still holds
  // the last failure of the control before, whose kind the pass knows.
  const struct {
    ControlDesign before;
    int32_t want;
  } cases[] = {
      // On no tabbed dialog: its Page fails last.
      {Tagged(Ctl(ControlKind::kLabel, "Before", 240, 540, 960, 480), "AutoResize"), 438},
      // A line has no Font; its end points are set after that.
      {Tagged(LineCtl("Before", 1, 100, 100, 900, 300), "AutoResize"), 438},
      // Not chosen: it leaves Err as the control before it did, which nothing failed on yet.
      {Ctl(ControlKind::kLabel, "Before", 240, 540, 960, 480), 0},
  };
  for (const auto& c : cases) {
    ResetRegistry();
    host::App().Reset();
    int32_t seen = -1;
    auto f = ShownAndResized(
        Design("Form2", kW, kH,
               {c.before,
                Odd(Tagged(Ctl(ControlKind::kLabel, "Odd", 240, 1500, 960, 480), "AutoResize"),
                    Oddities().SeesErrAtTag(&seen))}),
        0, 2, 1.5);
    EXPECT_EQ(seen, c.want) << c.before.name.view();
  }
}

TEST_F(ScaleFormTest, AComboBoxRefusesItsHeightAndStillFollowsOtherwise) {
  auto f = ShownAndResized(
      Design("Form1", kW, kH, {Ctl(ControlKind::kComboBox, "Combo1", 240, 540, 960, 315)}), -1, 2,
      1.5);
  const Box b = BoxOf(f->control("Combo1"));
  EXPECT_EQ(b.left, 480);
  EXPECT_EQ(b.top, 810);
  EXPECT_EQ(b.width, 1920);
  EXPECT_EQ(uncaught, std::vector<std::string>{});
}

TEST_F(ScaleFormTest, AControlTheCaptureDidNotSeeIsLeftAlone) {
  // A second instance of Form1 with more controls than the first had when it was recorded. The
  // tables may be wider than that first capture, when another form had more controls: the cells
  // past what Form1's own capture recorded are still not Form1's.
  for (const int wider : {0, 5}) {
    ResetRegistry();
    host::App().Reset();
    std::vector<ControlDesign> many;
    for (int i = 0; i < wider; ++i)
      many.push_back(Ctl(ControlKind::kLabel, "L" + std::to_string(i)));
    if (wider > 0) ShownAndResized(Design("Wider", kW, kH, std::move(many)), -1, 1, 1);
    auto first = ShownAndResized(
        Design("Form1", kW, kH, {Ctl(ControlKind::kLabel, "A", 300, 300, 600, 300)}), -1, 1, 1);
    auto second = ShownAndResized(
        Design("Form1", kW, kH,
               {Ctl(ControlKind::kLabel, "A", 300, 300, 600, 300),
                Ctl(ControlKind::kLabel, "B", 900, 300, 600, 300),
                LineCtl("Line1", -1, 105, 195, 705, 795),
                WithFont(Ctl(ControlKind::kLabel, "C", 1500, 300, 600, 300), "Arial", 12)}),
        -1, 2, 2);
    EXPECT_EQ(modMorvane::TheModule().MaxControls, std::max(wider, 1));
    EXPECT_EQ(BoxOf(second->control("A")), (Box{600, 600, 1200, 600})) << wider;
    EXPECT_EQ(BoxOf(second->control("B")), (Box{900, 300, 600, 300})) << wider;
    EXPECT_EQ(EndsOf(second->control("Line1")), (Box{105, 195, 705, 795})) << wider;
    EXPECT_EQ(BoxOf(second->control("C")), (Box{1500, 300, 600, 300})) << wider;
    EXPECT_EQ(FontSizeOf(second->control("C")), 12) << wider;
    RestoreOriginalSize(*second);
    EXPECT_EQ(BoxOf(second->control("B")), (Box{900, 300, 600, 300})) << wider;
  }
}

TEST_F(ScaleFormTest, AFormWithoutControlsScalesItsFontAndIsRefreshed) {
  FormDesign d = Design("Form1", kW, kH);
  d.font = host::testing::FontOf("Arial", 8.25);
  auto f = ShownAndResized(std::move(d), -1, 1, 1);
  host::App().set_observer(&view);
  ASSERT_TRUE(f->UserResize(kW * 2, kH));
  EXPECT_EQ(f->font().size_points(), 16.5);
  EXPECT_EQ(view.refreshes, 1);
}

TEST_F(ScaleFormTest, RestoreOnAMaximisedFormGoesNormalThenWidthThenHeight) {
  host::App().set_observer(&view);
  auto f = ShownAndResized(Design("Form2", kW, kH,
                                  {Ctl(ControlKind::kLabel, "Label1", 240, 540, 960, 480),
                                   LineCtl("Line1", -1, 5640, 4860, 180, 6000)}),
                           -1, 1.5, 1.2);
  ASSERT_TRUE(f->UserSetWindowState(host::kMaximized));
  ASSERT_NE(BoxOf(f->control("Label1")), (Box{240, 540, 960, 480}));
  view.changes.clear();
  RestoreOriginalSize(*f);
  std::vector<Member> sizing;
  for (Member m : view.ChangesOf(f.get())) {
    if (m == Member::kWindowState || m == Member::kWidth || m == Member::kHeight) {
      sizing.push_back(m);
    }
  }
  EXPECT_EQ(sizing, (std::vector<Member>{Member::kWindowState, Member::kWidth, Member::kHeight}));
  EXPECT_EQ(f->window_state(), host::kNormal);
  EXPECT_EQ(Num(f.get(), "Width"), kW);
  EXPECT_EQ(Num(f.get(), "Height"), kH);
  EXPECT_EQ(BoxOf(f->control("Label1")), (Box{240, 540, 960, 480}));
  EXPECT_EQ(EndsOf(f->control("Line1")), (Box{5640, 4860, 180, 6000}));
}

TEST_F(ScaleFormTest, RestoreLeavesANormalFormsWindowStateUnassigned) {
  auto f = ShownAndResized<OddForm>(Design("Form1", kW, kH), -1, 1.5, 1.5);
  f->sets.clear();
  RestoreOriginalSize(*f);
  EXPECT_EQ(f->sets[Member::kWindowState], 0);
  EXPECT_EQ(f->sets[Member::kWidth], 1);
  EXPECT_EQ(f->sets[Member::kHeight], 1);
}

TEST_F(ScaleFormTest, AFormInNoSlotChangesInNothingButIsRefreshed) {
  FormRef f = host::MakeRef<host::Form>(
      Design("Form1", kW, kH, {Ctl(ControlKind::kLabel, "Label1", 240, 540, 960, 480)}));
  ASSERT_TRUE(f->Show(0).ok());  // no Resize handler: never recorded
  ASSERT_TRUE(f->UserSetWindowState(host::kMaximized));
  host::App().set_observer(&view);
  RestoreOriginalSize(*f);
  EXPECT_EQ(f->window_state(), host::kMaximized);
  EXPECT_TRUE(view.changes.empty());
  EXPECT_EQ(view.refreshes, 1);
}

TEST_F(ScaleFormTest, ARecordedSizeOfZeroIsADivisionByZeroAndTheSizeRestoredBeforeStays) {
  for (const bool width : {true, false}) {
    ResetRegistry();
    host::App().Reset();
    host::App().set_error_sink([this](const std::string& text) { uncaught.push_back(text); });
    uncaught.clear();
    auto f = ShownAndResized(
        Design("Form1", kW, kH, {Ctl(ControlKind::kLabel, "Label1", 240, 540, 960, 480)}), -1, 2,
        2);
    (width ? modMorvane::TheModule().FormWidths : modMorvane::TheModule().FormHeights)[1] = 0;
    try {
      RestoreOriginalSize(*f);
      ADD_FAILURE() << "no error passed";
    } catch (const host::HostError& e) {
      EXPECT_EQ(e.number(), ErrNo::kDivisionByZero);
    }
    // The other side was restored before the division, and stays.
    if (width) {
      EXPECT_EQ(Num(f.get(), "Height"), kH);
    } else {
      EXPECT_EQ(Num(f.get(), "Width"), kW);
    }
    EXPECT_EQ(BoxOf(f->control("Label1")), (Box{480, 1080, 1920, 960}));
    // The nested passes that the restored size ran met the same error in the Resize handler.
    ASSERT_FALSE(uncaught.empty());
    EXPECT_EQ(uncaught.front(), "Run-time error '11': Division by zero");
  }
}

}  // namespace
}  // namespace morvane::scaler_test
