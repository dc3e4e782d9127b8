// A form's Name must be an identifier: one that code can write, and the only kind the layout
// scaler can record and find again. Any other name is refused when the form loads.
#include "morvane/host/form_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_test_support.h"
#include "morvane/host/application.h"
#include "morvane/host/procedure.h"

namespace morvane::host {
namespace {

using testing::Ctl;
using testing::NewForm;

class FormNameTest : public testing::HostTest {};

TEST_F(FormNameTest, IdentifiersLoad) {
  const std::string names[] = {"A",   "Form1", "frmMain",
                               "a_1", "Z_",    std::string(kMaxFormNameLength, 'x')};
  for (const std::string& name : names) {
    FormRef f = NewForm(name, {Ctl(ControlKind::kLabel, "Label1")});
    EXPECT_TRUE(f->Show().ok()) << name;
    EXPECT_TRUE(f->loaded()) << name;
    EXPECT_EQ(f->controls().count(), 1) << name;
  }
  EXPECT_EQ(Forms().count(), 6);
}

TEST_F(FormNameTest, AnyOtherNameIsRefusedWith380AndNothingIsMade) {
  const std::string cases[] = {"",
                               "Main Window",
                               "Main ",
                               " Main",
                               "1Form",
                               "_Form",
                               "Form-1",
                               "Form.Name",
                               "F\xC3\xB6rm",  // a letter beyond the ASCII range
                               "Tab\tName",
                               std::string(kMaxFormNameLength + 1, 'x'),
                               std::string(100000, ' ')};
  for (const std::string& name : cases) {
    const std::string shown = name.substr(0, 20);
    FormRef f = NewForm(name, {Ctl(ControlKind::kLabel, "Label1")});
    bool load_ran = false, resize_ran = false;
    f->set_on_load([&](Form&) { load_ran = true; });
    f->set_on_resize([&](Form&) { resize_ran = true; });
    EXPECT_EQ(f->Load().error(), ErrNo::kInvalidPropertyValue) << shown;
    EXPECT_EQ(f->Show().error(), ErrNo::kInvalidPropertyValue) << shown;
    EXPECT_EQ(f->Show(1).error(), ErrNo::kInvalidPropertyValue) << shown;
    EXPECT_FALSE(f->loaded()) << shown;
    EXPECT_FALSE(f->visible()) << shown;
    EXPECT_EQ(f->controls().count(), 0) << shown;
    EXPECT_FALSE(load_ran || resize_ran) << shown;
    EXPECT_EQ(Forms().count(), 0) << shown;
    EXPECT_TRUE(App().modal_stack().empty()) << shown;
  }
  EXPECT_TRUE(uncaught.empty());
}

TEST_F(FormNameTest, TheRefusalQuotesTheNameWhereverItIsRaised) {
  FormRef f = NewForm("Main Window");
  const std::string words =
      "Invalid property value: the form name \"Main Window\" is not a name (a letter, then "
      "letters, digits or underscores, at most 40 characters)";

  // Raised by a procedure whose error mode is off: in the error object and in what it throws.
  try {
    Procedure proc;
    proc.Do(f->Load());
    ADD_FAILURE() << "the load went on";
  } catch (const HostError& e) {
    EXPECT_EQ(e.number(), ErrNo::kInvalidPropertyValue);
    EXPECT_EQ(std::string(e.what()), words);
  }
  EXPECT_EQ(Err().Number(), 380);
  EXPECT_EQ(Err().Description(), words);

  // Absorbed under resume-next: the number and the words stay until something clears them.
  {
    Procedure proc;
    proc.OnErrorResumeNext();
    proc.Do(f->Show());
    EXPECT_EQ(Err().Number(), 380);
    EXPECT_EQ(Err().Description(), words);
    proc.OnErrorGoTo0();
    EXPECT_EQ(Err().Description(), "");
  }

  // Out of an event handler: the runtime reports the words.
  FormRef starter = NewForm("Starter");
  starter->set_on_load([&](Form&) {
    Procedure proc;
    proc.Do(f->Show(1));
  });
  ASSERT_TRUE(starter->Show().ok());
  EXPECT_EQ(uncaught, (std::vector<std::string>{"Run-time error '380': " + words}));
}

TEST_F(FormNameTest, ALongOrOddNameIsQuotedShortAndPrintable) {
  Procedure proc;
  proc.OnErrorResumeNext();
  proc.Do(NewForm(std::string(100000, 'x') + " y")->Load());
  const std::string long_words(Err().Description());
  EXPECT_NE(long_words.find('"' + std::string(64, 'x') + "\"... (100002 characters)"),
            std::string::npos)
      << long_words;
  EXPECT_LT(long_words.size(), 256u);

  proc.Do(NewForm("Line\nBreak")->Load());
  EXPECT_NE(Err().Description().find("\"Line\\x0ABreak\""), std::string::npos);
}

}  // namespace
}  // namespace morvane::host
