// The probes answer by trying one read, and never let an error out.
#include "morvane/host/err_object.h"
#include "morvane/host/procedure.h"
#include "tests/scaler/scaler_fixture.h"

namespace morvane::scaler_test {
namespace {

using modMorvane::HasPosition;
using modMorvane::IsForm;
using modMorvane::IsMDIForm;

class ProbesTest : public ScalerTest {};

TEST_F(ProbesTest, TellAnMDIParentFromOtherFormsWhateverErrorWasLeftBefore) {
  const struct {
    FormKind kind;
    bool is_form;
  } cases[] = {
      {FormKind::kPlain, true}, {FormKind::kMDIChild, true}, {FormKind::kMDIParent, false}};
  // The two probes must give opposite answers for each kind, and an MDI child counts as an
  // ordinary form.
  for (const auto& c : cases) {
    FormRef f = host::MakeRef<host::Form>(Design("F", 4800, 3600, {}, c.kind));
    // A number left over from an earlier absorbed failure does not mislead the probe.
    host::Err().Raise(ErrNo::kNotSupported);
    EXPECT_EQ(IsForm(f.get()), c.is_form) << static_cast<int>(c.kind);
    // Raised again so that the second probe also starts with a leftover number, whatever the first
    // one did with it.
    host::Err().Raise(ErrNo::kNotSupported);
    EXPECT_EQ(IsMDIForm(f.get()), !c.is_form) << static_cast<int>(c.kind);
  }
}

TEST_F(ProbesTest, LeaveTheCallersErrorModeAsItWas) {
  FormRef f = host::MakeRef<host::Form>(Design("F", 4800, 3600));
  host::Procedure proc;
  proc.OnErrorResumeNext();
  EXPECT_TRUE(IsForm(f.get()));
  // A null control makes the probe fail inside, which is the path most likely to disturb the
  // caller's error mode.
  EXPECT_FALSE(HasPosition(nullptr));
  // Do absorbs the error only while resume-next is still in force; had a probe switched the mode
  // off, this would throw.
  EXPECT_NO_THROW(proc.Do(ErrNo::kNotSupported));
  EXPECT_EQ(proc.mode(), host::ErrorMode::kResumeNext);
}

TEST_F(ProbesTest, HasPositionWhenLeftOrElseX1ReadsAsAWholeNumber) {
  const Oddities none;
  // A successful read is not enough: the value must also convert to a 32-bit whole number. The
  // text "120" does; "x", Null and 3e9 (above 2147483647) do not, and the probe then falls back to
  // X1.
  const struct {
    const char* what;
    ControlKind kind;
    Oddities odd;
    bool has_position;
    bool reads_x1;
  } cases[] = {
      {"text box", ControlKind::kTextBox, none, true, false},
      {"line", ControlKind::kLine, none, true, true},
      {"neither member", ControlKind::kLabel,
       Oddities()
           .Fails(Member::kLeft, ErrNo::kNotSupported)
           .Fails(Member::kX1, ErrNo::kNotSupported),
       false, true},
      {"Left as numeric text", ControlKind::kLabel, Oddities().Reads(Member::kLeft, Value("120")),
       true, false},
      {"Left as other text", ControlKind::kLabel,
       Oddities().Reads(Member::kLeft, Value("x")).Fails(Member::kX1, ErrNo::kNotSupported), false,
       true},
      {"Left past 32 bits", ControlKind::kLabel,
       Oddities().Reads(Member::kLeft, 3e9).Fails(Member::kX1, ErrNo::kNotSupported), false, true},
      {"Left Null but X1 a number", ControlKind::kLabel,
       Oddities().Reads(Member::kLeft, Value::Null()).Reads(Member::kX1, Value(int32_t{5})), true,
       true},
  };
  for (const auto& c : cases) {
    // Declared before the form, so the counter outlives the control that holds its address.
    int x1_reads = 0;
    // The case is const, so the counter is attached to a copy.
    Oddities odd = c.odd;
    odd.CountsX1(&x1_reads);
    FormRef f =
        host::MakeRef<host::Form>(Design("F", 4800, 3600, {Odd(Ctl(c.kind, "C", 120, 120), odd)}));
    ASSERT_TRUE(f->Load().ok());
    EXPECT_EQ(HasPosition(f->controls().at(0)), c.has_position) << c.what;
    // Checks the order as well as the answer: X1 must stay unread when Left already settles the
    // matter.
    EXPECT_EQ(x1_reads > 0, c.reads_x1) << c.what;
  }
  EXPECT_FALSE(HasPosition(nullptr));
}

}  // namespace
}  // namespace morvane::scaler_test
