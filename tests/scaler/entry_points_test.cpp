// The resize hook decides between nothing, a capture and a scaling pass; the restore command
// always scales every control.
#include "morvane/host/err_object.h"
#include "tests/scaler/scaler_fixture.h"

namespace morvane::scaler_test {
namespace {

using modMorvane::IsRegistered;
using modMorvane::RestoreOriginalSize;
using modMorvane::TheModule;

// Design size in twips, 400 x 300 pixels at 15 twips a pixel. The ratios used below keep the
// scaled boxes on whole pixels, so the tests can compare them exactly.
constexpr double kW = 6000;
constexpr double kH = 4500;

class EntryPointsTest : public ScalerTest {
 protected:
  // Only Image1 carries the tag. With a flag of 0 a pass moves Image1 alone, with -1 it moves
  // Label1 too, so Label1 shows which controls a pass took.
  static FormDesign Sample(std::string_view name, double w = kW, double h = kH) {
    return Design(name, w, h,
                  {Tagged(Ctl(ControlKind::kImage, "Image1", 240, 540, 960, 480), "AutoResize"),
                   Ctl(ControlKind::kLabel, "Label1", 240, 1200, 1200, 300)});
  }
};

TEST_F(EntryPointsTest, AHiddenFormIsIgnoredAndTheFirstVisibleResizeOnlyRecords) {
  FormRef f = Taking(Sample("Form1"), -1);
  ASSERT_TRUE(f->Load().ok());
  // The handler runs but must record nothing yet. The record is made at Show, when the width is
  // already 9000, and that width becomes the base of every later ratio.
  ASSERT_TRUE(f->SetWidth(kW * 1.5).ok());  // a Resize while hidden
  EXPECT_EQ(modMorvane::TheModule().RegisteredForms, "");
  ASSERT_TRUE(f->Show(0).ok());
  EXPECT_TRUE(IsRegistered("Form1"));
  EXPECT_EQ(modMorvane::TheModule().FormWidths[1], kW * 1.5);
  EXPECT_EQ(BoxOf(f->control("Label1")), (Box{240, 1200, 1200, 300}));
  // 18000 over the recorded 9000 and 9000 over 4500 give 2 both ways, so Left goes from 240 to
  // 480. Measured against the design width it would be 720.
  ASSERT_TRUE(f->UserResize(kW * 3, kH * 2));
  EXPECT_EQ(BoxOf(f->control("Label1")), (Box{480, 2400, 2400, 600}));
}

TEST_F(EntryPointsTest, AMinimisedFormIsLeftAloneAndScaledAgainWhenItComesBack) {
  FormRef f = Taking(Sample("Form1"), -1);
  ASSERT_TRUE(f->Show(0).ok());
  ASSERT_TRUE(f->UserResize(kW * 2, kH * 2));
  // Attached only now, so that the refresh of the pass just run is not counted. A pass refreshes
  // the form once, which makes the count a measure of passes.
  host::App().set_observer(&view);
  ASSERT_TRUE(f->UserSetWindowState(host::kMinimized));
  EXPECT_EQ(view.refreshes, 0);
  EXPECT_EQ(BoxOf(f->control("Label1")), (Box{480, 2400, 2400, 600}));
  // Coming back raises Resize at the size the form had before. The pass runs although the boxes
  // already fit, hence one refresh.
  ASSERT_TRUE(f->UserSetWindowState(host::kNormal));
  EXPECT_EQ(view.refreshes, 1);
}

TEST_F(EntryPointsTest, ANameInOtherLetterCaseIsRegisteredButHasNoSlot) {
  FormRef first = Taking(Sample("Form1"), -1);
  ASSERT_TRUE(first->Show(0).ok());
  FormRef other = Taking(Sample("FORM1"), -1);
  ASSERT_TRUE(other->Show(0).ok());
  ASSERT_TRUE(other->UserResize(kW * 2, kH * 2));
  // Not captured, as its name counts as registered; not scaled, as no slot holds that name.
  EXPECT_EQ(TheModule().FormCount, 1);
  EXPECT_EQ(BoxOf(other->control("Label1")), (Box{240, 1200, 1200, 300}));
}

TEST_F(EntryPointsTest, ASecondInstanceIsScaledAgainstTheFirstOnesRecordFromItsFirstResize) {
  FormRef first = Taking(Sample("Form2"), 0);
  ASSERT_TRUE(first->Show(0).ok());
  // The name is already registered, so the Resize that Show raises scales at once. 12000 x 6750
  // over the recorded 6000 x 4500 gives 2 and 1.5, and Image1's Top goes from 540 to 810.
  FormRef second = Taking(Sample("Form2", kW * 2, kH * 1.5), 0);
  ASSERT_TRUE(second->Show(0).ok());
  EXPECT_EQ(BoxOf(second->control("Image1")), (Box{480, 810, 1920, 720}));
  EXPECT_EQ(BoxOf(second->control("Label1")), (Box{240, 1200, 1200, 300}));
  EXPECT_EQ(TheModule().FormCount, 1);
}

TEST_F(EntryPointsTest, AThirteenthFormIsCapturedAgainAtEveryResizeAndNeverScaled) {
  std::vector<FormRef> twelve;
  // Fills slots 1 to 12, all that a module starts with.
  for (int i = 1; i <= 12; ++i) {
    twelve.push_back(Taking(Sample("F" + std::to_string(i)), -1));
    ASSERT_TRUE(twelve.back()->Show(0).ok());
  }
  FormRef f = Taking(Sample("F13"), -1);
  ASSERT_TRUE(f->Show(0).ok());
  // Two resizes, because a capture that wrongly registered the name at the first would show only
  // as scaling at the second.
  for (const double r : {2.0, 1.5}) {
    ASSERT_TRUE(f->UserResize(kW * r, kH * r));
    EXPECT_FALSE(IsRegistered("F13"));
    EXPECT_EQ(TheModule().FormCount, 12);
    EXPECT_EQ(BoxOf(f->control("Image1")), (Box{240, 540, 960, 480}));
  }
}

TEST_F(EntryPointsTest, AProgramThatAsksForMoreSlotsHasTheThirteenthFormRecordedAndScaled) {
  std::vector<FormRef> forms;
  for (int i = 1; i <= 12; ++i) {
    forms.push_back(Taking(Sample("F" + std::to_string(i)), -1));
    ASSERT_TRUE(forms.back()->Show(0).ok());
  }
  FormRef f = Taking(Sample("F13"), -1);
  ASSERT_TRUE(f->Show(0).ok());
  EXPECT_FALSE(IsRegistered("F13"));
  // Asked for after the slots ran out: the next resize records it, the one after scales it.
  EXPECT_FALSE(modMorvane::SetFormSlots(11));  // never fewer
  EXPECT_FALSE(modMorvane::SetFormSlots(modMorvane::kSlotCapacity + 1));
  ASSERT_TRUE(modMorvane::SetFormSlots(13));
  // No pass has moved the controls so far, so this capture pairs the design boxes with a form of
  // 9000 x 6750. The ratio at 18000 x 13500 is therefore 2, not 3.
  ASSERT_TRUE(f->UserResize(kW * 1.5, kH * 1.5));
  EXPECT_TRUE(IsRegistered("F13"));
  ASSERT_TRUE(f->UserResize(kW * 3, kH * 3));  // twice the size it was recorded at
  EXPECT_EQ(BoxOf(f->control("Image1")), (Box{480, 1080, 1920, 960}));
  // The tables' slot bound follows the slots asked for, not the capacity: 13 can be read and 14 is
  // out of range.
  EXPECT_EQ(modMorvane::TheModule().CtlLeft.At(13, 0).ok(), true);
  EXPECT_EQ(modMorvane::TheModule().CtlLeft.At(14, 0).error(), ErrNo::kSubscriptOutOfRange);
  // A fourteenth finds every slot taken again.
  FormRef g = Taking(Sample("F14"), -1);
  ASSERT_TRUE(g->Show(0).ok());
  EXPECT_FALSE(IsRegistered("F14"));
  // The slot count belongs to the state a reset clears. Left at 13, it would carry over to
  // whatever uses the process's module next.
  modMorvane::ResetRegistry();
  EXPECT_EQ(modMorvane::TheModule().FormSlots, modMorvane::kStartingSlots);
}

TEST_F(EntryPointsTest, AModuleOfItsOwnRecordsAndScalesWithoutTouchingTheProcesssModule) {
  modMorvane::Module own;
  FormRef f = host::MakeRef<host::Form>(Sample("Form1"));
  // The handler holds the module by reference, so the module must be alive whenever the form
  // raises Resize.
  f->set_on_resize([&own](host::Form& form) { own.ResizeForm(form, -1); });
  ASSERT_TRUE(f->Show(0).ok());
  EXPECT_TRUE(own.IsRegistered("Form1"));
  EXPECT_FALSE(IsRegistered("Form1"));
  EXPECT_EQ(TheModule().FormCount, 0);
  ASSERT_TRUE(f->UserResize(kW * 3, kH * 2));
  EXPECT_EQ(BoxOf(f->control("Label1")), (Box{720, 2400, 3600, 600}));
  // The slot count is kept by each module too, so raising it here leaves the process's at its
  // start value.
  ASSERT_TRUE(own.SetFormSlots(modMorvane::kStartingSlots + 1));
  EXPECT_EQ(modMorvane::FormSlotCount(), modMorvane::kStartingSlots);
  own.RestoreOriginalSize(*f);
  EXPECT_EQ(BoxOf(f->control("Label1")), (Box{240, 1200, 1200, 300}));
}

TEST_F(EntryPointsTest, RestoreLaysOutEveryControlWhateverTheFormsOwnFlag) {
  // The form's own handler scales tagged controls only, and runs nested as the size goes back.
  int resizes = 0;
  FormRef f = host::MakeRef<host::Form>(Sample("Form2"));
  f->set_on_resize([&resizes](host::Form& form) {
    ++resizes;
    modMorvane::ResizeForm(form, 0);
  });
  ASSERT_TRUE(f->Show(0).ok());
  ASSERT_TRUE(f->UserResize(kW * 2, kH * 1.5));
  // Puts Label1 where no ratio would. The handler's passes skip it as untagged, so only a pass
  // over every control can bring it back to 240.
  ASSERT_TRUE(host::SetByName(f->control("Label1"), "Left", Value(3000.0)).ok());
  // Show and the user's resize have already been counted. From here on only the events that the
  // restore causes count.
  resizes = 0;
  RestoreOriginalSize(*f);
  EXPECT_EQ(resizes, 2);  // Width, then Height
  EXPECT_EQ(BoxOf(f->control("Image1")), (Box{240, 540, 960, 480}));
  EXPECT_EQ(BoxOf(f->control("Label1")), (Box{240, 1200, 1200, 300}));
}

TEST_F(EntryPointsTest, AHandlerThatResizesItsFormAgainEndsWithTheLayoutOfTheFinalSize) {
  // A form that keeps a smallest width: its handler sets the width, which runs the handler
  // nested, before it scales.
  int depth = 0;
  int deepest = 0;
  FormRef f = host::MakeRef<host::Form>(Sample("Form1"));
  f->set_on_resize([&](host::Form& form) {
    ++depth;
    deepest = std::max(deepest, depth);
    // This test also ends the recursion: the nested call finds the width already at 4500 and does
    // not set it again, so the depth stops at 2.
    if (Num(&form, "Width") < kW * 0.75) {
      host::SetByName(&form, "Width", Value(kW * 0.75)).IgnoreError();
    }
    modMorvane::ResizeForm(form, -1);
    --depth;
  });
  ASSERT_TRUE(f->Show(0).ok());
  // Asks for 3000 x 9000. The handler widens the form to 4500, the nested run scales by 0.75 and
  // 2, and the outer run then scales by the same ratios, since it reads the size after the change.
  // Left ends at 240 x 0.75 = 180.
  ASSERT_TRUE(f->UserResize(kW * 0.5, kH * 2));
  EXPECT_EQ(deepest, 2);
  EXPECT_EQ(Num(f.get(), "Width"), kW * 0.75);
  EXPECT_EQ(BoxOf(f->control("Label1")), (Box{180, 2400, 900, 600}));
}

TEST_F(EntryPointsTest, AnErrorInTheScalingReachesTheHostFromTheResizeEvent) {
  FormRef f = Taking(Sample("Form1"), -1);
  ASSERT_TRUE(f->Show(0).ok());
  // Slot 1 is this form's, the first one recorded. The next pass has to divide the new height by
  // this 0.
  modMorvane::TheModule().FormHeights[1] = 0;
  ASSERT_TRUE(f->UserResize(kW * 2, kH * 2));
  EXPECT_EQ(uncaught, std::vector<std::string>{"Run-time error '11': Division by zero"});
  // The division fails before any control is moved, so the layout stays whole and not half scaled.
  EXPECT_EQ(BoxOf(f->control("Label1")), (Box{240, 1200, 1200, 300}));
}

}  // namespace
}  // namespace morvane::scaler_test
