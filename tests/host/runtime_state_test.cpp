// The runtime state in use: a fresh one stands in for the process's own, for everything that reads
// the error object, the screen or the notices, until the process's own is put back untouched.
#include "morvane/host/runtime_state.h"

#include <gtest/gtest.h>

#include <vector>

#include "morvane/host/application.h"
#include "morvane/host/form.h"
#include "morvane/host/member_access.h"
#include "morvane/host/procedure.h"

namespace morvane::host {
namespace {

class Recorder : public Notices {
 public:
  void Changed(Object&, Member m) override { members.push_back(m); }
  void Refreshed(Form&) override {}
  std::vector<Member> members;
};

TEST(RuntimeStateTest, AFreshStateStandsInForTheProcessesOwnUntilItIsPutBack) {
  App().Reset();
  Err().Raise(ErrNo::kOverflow);
  RuntimeState fresh;
  Recorder heard;
  fresh.notices = &heard;
  ASSERT_TRUE(fresh.screen.set_dpi(192).ok());
  RuntimeState* const was = UseState(&fresh);
  EXPECT_EQ(&TheState(), &fresh);
  EXPECT_EQ(Err().Number(), 0);
  EXPECT_EQ(TheScreen().dpi(), 192);
  {
    // A form made now measures with the fresh screen and tells the fresh sink.
    FormDesign d;
    d.name = "Fresh";
    ControlDesign c;
    c.kind = ControlKind::kCommandButton;
    c.name = "Button";
    c.width = 1200;
    d.controls.push_back(c);
    FormRef f = MakeRef<Form>(d);
    ASSERT_TRUE(f->Load().ok());
    EXPECT_EQ(f->controls().at(0)->box_px(Box::kWidth), 160);
    Procedure proc;
    proc.OnErrorResumeNext();
    proc.Do(SetMember(f->controls().at(0), Member::kWidth, Value(-1.0)));
    EXPECT_EQ(Err().Number(), static_cast<int32_t>(ErrNo::kInvalidPropertyValue));
    proc.Do(SetMember(f->controls().at(0), Member::kWidth, Value(2400.0)));
    EXPECT_EQ(heard.members, std::vector<Member>{Member::kWidth});
    f->Unload().IgnoreError();
  }
  EXPECT_EQ(UseState(nullptr), &fresh);
  EXPECT_EQ(was, &TheState());
  EXPECT_EQ(Err().Number(), static_cast<int32_t>(ErrNo::kOverflow));
  EXPECT_EQ(TheScreen().dpi(), 96);
  EXPECT_EQ(TheNotices(), nullptr);
  Err().Clear();
}

}  // namespace
}  // namespace morvane::host
