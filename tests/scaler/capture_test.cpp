// Recording a form: its slot, its size and font, and five cells per control.
#include "morvane/host/err_object.h"
#include "tests/scaler/scaler_fixture.h"

namespace morvane::scaler_test {
namespace {

using modMorvane::IsRegistered;
using modMorvane::StoreOriginalLayout;
using modMorvane::TheModule;

// Gives each test forms that are loaded but not shown, so a recording starts from the sizes in the
// design and the test itself decides when it happens.
class CaptureTest : public ScalerTest {
 protected:
  // Uses EXPECT rather than ASSERT because a fatal assertion cannot stand in a function that
  // returns a value. A failed load is therefore reported and the test goes on with the form.
  FormRef Loaded(FormDesign d) {
    FormRef f = host::MakeRef<host::Form>(std::move(d));
    EXPECT_TRUE(f->Load().ok());
    return f;
  }
};

TEST_F(CaptureTest, RecordsAPlainFormAndEachControl) {
  FormRef f = Loaded(Design(
      "Form1", 4800, 3600,
      {Ctl(ControlKind::kTextBox, "Text1", 240, 120, 1200, 300),
       Ctl(ControlKind::kImage, "Image1", 240, 540, 960, 480),
       LineCtl("Line1", 0, 5640, 4860, 180, 6000), LineCtl("Line1", 1, 180, 4980, 5580, 5880)}));
  StoreOriginalLayout(*f);
  EXPECT_EQ(TheModule().FormCount, 1);
  EXPECT_EQ(TheModule().FormIndex, 1);
  EXPECT_EQ(TheModule().FormNames[1], "Form1");
  EXPECT_EQ(TheModule().RegisteredForms, " Form1 ");
  EXPECT_EQ(TheModule().FormWidths[1], 4800);
  EXPECT_EQ(TheModule().FormHeights[1], 3600);
  // The form's font exactly; a control's in whole points.
  ASSERT_TRUE(TheModule().FormFontSizes[1].has_value());
  EXPECT_EQ(TheModule().FormFontSizes[1]->ticks, 82500);
  EXPECT_EQ(CellsAt(1, 0), (Cells{240, 120, 1200, 300, 8}));
  // An image has no font: its font cell keeps 0.
  EXPECT_EQ(CellsAt(1, 1), (Cells{240, 540, 960, 480, 0}));
  // Lines: the start point and signed extents, from the end points alone.
  EXPECT_EQ(CellsAt(1, 2), (Cells{5640, 4860, -5460, 1140, 0}));
  EXPECT_EQ(CellsAt(1, 3), (Cells{180, 4980, 5400, 900, 0}));
}

// On the host's own Line, which keeps the twips it is given: neither end is rounded to a pixel.
TEST_F(CaptureTest, LineExtentsAreTakenOnTheValuesAsRead) {
  FormRef f = Loaded(Design("Form1", 4800, 3600,
                            {LineCtl("Line1", 0, 1000, 500, 200, 900),
                             // Rounded one by one these would give 201 - 100 = 101.
                             LineCtl("Line1", 1, 100.4, 0, 200.6, 0)}));
  StoreOriginalLayout(*f);
  EXPECT_EQ(CellsAt(1, 0), (Cells{1000, 500, -800, 400, 0}));
  EXPECT_EQ(*modMorvane::TheModule().CtlWidth.At(1, 1), 100);
  EXPECT_EQ(*modMorvane::TheModule().CtlLeft.At(1, 1), 100);
}

TEST_F(CaptureTest, ControlFontSizesRoundToWholePointsHalvesToEven) {
  const struct {
    double size;
    int32_t cell;
  } cases[] = {{8.25, 8}, {8.5, 8}, {9.5, 10}, {13.5, 14}, {12, 12}};
  std::vector<ControlDesign> controls;
  for (const auto& c : cases) {
    auto font = host::ObjectRef(NewFakeFont(c.size));
    controls.push_back(
        Odd(Ctl(ControlKind::kLabel, "Label1"), Oddities().Reads(Member::kFont, font)));
  }
  FormRef f = Loaded(Design("Form1", 4800, 3600, std::move(controls)));
  StoreOriginalLayout(*f);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(*modMorvane::TheModule().CtlFontSize.At(1, static_cast<int32_t>(i)), cases[i].cell)
        << cases[i].size;
  }
}

TEST_F(CaptureTest, AMemberThatFailsLeavesOnlyItsCellAndTheNextControlIsStillRecorded) {
  FormRef first = Loaded(Design("Form1", 4800, 3600,
                                {Ctl(ControlKind::kLabel, "A", 15, 30, 45, 60),
                                 Ctl(ControlKind::kLabel, "B", 75, 90, 105, 120),
                                 Ctl(ControlKind::kLabel, "C", 135, 150, 165, 180)}));
  StoreOriginalLayout(*first);
  ASSERT_EQ(CellsAt(1, 0), (Cells{15, 30, 45, 60, 8}));

  // A second instance of the form, whose controls misbehave, recorded again into the same slot.
  FormRef second = Loaded(Design("Form1", 6000, 4500,
                                 {Odd(Ctl(ControlKind::kLabel, "A", 600, 600, 600, 600),
                                      Oddities()
                                          .Fails(Member::kLeft, ErrNo::kNotSupported)
                                          .Fails(Member::kX1, ErrNo::kNotSupported)),
                                  Odd(Ctl(ControlKind::kLabel, "B", 600, 600, 600, 600),
                                      Oddities()
                                          .Fails(Member::kTop, ErrNo::kNotSupported)
                                          .Fails(Member::kFont, ErrNo::kNotSupported)
                                          .Reads(Member::kWidth, Value("abc"))),
                                  Ctl(ControlKind::kLabel, "C", 600, 600, 600, 600)}));
  StoreOriginalLayout(*second);
  // The slot is reused, its values overwritten, and the name listed a second time.
  EXPECT_EQ(TheModule().FormCount, 1);
  EXPECT_EQ(TheModule().FormIndex, 1);
  EXPECT_EQ(TheModule().RegisteredForms, " Form1  Form1 ");
  EXPECT_EQ(TheModule().FormWidths[1], 6000);
  // No position: all five cells as they were.
  EXPECT_EQ(CellsAt(1, 0), (Cells{15, 30, 45, 60, 8}));
  // Top missing, Width no number, no Font: those three cells as they were.
  EXPECT_EQ(CellsAt(1, 1), (Cells{600, 90, 105, 600, 8}));
  EXPECT_EQ(CellsAt(1, 2), (Cells{600, 600, 600, 600, 8}));
}

TEST_F(CaptureTest, AThirteenthNameFindsEverySlotTakenAndChangesNothing) {
  std::vector<FormRef> forms;
  for (int i = 1; i <= 12; ++i) {
    forms.push_back(Loaded(Design("F" + std::to_string(i), 4800, 3600,
                                  {Ctl(ControlKind::kLabel, "L", 15.0 * i, 15)})));
    StoreOriginalLayout(*forms.back());
  }
  ASSERT_EQ(TheModule().FormCount, 12);
  const std::string registered = TheModule().RegisteredForms;
  FormRef thirteenth = Loaded(
      Design("F13", 6000, 4500,
             {Ctl(ControlKind::kLabel, "L", 900, 900), Ctl(ControlKind::kLabel, "M", 900, 900)}));
  for (int attempt = 0; attempt < 2; ++attempt) {
    StoreOriginalLayout(*thirteenth);
    EXPECT_EQ(TheModule().FormCount, 12);
    EXPECT_EQ(TheModule().FormIndex, 12);
    EXPECT_EQ(TheModule().RegisteredForms, registered);
    EXPECT_FALSE(IsRegistered("F13"));
    EXPECT_EQ(modMorvane::TheModule().MaxControls, 1);
    EXPECT_EQ(TheModule().FormNames[0], "");
    EXPECT_EQ(TheModule().FormWidths[0], 0);
    for (int s = 1; s <= 12; ++s) {
      EXPECT_EQ(TheModule().FormNames[s], "F" + std::to_string(s));
      EXPECT_EQ(*modMorvane::TheModule().CtlLeft.At(s, 0), 15 * s);
    }
  }
}

TEST_F(CaptureTest, AnMDIParentKeepsOnlyItsSizeAndTakesNoSlot) {
  FormRef child = Loaded(
      Design("Child", 4800, 3600, {Ctl(ControlKind::kLabel, "L", 15, 15)}, FormKind::kMDIChild));
  StoreOriginalLayout(*child);
  FormRef parent = Loaded(
      Design("Main", 8010, 6000, {Ctl(ControlKind::kLabel, "L", 30, 30)}, FormKind::kMDIParent));
  StoreOriginalLayout(*parent);
  EXPECT_EQ(TheModule().RegisteredForms, " Child  Main ");
  EXPECT_EQ(modMorvane::TheModule().MDIWidth, 8010);
  EXPECT_EQ(modMorvane::TheModule().MDIHeight, 6000);
  EXPECT_EQ(TheModule().FormCount, 1);
  EXPECT_EQ(TheModule().FormIndex, 1);
  EXPECT_EQ(TheModule().FormNames[2], "");
  EXPECT_EQ(*modMorvane::TheModule().CtlLeft.At(1, 0), 15);
  EXPECT_EQ(*modMorvane::TheModule().CtlLeft.At(2, 0), 0);
}

TEST_F(CaptureTest, AnErrorBeforeTheControlsPassesToTheCallerAndWhatWasWrittenStays) {
  auto f = host::MakeRef<OddForm>(Design("Form1", 4800, 3600, {Ctl(ControlKind::kLabel, "L")}));
  ASSERT_TRUE(f->Load().ok());
  f->reads[Member::kHeight] = Value(3e9);
  try {
    StoreOriginalLayout(*f);
    ADD_FAILURE() << "no error passed";
  } catch (const host::HostError& e) {
    EXPECT_EQ(e.number(), ErrNo::kOverflow);
  }
  EXPECT_TRUE(IsRegistered("Form1"));
  EXPECT_EQ(TheModule().FormWidths[1], 4800);
  EXPECT_EQ(TheModule().FormHeights[1], 0);
  EXPECT_FALSE(TheModule().FormFontSizes[1].has_value());
  EXPECT_EQ(*modMorvane::TheModule().CtlLeft.At(1, 0), 0);
}

}  // namespace
}  // namespace morvane::scaler_test
