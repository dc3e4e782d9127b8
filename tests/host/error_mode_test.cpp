// The error object and the two error modes of a procedure activation.
#include <gtest/gtest.h>

#include <vector>

#include "morvane/host/err_object.h"
#include "morvane/host/procedure.h"

namespace morvane::host {
namespace {

class ErrorModeTest : public ::testing::Test {
 protected:
  void SetUp() override { Err().Clear(); }
  void TearDown() override { Err().Clear(); }
};

TEST_F(ErrorModeTest, ErrObjectCarriesNumberAndTheRuntimesText) {
  Err().Raise(ErrNo::kNotSupported);
  EXPECT_EQ(Err().Number(), 438);
  EXPECT_EQ(Err().Description(), "Object doesn't support this property or method");
  Err().SetNumber(0);
  EXPECT_EQ(Err().Number(), 0);
  EXPECT_EQ(Err().Description(), "");
  Err().SetNumber(31999);  // a number the runtime has no text of its own for
  EXPECT_EQ(Err().Description(), "Application-defined or object-defined error");

  EXPECT_EQ(UncaughtErrorText(ErrNo::kOverflow), "Run-time error '6': Overflow");
  EXPECT_EQ(UncaughtErrorText(ErrNo::kObjectNotSet),
            "Run-time error '91': Object variable or With block variable not set");
}

TEST_F(ErrorModeTest, ModeOffPassesTheFailureOutAsHostError) {
  Procedure proc;
  EXPECT_EQ(proc.mode(), ErrorMode::kOff);
  bool after = false;
  try {
    proc.Do(ErrNo::kInvalidPropertyValue);
    after = true;
  } catch (const HostError& e) {
    EXPECT_EQ(e.number(), ErrNo::kInvalidPropertyValue);
  }
  EXPECT_FALSE(after);
  EXPECT_EQ(Err().Number(), 380);
  EXPECT_THROW(proc.Test(ErrNo::kNotSupported), HostError);
}

TEST_F(ErrorModeTest, ResumeNextAbandonsTheFailingStatementAndGoesOn) {
  Procedure proc;
  proc.OnErrorResumeNext();
  std::vector<int> ran;
  int32_t target = 7;

  if (proc.Do(ErrNo::kNotSupported)) ran.push_back(1);
  ran.push_back(2);
  EXPECT_FALSE(proc.Let(target, Result<int32_t>(ErrNo::kOverflow)));
  EXPECT_EQ(target, 7);  // a failed value leaves the target as it was
  EXPECT_TRUE(proc.Let(target, Result<int32_t>(5)));
  EXPECT_EQ(target, 5);
  // The number stays set until something clears it, whatever succeeds after the failure.
  EXPECT_EQ(Err().Number(), 6);
  EXPECT_EQ(ran, (std::vector<int>{2}));
}

TEST_F(ErrorModeTest, FailingTestUnderResumeNextRunsTheBlockItGuards) {
  Procedure proc;
  proc.OnErrorResumeNext();
  EXPECT_TRUE(proc.Test(ErrNo::kNotSupported));
  EXPECT_EQ(Err().Number(), 438);
  // A test that does not fail decides as usual.
  EXPECT_FALSE(proc.Test(false));
  EXPECT_TRUE(proc.Test(true));
}

TEST_F(ErrorModeTest, SwitchingEitherModeClearsTheNumber) {
  Procedure proc;
  Err().Raise(ErrNo::kNotSupported);
  proc.OnErrorResumeNext();
  EXPECT_EQ(Err().Number(), 0);
  proc.Do(ErrNo::kOverflow);
  EXPECT_EQ(Err().Number(), 6);
  proc.OnErrorGoTo0();
  EXPECT_EQ(Err().Number(), 0);
  EXPECT_EQ(proc.mode(), ErrorMode::kOff);
}

// A callee that switches modes leaves the caller's mode as it was, in both directions.
TEST_F(ErrorModeTest, CalleesModeDoesNotChangeTheCallers) {
  auto callee_switching_on_then_off = [] {
    Procedure p;
    p.OnErrorResumeNext();
    p.Do(ErrNo::kNotSupported);
    p.OnErrorGoTo0();
  };
  auto callee_leaving_resume_next_on = [] {
    Procedure p;
    p.OnErrorResumeNext();
  };

  Procedure caller;
  caller.OnErrorResumeNext();
  EXPECT_TRUE(caller.Call(callee_switching_on_then_off));
  EXPECT_EQ(caller.mode(), ErrorMode::kResumeNext);
  EXPECT_FALSE(caller.Do(ErrNo::kTypeMismatch));  // still absorbed, no throw

  Procedure off_caller;
  EXPECT_TRUE(off_caller.Call(callee_leaving_resume_next_on));
  EXPECT_EQ(off_caller.mode(), ErrorMode::kOff);
  EXPECT_THROW(off_caller.Do(ErrNo::kTypeMismatch), HostError);
}

TEST_F(ErrorModeTest, ErrorLeavingAModeOffCalleeIsAbsorbedByAResumeNextCaller) {
  bool callee_went_on = false;
  auto callee = [&] {
    Procedure p;  // mode off, as on entry to every procedure
    p.Do(ErrNo::kDivisionByZero);
    callee_went_on = true;
  };
  Procedure caller;
  caller.OnErrorResumeNext();
  EXPECT_FALSE(caller.Call(callee));
  EXPECT_FALSE(callee_went_on);  // the error ended the callee at its failing statement
  EXPECT_EQ(Err().Number(), 11);
  EXPECT_TRUE(caller.Do(kOk));  // and the caller goes on with its next statement

  // A caller with its mode off passes the same error further out.
  Procedure off_caller;
  EXPECT_THROW(off_caller.Call(callee), HostError);
}

TEST_F(ErrorModeTest, WordsLeftByAFailingOperationDescribeThatFailureAndNoOther) {
  // Taken by the raise of their own number, through a callee that passes the error out.
  Procedure caller;
  caller.OnErrorResumeNext();
  EXPECT_FALSE(caller.Call([] {
    Procedure p;
    Err().LeaveWords(ErrNo::kInvalidPropertyValue, "no such name");
    p.Do(ErrNo::kInvalidPropertyValue);
  }));
  EXPECT_EQ(Err().Number(), 380);
  EXPECT_EQ(Err().Description(), "no such name");
  // The next failure has words of its own, or the text of its number.
  caller.Do(ErrNo::kInvalidPropertyValue);
  EXPECT_EQ(Err().Description(), "Invalid property value");

  // Words for one number are dropped by the raise of another, and by anything else done with the
  // error object before their own number is raised.
  const struct {
    const char* what;
    void (*between)();
  } cases[] = {
      {"another number raised", [] { Err().Raise(ErrNo::kOverflow); }},
      {"the number set", [] { Err().SetNumber(5); }},
      {"the error cleared", [] { Err().Clear(); }},
  };
  for (const auto& c : cases) {
    Err().LeaveWords(ErrNo::kInvalidPropertyValue, "stale");
    c.between();
    Err().Raise(ErrNo::kInvalidPropertyValue);
    EXPECT_EQ(Err().Description(), "Invalid property value") << c.what;
  }
  // Words left and not yet raised do not describe the error the object holds now.
  Err().Raise(ErrNo::kOverflow);
  Err().LeaveWords(ErrNo::kInvalidPropertyValue, "pending");
  EXPECT_EQ(Err().Description(), "Overflow");
  Err().Clear();
  EXPECT_EQ(Err().Description(), "");
}

}  // namespace
}  // namespace morvane::host
