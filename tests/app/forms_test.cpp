// Form1 and Form2 on the in-memory model: what their design data creates, what Load does, and how
// "Show Form2" creates and shows the one Form2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/forms.h"
#include "morvane/host/application.h"
#include "morvane/host/controls/list_controls.h"
#include "morvane/scaler/registry.h"

namespace morvane {
namespace {

// Gives each control's name in the order the design lists it, with the index in brackets for an
// element of a control array. A negative index means a plain control, so index 0 still gets its
// suffix: "Line1" with index 0 becomes "Line1(0)", while "Label1" with -1 stays as it is.
std::vector<std::string> Names(const host::FormDesign& d) {
  std::vector<std::string> out;
  for (const host::ControlDesign& c : d.controls) {
    out.push_back(c.name.str() + (c.index >= 0 ? "(" + std::to_string(c.index) + ")" : ""));
  }
  return out;
}

class FormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The application and the registry outlive a single test, so both are cleared before and after
    // each one; otherwise a form recorded by one test would still be there in the next.
    host::App().Reset();
    modMorvane::ResetRegistry();
  }
  void TearDown() override {
    host::App().Reset();
    modMorvane::ResetRegistry();
  }
};

TEST_F(FormsTest, TheFormsHoldTheirControlsInCreationOrder) {
  EXPECT_EQ(Names(app::Form1Design()),
            (std::vector<std::string>{"SSTab1", "Check4", "Check3", "Text4", "Command3", "Check2",
                                      "Command2", "List1", "Check1", "Command1", "Combo1", "Frame1",
                                      "Text3", "Text2", "Text1", "Line1(2)", "Line1(1)", "Line1(0)",
                                      "Label1"}));
  EXPECT_EQ(Names(app::Form2Design()),
            (std::vector<std::string>{"Command2", "Text1", "File1", "Label1", "Image2", "Image1"}));
}

TEST_F(FormsTest, StartUpFillsTheListAndTheComboBox) {
  app::Demo demo;
  ASSERT_TRUE(demo.Start().ok());
  // The casts are unchecked: they hold only while the design makes List1 a list box and Combo1 a
  // combo box.
  auto* list = static_cast<host::ListBox*>(demo.form1().control("List1"));
  auto* combo = static_cast<host::ComboBox*>(demo.form1().control("Combo1"));
  std::vector<std::string> items;
  for (const host::Text& t : list->items()) items.push_back(t.str());
  EXPECT_EQ(items, (std::vector<std::string>{
                       "This List control may not resize ", "correctly, even using the Arial font,",
                       "because the Height property must match ", "the rows' Heights"}));
  ASSERT_EQ(combo->items().size(), 1u);
  EXPECT_EQ(combo->list_index(), 0);
  EXPECT_EQ(combo->text().view(), "Similar as above");
  // Showing it raised the first Resize, which recorded the form.
  EXPECT_TRUE(demo.form1().visible());
  // The spaces around the name are part of the search, so a longer name such as "Form10" would not
  // match.
  EXPECT_NE(modMorvane::TheModule().RegisteredForms.find(" Form1 "), std::string::npos);
}

TEST_F(FormsTest, ShowForm2CreatesOneForm2AndShowsItModallyEachTime) {
  app::Demo demo;
  ASSERT_TRUE(demo.Start().ok());
  host::Control& show = *demo.form1().control("Command1");
  EXPECT_EQ(demo.form2(), nullptr);

  host::Form* first = nullptr;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    bool seen = false;
    // Posted before the click because the click on Command1 does not return while Form2 is shown
    // modally. The posted work runs during that wait, and its UserClose at the end lets the click
    // return.
    host::App().Post([&] {
      seen = true;
      host::Form* f2 = demo.form2();
      ASSERT_NE(f2, nullptr);
      // Round 0 stores the pointer and round 1 compares against it.
      if (!first) first = f2;
      EXPECT_EQ(f2, first);  // the same object every time
      EXPECT_TRUE(f2->visible());
      EXPECT_FALSE(demo.form1().UserClick(show));  // Form1 takes no input meanwhile
      EXPECT_TRUE(f2->UserClose());
    });
    EXPECT_TRUE(demo.form1().UserClick(show));
    EXPECT_TRUE(seen);
    // Closing unloads Form2 but keeps the object, which the next round shows again.
    EXPECT_FALSE(demo.form2()->loaded());
  }
  EXPECT_EQ(host::App().uncaught_errors(), 0);
}

}  // namespace
}  // namespace morvane
