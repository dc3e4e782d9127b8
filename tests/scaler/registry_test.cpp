// The registry: how names are listed and found, and how the control tables grow.
#include <cstdint>
#include <limits>

#include "morvane/host/err_object.h"
#include "tests/scaler/scaler_fixture.h"

namespace morvane::scaler_test {
namespace {

using modMorvane::IsRegistered;
using modMorvane::StoreOriginalLayout;
using modMorvane::TheModule;

// Forms here are captured by a direct call, without a Resize handler, so the registry's state
// comes from the captures alone. In the tables the first index is the slot, counted from 1 with
// slot 0 left empty, and the second is the control, counted from 0.
class RegistryTest : public ScalerTest {
 protected:
  // Loads a form with `n` labels, label i at Left 15 * (i + 1), and captures it.
  FormRef Captured(std::string_view name, int n) {
    std::vector<ControlDesign> controls;
    for (int i = 0; i < n; ++i) {
      // Each label gets a Left of its own, 15, 30, 45 and so on, so a value that lands in the
      // wrong cell shows up.
      controls.push_back(
          Ctl(ControlKind::kLabel, "Label" + std::to_string(i), 15.0 * (i + 1), 30, 600, 300));
    }
    FormRef f = host::MakeRef<host::Form>(Design(name, 4800, 3600, std::move(controls)));
    EXPECT_TRUE(f->Load().ok());
    StoreOriginalLayout(*f);
    return f;
  }
};

TEST_F(RegistryTest, StartsEmpty) {
  EXPECT_FALSE(IsRegistered("Form1"));
  EXPECT_FALSE(IsRegistered(""));
  EXPECT_FALSE(TheModule().CtlLeft.allocated());
  EXPECT_EQ(TheModule().CtlLeft.columns(), 0);
  // Before the first allocation even cell (0, 0) is an error and does not read as 0.
  EXPECT_EQ(TheModule().CtlLeft.At(0, 0).error(), ErrNo::kSubscriptOutOfRange);
  EXPECT_EQ(TheModule().MaxControls, 0);
  EXPECT_EQ(TheModule().FormCount, 0);
}

TEST_F(RegistryTest, ListsNamesBetweenBlanksAndFindsThemWhateverTheirCase) {
  Captured("Form1", 1);
  Captured("Form2", 1);
  // Each name brings its own blank on either side, so two blanks stand between neighbours.
  EXPECT_EQ(TheModule().RegisteredForms, " Form1  Form2 ");
  EXPECT_EQ(TheModule().FormCount, 2);
  EXPECT_EQ(TheModule().FormNames[0], "");
  EXPECT_EQ(TheModule().FormNames[1], "Form1");
  EXPECT_EQ(TheModule().FormNames[2], "Form2");

  // Searching the list for the name between two blanks is not enough. The empty name would match
  // the two blanks between the entries, "Form1 " would match with the first of them, and "Form1
  // Form2" would match the whole list. All of these must be refused.
  const struct {
    std::string_view name;
    bool registered;
  } cases[] = {{"Form1", true},   {"FORM1", true},   {"form2", true},         {"Form", false},
               {"orm1", false},   {"Form12", false}, {"Form1  Form2", false}, {"", false},
               {" Form1", false}, {"Form1 ", false}};
  for (const auto& c : cases) EXPECT_EQ(IsRegistered(c.name), c.registered) << c.name;
}

TEST_F(RegistryTest, BlanksKeepAShorterNameFromMatchingALongerOne) {
  Captured("Form10", 0);
  // If this were true, a form named Form1 would pass for recorded and would never be captured.
  EXPECT_FALSE(IsRegistered("Form1"));
  EXPECT_FALSE(IsRegistered("orm10"));
  EXPECT_TRUE(IsRegistered("form10"));
}

TEST_F(RegistryTest, ControlTablesGrowOnlyForMoreControlsAndKeepEveryValueInPlace) {
  Captured("A", 5);
  EXPECT_EQ(TheModule().MaxControls, 5);
  // The table's bound is the control count itself and is inclusive, so 5 controls give columns 0
  // to 5, one more than the captures fill.
  EXPECT_EQ(TheModule().CtlLeft.columns(), 6);
  Captured("B", 3);
  EXPECT_EQ(TheModule().MaxControls, 5);
  EXPECT_EQ(TheModule().CtlLeft.columns(), 6);
  Captured("C", 9);
  EXPECT_EQ(TheModule().MaxControls, 9);
  // The tables share one bound, MaxControls, so they have to grow together.
  for (const auto* t : modMorvane::TheModule().ControlTables()) EXPECT_EQ(t->columns(), 10);
  for (int i = 0; i < 5; ++i) {
    // Widening the rows must not shift what they hold: slot 1 still reads 15 to 75 after the
    // growth from 6 columns to 10.
    EXPECT_EQ(*TheModule().CtlLeft.At(1, i), 15 * (i + 1)) << i;
    EXPECT_EQ(*TheModule().CtlWidth.At(1, i), 600) << i;
  }
  // Cells no capture wrote are 0, the slot dimension is 0 to 12 and nothing beyond.
  EXPECT_EQ(*TheModule().CtlLeft.At(1, 5), 0);
  // B's third label, 15 x 3. The next cell is past B's three controls and reads 0, although the
  // table has room there.
  EXPECT_EQ(*TheModule().CtlLeft.At(2, 2), 45);
  EXPECT_EQ(*TheModule().CtlLeft.At(2, 3), 0);
  EXPECT_EQ(*TheModule().CtlLeft.At(0, 9), 0);
  EXPECT_EQ(*TheModule().CtlLeft.At(12, 9), 0);
  EXPECT_EQ(TheModule().CtlLeft.At(13, 0).error(), ErrNo::kSubscriptOutOfRange);
  EXPECT_EQ(TheModule().CtlLeft.At(1, 10).error(), ErrNo::kSubscriptOutOfRange);
}

TEST_F(RegistryTest, EveryCellWithinTheBoundsReadsWhatWasWrittenThereOr0) {
  Captured("A", 5);
  // Slot 7 was never captured: its cells read 0 up to the bound, and take a value like any.
  EXPECT_EQ(*TheModule().CtlLeft.At(7, 0), 0);
  EXPECT_EQ(*TheModule().CtlLeft.At(7, 5), 0);
  // The neighbours read below show that a write into an unused slot changes that one cell only.
  ASSERT_TRUE(TheModule().CtlLeft.Put(7, 3, 11).ok());
  EXPECT_EQ(*TheModule().CtlLeft.At(7, 3), 11);
  EXPECT_EQ(*TheModule().CtlLeft.At(7, 2), 0);
  EXPECT_EQ(*TheModule().CtlLeft.At(7, 4), 0);
  EXPECT_EQ(*TheModule().CtlLeft.At(1, 4), 75);
  EXPECT_EQ(TheModule().CtlLeft.Put(7, 6, 1).error(), ErrNo::kSubscriptOutOfRange);
  // A smaller bound drops what lies past it; grown again, those cells are new ones.
  ASSERT_TRUE(TheModule().CtlLeft.Redim(2).ok());
  EXPECT_EQ(TheModule().CtlLeft.At(7, 3).error(), ErrNo::kSubscriptOutOfRange);
  ASSERT_TRUE(TheModule().CtlLeft.Redim(5).ok());
  EXPECT_EQ(*TheModule().CtlLeft.At(7, 3), 0);
  // This cell held 60 before the cut to columns 0 to 2. Growing again must not bring the old value
  // back, while column 2 kept its 45.
  EXPECT_EQ(*TheModule().CtlLeft.At(1, 3), 0);
  EXPECT_EQ(*TheModule().CtlLeft.At(1, 2), 45);
}

TEST_F(RegistryTest, AFormWithoutControlsAllocatesNothing) {
  Captured("Form1", 0);
  EXPECT_TRUE(IsRegistered("Form1"));
  // A count of 0 does not exceed the starting bound, so nothing is allocated. A registered form
  // can thus exist while the tables are still unallocated, and code that reads them has to expect
  // that.
  EXPECT_EQ(TheModule().MaxControls, 0);
  EXPECT_FALSE(TheModule().CtlLeft.allocated());
}

// Controls whose Count no memory could hold.
class CountOnly : public host::Object {
 public:
  explicit CountOnly(int32_t n) : Object(Members()), n_(n) {}
  std::string_view TypeName() const override { return "Object"; }

 private:
  static const host::MemberTable& Members() {
    static const host::MemberTable table{
        {Member::kCount, host::NumberMember(host::NumberType::kLong,
                                            [](host::Object& o, Member) -> host::Result<double> {
                                              // The cast holds because only CountOnly hands this
                                              // table to its base class.
                                              return static_cast<CountOnly&>(o).n_;
                                            })},
    };
    return table;
  }
  int32_t n_;
};

TEST_F(RegistryTest, TablesThatCannotGrowStayAsTheyWereWithTheirBound) {
  Captured("A", 2);
  auto huge = host::MakeRef<OddForm>(Design("Huge", 4800, 3600));
  ASSERT_TRUE(huge->Load().ok());
  // Replaces what the form answers for Controls after loading, so the capture reads a count of
  // 2147483647 and asks for tables of that bound.
  huge->reads[Member::kControls] =
      Value(host::ObjectRef(host::MakeRef<CountOnly>(std::numeric_limits<int32_t>::max())));
  try {
    StoreOriginalLayout(*huge);
    // Reached only if nothing was thrown. Without it the test would pass when the capture
    // succeeds.
    ADD_FAILURE() << "the capture went on";
  } catch (const host::HostError& e) {
    EXPECT_EQ(e.number(), ErrNo::kOutOfMemory);
  }
  // The bound may go up only once the tables have grown. Raised too early, it would make a later
  // capture of, say, 5 controls skip the growth and write past column 2.
  EXPECT_EQ(TheModule().MaxControls, 2);
  for (const auto* t : modMorvane::TheModule().ControlTables()) EXPECT_EQ(t->columns(), 3);
  EXPECT_EQ(*TheModule().CtlLeft.At(1, 1), 30);
  // What was done before the failure stays: the slot is taken, but the name is not registered.
  EXPECT_EQ(TheModule().FormCount, 2);
  EXPECT_EQ(TheModule().FormNames[2], "Huge");
  EXPECT_FALSE(IsRegistered("Huge"));
}

TEST_F(RegistryTest, AForgottenFormGivesItsSlotBackAndTheLastSlotTakesItsPlace) {
  const FormRef first = Captured("First", 2);
  const FormRef second = Captured("Second", 3);
  const FormRef third = Captured("Third", 1);
  ASSERT_EQ(TheModule().FormCount, 3);
  EXPECT_FALSE(modMorvane::ForgetForm("Nobody"));
  EXPECT_TRUE(modMorvane::ForgetForm("FIRST"));  // letter case ignored
  EXPECT_FALSE(IsRegistered("First"));
  EXPECT_FALSE(modMorvane::ForgetForm("First"));  // once
  // The list keeps the order of capture while the slots do not: Third comes last here but now
  // holds slot 1.
  EXPECT_EQ(TheModule().RegisteredForms, " Second  Third ");
  EXPECT_EQ(modMorvane::RecordedFormCount(), 2);
  // The last form's record moved into slot 1, cells and all; slot 3 reads as never used.
  EXPECT_EQ(TheModule().FormNames[1], "Third");
  EXPECT_EQ(TheModule().FormControlCounts[1], 1);
  EXPECT_EQ(*TheModule().CtlLeft.At(1, 0), 15);
  // First had two labels, and its second left 30 here. Third has one, so the move must clear the
  // rest of the row as well.
  EXPECT_EQ(*TheModule().CtlLeft.At(1, 1), 0);
  EXPECT_EQ(TheModule().FormNames[2], "Second");
  EXPECT_EQ(*TheModule().CtlLeft.At(2, 2), 45);
  EXPECT_EQ(TheModule().FormNames[3], "");
  EXPECT_EQ(TheModule().FormControlCounts[3], 0);
  EXPECT_EQ(*TheModule().CtlLeft.At(3, 0), 0);
  EXPECT_TRUE(modMorvane::RecordedSizeOf(*third).has_value());
  EXPECT_FALSE(modMorvane::RecordedSizeOf(*first).has_value());
  // The next form takes the slot after those in use; the forgotten one is recorded afresh.
  Captured("Fourth", 1);
  EXPECT_EQ(TheModule().FormNames[3], "Fourth");
  // Slot 1 was its place before, but it now belongs to Third. A form recorded again is appended
  // like a new one.
  StoreOriginalLayout(*first);
  EXPECT_EQ(TheModule().FormNames[4], "First");
  EXPECT_EQ(TheModule().FormCount, 4);
  // The last slot given back is simply emptied.
  EXPECT_TRUE(modMorvane::ForgetForm("First"));
  EXPECT_EQ(TheModule().FormCount, 3);
  EXPECT_EQ(TheModule().FormNames[4], "");
}

TEST_F(RegistryTest, ResetGivesTheStartValuesBack) {
  Captured("Form1", 3);
  modMorvane::ResetRegistry();
  EXPECT_EQ(TheModule().RegisteredForms, "");
  EXPECT_EQ(TheModule().FormNames[1], "");
  EXPECT_EQ(modMorvane::TheModule().FormWidths[1], 0);
  // An unrecorded font size is an empty optional, not a 0 as for the widths.
  EXPECT_FALSE(modMorvane::TheModule().FormFontSizes[1].has_value());
  EXPECT_EQ(TheModule().FormCount, 0);
  EXPECT_EQ(TheModule().MaxControls, 0);
  EXPECT_EQ(modMorvane::TheModule().FormIndex, 0);
  // The tables are released, not just zeroed, so the next capture with controls allocates them
  // anew from a bound of 0.
  EXPECT_FALSE(TheModule().CtlLeft.allocated());
}

}  // namespace
}  // namespace morvane::scaler_test
