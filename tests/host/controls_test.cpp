// The intrinsic controls and a form's Controls collection: order, containers and tabs, the
// hidden-tab offset, fonts of their own, and the controls whose size follows their contents.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host_test_support.h"
#include "morvane/host/control.h"
#include "morvane/host/controls/file_list_box.h"
#include "morvane/host/controls/line.h"
#include "morvane/host/controls/list_controls.h"
#include "morvane/host/controls/option_button.h"
#include "morvane/host/controls/tab_dialog.h"

namespace morvane::host {
namespace {

using testing::Ctl;
using testing::FontOf;
using testing::LineCtl;
using testing::Num;

class ControlsTest : public testing::HostTest {
 protected:
  static std::string Str(Object* o, std::string_view member) {
    const auto v = GetByName(o, member);
    EXPECT_TRUE(v.ok()) << member;
    return v.ok() ? v->text().str() : std::string();
  }
  static Object* FontOfControl(Object* o) {
    const auto v = GetByName(o, "Font");
    EXPECT_TRUE(v.ok());
    return v.ok() ? v->object() : nullptr;
  }
};

// A tabbed-dialog control with three tabs, tab 2 shown, and controls on each tab, one of them a
// frame with a control of its own; then a frame on the form and a control array of lines. The
// Left values are those for tab 2 shown: the other tabs' controls sit 75000 twips to the left.
std::vector<ControlDesign> TabbedDesign() {
  ControlDesign tabs = Ctl(ControlKind::kTabDialog, "SSTab1", 5940, 180, 4635, 2115);
  tabs.tabs = 3;
  tabs.current_tab = 2;
  tabs.tab_captions = {"Tab 0", "Tab 1", "Tab 2"};
  tabs.tab_height = 520;
  tabs.font = FontOf("Tahoma");
  auto on_tab = [](ControlDesign d, const char* container, int16_t tab) {
    d.container = container;
    d.tab = tab;
    return d;
  };
  ControlDesign text3 = Ctl(ControlKind::kTextBox, "Text3", 180, 840, 3015, 795);
  text3.container = "Frame1";
  return {
      tabs,
      on_tab(Ctl(ControlKind::kCheckBox, "Check4", 660, 1140, 1275, 315), "SSTab1", 2),
      on_tab(Ctl(ControlKind::kCheckBox, "Check3", -74580, 900, 1275, 315), "SSTab1", 1),
      on_tab(Ctl(ControlKind::kTextBox, "Text4", -74760, 1380, 2055, 435), "SSTab1", 0),
      on_tab(Ctl(ControlKind::kFrame, "Frame2", -74760, 300, 2000, 600), "SSTab1", 0),
      on_tab(Ctl(ControlKind::kLabel, "Label2", 60, 60, 900, 255), "Frame2", -1),
      Ctl(ControlKind::kFrame, "Frame1", 180, 900, 3495, 1815),
      text3,
      LineCtl("Line1", 2, 180, 4980, 180, 6000),
      LineCtl("Line1", 1, 5640, 4860, 180, 6000),
      LineCtl("Line1", 0, 180, 4980, 5580, 5880),
      Ctl(ControlKind::kLabel, "Label1", 180, 240, 855, 255),
  };
}

TEST_F(ControlsTest, ControlsHoldsEveryControlInCreationOrder) {
  FormRef f = testing::ShownForm("Form1", TabbedDesign());
  auto controls = GetByName(f.get(), "Controls");
  ASSERT_TRUE(controls.ok());
  Object* c = controls->object();
  const struct {
    const char* name;
    int index;  // -1: not an element of a control array
    const char* container;
  } want[] = {
      {"SSTab1", -1, "Form1"}, {"Check4", -1, "SSTab1"}, {"Check3", -1, "SSTab1"},
      {"Text4", -1, "SSTab1"}, {"Frame2", -1, "SSTab1"}, {"Label2", -1, "Frame2"},
      {"Frame1", -1, "Form1"}, {"Text3", -1, "Frame1"},  {"Line1", 2, "Form1"},
      {"Line1", 1, "Form1"},   {"Line1", 0, "Form1"},    {"Label1", -1, "Form1"},
  };
  ASSERT_EQ(Num(c, "Count"), std::size(want));
  for (size_t i = 0; i < std::size(want); ++i) {
    const Value at[] = {Value(static_cast<int32_t>(i))};
    const auto item = CallByName(c, "Item", at);
    ASSERT_TRUE(item.ok()) << i;
    Object* ctl = item->object();
    EXPECT_EQ(Str(ctl, "Name"), want[i].name) << i;
    if (want[i].index >= 0) {
      EXPECT_EQ(Num(ctl, "Index"), want[i].index) << i;
    }
    const auto container = GetByName(ctl, "Container");
    ASSERT_TRUE(container.ok()) << i;
    EXPECT_EQ(Str(container->object(), "Name"), want[i].container) << i;
  }
  const Value past[] = {Value(static_cast<int32_t>(std::size(want)))};
  EXPECT_EQ(CallByName(c, "Item", past).error(), ErrNo::kSubscriptOutOfRange);
  EXPECT_EQ(CallByName(c, "Item").error(), ErrNo::kArgumentNotOptional);
  EXPECT_EQ(f->control("Line1", 1), f->controls().at(9));
}

TEST_F(ControlsTest, LinesAreToldApartAndHaveEndPointsInsteadOfABox) {
  FormRef f = testing::ShownForm("Form1", TabbedDesign());
  Object* line = f->control("Line1", 1);
  EXPECT_TRUE(IsLine(line));
  EXPECT_FALSE(IsLine(f->control("Label1")));
  EXPECT_FALSE(IsLine(f.get()));
  EXPECT_FALSE(IsLine(nullptr));
  EXPECT_EQ(Num(line, "X1"), 5640);
  EXPECT_EQ(Num(line, "X2"), 180);  // runs leftwards, as designed
  ASSERT_TRUE(SetByName(line, "X2", Value(-90.0)).ok());
  EXPECT_EQ(Num(line, "X2"), -90);  // an end point may lie left of its container
  // Windowless, a line keeps the twips it is given as single-precision numbers, between pixels
  // too; only drawing rounds them, to the nearest pixel.
  ASSERT_TRUE(SetByName(line, "X1", Value(1000.3)).ok());
  EXPECT_EQ(GetByName(line, "X1")->single(), 1000.3f);
  EXPECT_EQ(static_cast<Line*>(line)->point_px(0), 67);
  ASSERT_TRUE(SetByName(line, "Y1", Value(-7.4)).ok());
  EXPECT_EQ(GetByName(line, "Y1")->single(), -7.4f);
  EXPECT_EQ(static_cast<Line*>(line)->point_px(1), 0);
  ASSERT_TRUE(SetByName(line, "BorderWidth", Value(int16_t{3})).ok());
  EXPECT_EQ(Num(line, "BorderWidth"), 3);
  EXPECT_EQ(SetByName(line, "BorderWidth", Value(int16_t{0})).error(),
            ErrNo::kInvalidPropertyValue);
}

TEST_F(ControlsTest, HiddenTabControlsSitAtTheOffsetAndMoveWhenTabChanges) {
  FormRef f = testing::ShownForm("Form1", TabbedDesign());
  Object* tabs = f->control("SSTab1");
  auto left = [&](const char* name) { return Num(f->control(name), "Left"); };
  EXPECT_EQ(Num(tabs, "Tab"), 2);
  EXPECT_EQ(left("Check4"), 660);
  EXPECT_EQ(left("Check3"), -74580);
  EXPECT_EQ(left("Text4"), -74760);

  // Other members of a hidden control are its own: scaling them does not bring it back.
  ASSERT_TRUE(SetByName(f->control("Text4"), "Width", Value(3000.0)).ok());
  ASSERT_TRUE(SetByName(f->control("Text4"), "Top", Value(1500.0)).ok());

  ASSERT_TRUE(SetByName(tabs, "Tab", Value(int16_t{0})).ok());
  EXPECT_EQ(left("Text4"), 240);
  EXPECT_EQ(left("Frame2"), 240);
  EXPECT_EQ(left("Label2"), 60);  // inside a frame on the tab: moves with the frame, not itself
  EXPECT_EQ(left("Check4"), 660 - 75000);
  EXPECT_EQ(left("Check3"), -74580);  // a tab that was hidden and stays hidden
  EXPECT_EQ(Num(f->control("Text4"), "Width"), 3000);
  EXPECT_EQ(Num(f->control("Text4"), "Top"), 1500);

  EXPECT_TRUE(f->UserSelectTab(*f->control("SSTab1"), 1));
  EXPECT_EQ(left("Check3"), 420);
  EXPECT_EQ(left("Text4"), -74760);
  EXPECT_EQ(left("Check4"), 660 - 75000);

  // Showing the shown tab again moves nothing; a tab that does not exist is refused.
  ASSERT_TRUE(SetByName(tabs, "Tab", Value(int16_t{1})).ok());
  EXPECT_EQ(left("Check3"), 420);
  EXPECT_EQ(SetByName(tabs, "Tab", Value(int16_t{3})).error(), ErrNo::kInvalidPropertyValue);
  EXPECT_EQ(SetByName(tabs, "Tab", Value(int16_t{-1})).error(), ErrNo::kInvalidPropertyValue);
  EXPECT_EQ(Num(tabs, "Tab"), 1);

  // Back to the designed tab: every control is where the design put it.
  ASSERT_TRUE(SetByName(tabs, "Tab", Value(int16_t{2})).ok());
  EXPECT_EQ(left("Check4"), 660);
  EXPECT_EQ(left("Check3"), -74580);
  EXPECT_EQ(left("Text4"), -74760);
}

TEST_F(ControlsTest, TabDialogSettingsAndCaptions) {
  FormRef f = testing::ShownForm("Form1", TabbedDesign());
  Object* tabs = f->control("SSTab1");
  EXPECT_EQ(Num(tabs, "Tabs"), 3);
  EXPECT_EQ(Num(tabs, "TabsPerRow"), 3);
  EXPECT_EQ(Num(tabs, "TabHeight"), 520);
  EXPECT_EQ(Str(FontOfControl(tabs), "Name"), "Tahoma");
  EXPECT_EQ(GetItem(tabs, Member::kTabCaption, Value(int16_t{1}))->text().view(), "Tab 1");
  EXPECT_TRUE(SetItem(tabs, Member::kTabCaption, Value(int16_t{1}), Value("Options")).ok());
  EXPECT_EQ(GetItem(tabs, Member::kTabCaption, Value(int16_t{1}))->text().view(), "Options");
  EXPECT_EQ(GetItem(tabs, Member::kTabCaption, Value(int16_t{3})).error(),
            ErrNo::kInvalidPropertyArrayIndex);
  EXPECT_EQ(Str(tabs, "Caption"), "Tab 2");  // the shown tab's caption
}

TEST_F(ControlsTest, ControlsUsingTheFormsFontGetCopiesOfTheirOwn) {
  ControlDesign arial = Ctl(ControlKind::kTextBox, "Text2");
  arial.font = FontOf("Arial");
  FormRef f = testing::ShownForm("Form1", {Ctl(ControlKind::kTextBox, "Text1"),
                                           Ctl(ControlKind::kCommandButton, "Command1"), arial});
  Object* form_font = FontOfControl(f.get());
  Object* text_font = FontOfControl(f->control("Text1"));
  Object* button_font = FontOfControl(f->control("Command1"));
  ASSERT_NE(text_font, form_font);
  ASSERT_NE(text_font, button_font);
  EXPECT_EQ(Str(text_font, "Name"), "MS Sans Serif");
  EXPECT_EQ(GetByName(text_font, "Size")->currency().ticks, 82500);
  EXPECT_EQ(Str(FontOfControl(f->control("Text2")), "Name"), "Arial");

  ASSERT_TRUE(SetByName(text_font, "Size", Value(12.0)).ok());
  ASSERT_TRUE(SetByName(form_font, "Size", Value(18.0)).ok());
  ASSERT_TRUE(SetByName(button_font, "Bold", Value(true)).ok());
  EXPECT_EQ(Num(text_font, "Size"), 12);
  EXPECT_EQ(Num(form_font, "Size"), 18);
  EXPECT_EQ(Num(button_font, "Size"), 8.25);
  EXPECT_EQ(GetByName(text_font, "Bold")->boolean(), false);
  // The same object is handed out on every read: a change through one read shows in the next.
  EXPECT_EQ(FontOfControl(f->control("Text1")), text_font);
}

// `Set ctl.Font = other` gives the control a copy of the other font; the font object it had
// before is no longer its own, and changing it must not reach the control or the view.
TEST_F(ControlsTest, AssigningAFontCopiesItAndLetsGoOfTheOldOne) {
  struct View : ViewObserver {
    void Changed(Object& o, Member m) override {
      if (m == Member::kFont) font_changes.push_back(&o);
    }
    std::vector<Object*> font_changes;
  } view;
  App().set_observer(&view);
  ControlDesign list = Ctl(ControlKind::kListBox, "List1", 180, 2940, 3495, 1320);
  list.font = FontOf("Arial");
  FormRef f = testing::ShownForm("Form1", {list});
  Object* list1 = f->control("List1");
  auto old_font = GetByName(list1, "Font");
  ASSERT_TRUE(old_font.ok());
  const Value form_font = *GetByName(f.get(), "Font");

  ASSERT_TRUE(SetByName(list1, "Font", form_font).ok());
  Object* new_font = FontOfControl(list1);
  EXPECT_NE(new_font, form_font.object());
  EXPECT_NE(new_font, old_font->object());
  EXPECT_EQ(Str(new_font, "Name"), "MS Sans Serif");
  EXPECT_EQ(SetByName(list1, "Font", Value(int32_t{5})).error(), ErrNo::kTypeMismatch);

  view.font_changes.clear();
  const double height = Num(list1, "Height");
  ASSERT_TRUE(SetByName(old_font->object(), "Size", Value(24.0)).ok());
  EXPECT_TRUE(view.font_changes.empty());
  EXPECT_EQ(Num(list1, "Height"), height);

  // Once the control is gone, the old font is still safe to use.
  ASSERT_TRUE(f->Unload().ok());
  f = nullptr;
  EXPECT_TRUE(SetByName(old_font->object(), "Size", Value(9.0)).ok());
}

TEST_F(ControlsTest, BitmapFaceSnapsToItsFewSizesAndOtherFacesToWholePixels) {
  FormRef f = testing::ShownForm("Form1");
  Object* font = FontOfControl(f.get());
  const struct {
    const char* face;
    double set;
    double want;
  } cases[] = {
      {"MS Sans Serif", 8, 8.25},  {"MS Sans Serif", 10, 9.75},
      {"MS Sans Serif", 11, 12},   {"MS Sans Serif", 12.2, 12},
      {"MS Sans Serif", 15, 13.5}, {"MS Sans Serif", 17, 18},
      {"MS Sans Serif", 40, 24},   {"MS Sans Serif", 1, 8.25},
      {"ms sans serif", 19, 18},   {"Arial", 8, 8.25},
      {"Arial", 10, 9.75},         {"Arial", 12.4, 12.75},
      {"Arial", 40, 39.75},        {"Tahoma", 9, 9},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(SetByName(font, "Name", Value(c.face)).ok());
    ASSERT_TRUE(SetByName(font, "Size", Value(c.set)).ok()) << c.face << " " << c.set;
    EXPECT_EQ(Num(font, "Size"), c.want) << c.face << " " << c.set;
  }
  // A face that changes to the bitmap one takes the nearest size it has.
  ASSERT_TRUE(SetByName(font, "Name", Value("Arial")).ok());
  ASSERT_TRUE(SetByName(font, "Size", Value(15.0)).ok());
  ASSERT_TRUE(SetByName(font, "Name", Value("MS Sans Serif")).ok());
  EXPECT_EQ(Num(font, "Size"), 13.5);

  for (double bad : {0.0, -3.0, 2161.0}) {
    EXPECT_EQ(SetByName(font, "Size", Value(bad)).error(), ErrNo::kInvalidPropertyValue) << bad;
  }
  EXPECT_EQ(SetByName(font, "Size", Value("big")).error(), ErrNo::kTypeMismatch);
  EXPECT_EQ(Num(font, "Size"), 13.5);
}

TEST_F(ControlsTest, ListBoxHeightSnapsToWholeRowsOfItsFont) {
  ControlDesign d = Ctl(ControlKind::kListBox, "List1", 180, 2940, 3495, 1320);
  d.font = FontOf("Arial");
  FormRef f = testing::ShownForm("Form1", {d});
  Object* list = f->control("List1");
  // Rows of 13 pixels (an 11-pixel font and its padding) inside a 4-pixel border: 1320 twips
  // (88 pixels) hold six rows, 82 pixels.
  EXPECT_EQ(Num(list, "Height"), 82 * 15);
  const struct {
    double set;
    double want;
  } cases[] = {
      {2000, (9 * 13 + 4) * 15},  // 133 pixels: nine rows
      {1815, 1815},               // exactly nine rows stays
      {1800, (8 * 13 + 4) * 15},  // a pixel short of nine: eight
      {15, (1 * 13 + 4) * 15},    // never less than one row
      {0, (1 * 13 + 4) * 15},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(SetByName(list, "Height", Value(c.set)).ok()) << c.set;
    EXPECT_EQ(Num(list, "Height"), c.want) << c.set;
  }
  // A larger font re-snaps the height last asked for to its own rows.
  ASSERT_TRUE(SetByName(list, "Height", Value(2000.0)).ok());
  ASSERT_TRUE(SetByName(FontOfControl(list), "Size", Value(12.0)).ok());  // 16-pixel font
  EXPECT_EQ(Num(list, "Height"), (7 * 18 + 4) * 15);

  const Value entry[] = {Value("This List control may not resize ")};
  ASSERT_TRUE(CallByName(list, "AddItem", entry).ok());
  EXPECT_EQ(GetItem(list, Member::kList, Value(int32_t{0}))->text().view(),
            "This List control may not resize ");
}

TEST_F(ControlsTest, ComboBoxHeightFollowsItsFontAndCannotBeSet) {
  ControlDesign d = Ctl(ControlKind::kComboBox, "Combo1", 180, 4380, 3495, 330);
  d.caption = "Combo1";
  d.font = FontOf("Arial");
  FormRef f = testing::ShownForm("Form1", {d});
  Object* combo = f->control("Combo1");
  EXPECT_EQ(Num(combo, "Height"), 330);
  EXPECT_EQ(SetByName(combo, "Height", Value(600.0)).error(), ErrNo::kReadOnlyProperty);
  ASSERT_TRUE(SetByName(FontOfControl(combo), "Size", Value(12.0)).ok());
  EXPECT_EQ(Num(combo, "Height"), (16 + 11) * 15);
  // A font assigned whole is followed as well.
  ASSERT_TRUE(SetByName(FontOfControl(f.get()), "Size", Value(18.0)).ok());
  ASSERT_TRUE(SetByName(combo, "Font", *GetByName(f.get(), "Font")).ok());
  EXPECT_EQ(Num(combo, "Height"), (24 + 11) * 15);
  // The other sides are set as on any control.
  ASSERT_TRUE(SetByName(combo, "Width", Value(6990.0)).ok());
  EXPECT_EQ(Num(combo, "Width"), 6990);

  EXPECT_EQ(Str(combo, "Text"), "Combo1");
  const Value entry[] = {Value("Similar as above")};
  ASSERT_TRUE(CallByName(combo, "AddItem", entry).ok());
  EXPECT_EQ(Str(combo, "Text"), "Combo1");  // adding an entry selects nothing
  ASSERT_TRUE(SetByName(combo, "ListIndex", Value(int16_t{0})).ok());
  EXPECT_EQ(Str(combo, "Text"), "Similar as above");
  EXPECT_EQ(SetByName(combo, "ListIndex", Value(int16_t{1})).error(), ErrNo::kInvalidPropertyValue);
  EXPECT_EQ(Num(combo, "ListIndex"), 0);
}

TEST_F(ControlsTest, ListAndComboBoxesWhoseHeightIsNotIntegralKeepTheHeightGiven) {
  for (const ControlKind kind : {ControlKind::kListBox, ControlKind::kComboBox}) {
    ControlDesign d = Ctl(kind, "Box1", 180, 180, 3495, 1320);
    d.font = FontOf("Arial");
    d.integral_height = false;
    FormRef f = testing::ShownForm("Form1", {d});
    Object* box = f->control("Box1");
    EXPECT_EQ(Num(box, "Height"), 1320);
    ASSERT_TRUE(SetByName(box, "Height", Value(1800.0)).ok());
    EXPECT_EQ(Num(box, "Height"), 1800);
    ASSERT_TRUE(SetByName(FontOfControl(box), "Size", Value(12.0)).ok());
    EXPECT_EQ(Num(box, "Height"), 1800);
    ASSERT_TRUE(f->Unload().ok());
  }
}

TEST_F(ControlsTest, OptionButtonsOfOneContainerAreOneGroupOfOneChoice) {
  auto option = [](const char* name, const char* container) {
    ControlDesign d = Ctl(ControlKind::kOptionButton, name);
    d.container = container;
    return d;
  };
  FormRef f = testing::ShownForm(
      "Form1", {option("Option1", ""), Ctl(ControlKind::kFrame, "Frame1"), option("Option2", ""),
                option("Option3", "Frame1"), option("Option4", "Frame1")});
  auto value = [&](const char* name) { return GetByName(f->control(name), "Value")->boolean(); };
  EXPECT_EQ(f->control("Option1")->TypeName(), "OptionButton");
  EXPECT_FALSE(value("Option1"));
  ASSERT_TRUE(SetByName(f->control("Option1"), "Value", Value(true)).ok());
  ASSERT_TRUE(f->UserClick(*f->control("Option3")));
  EXPECT_TRUE(value("Option1"));
  EXPECT_TRUE(value("Option3"));
  ASSERT_TRUE(f->UserClick(*f->control("Option2")));
  EXPECT_FALSE(value("Option1"));
  EXPECT_TRUE(value("Option2"));
  EXPECT_TRUE(value("Option3"));  // another container, another group
  // A button added while the program runs joins its container's group.
  auto added = f->AddControl(option("Option5", "Frame1"));
  ASSERT_TRUE(added.ok());
  ASSERT_TRUE(SetByName(added->get(), "Value", Value(true)).ok());
  EXPECT_FALSE(value("Option3"));
  // A button let go of by its form leaves its group.
  const ControlRef kept(f->control("Option4"));
  ASSERT_TRUE(f->Unload().ok());
  ASSERT_TRUE(SetByName(kept.get(), "Value", Value(true)).ok());
  EXPECT_EQ(static_cast<OptionButton&>(*kept).group(), nullptr);
}

// A program's own control only resembles the kind its design names: the form treats it as a
// control of its own class. Placed, clicked or given a tab, one that resembles an option button,
// a check box or a tabbed dialog is none of them, and an option button beside it keeps its group.
TEST_F(ControlsTest, AProgramsOwnControlIsNotTakenForTheKindItResembles) {
  auto own = [](ControlKind kind, const char* name) {
    ControlDesign d = Ctl(kind, name);
    d.create = [](Form& f, const ControlDesign& cd) -> ControlRef {
      return MakeRef<Control>(f, cd);
    };
    return d;
  };
  FormRef f = testing::ShownForm(
      "Form1",
      {own(ControlKind::kOptionButton, "OwnOption"), Ctl(ControlKind::kOptionButton, "Option1"),
       own(ControlKind::kCheckBox, "OwnCheck"), own(ControlKind::kTabDialog, "OwnTabs"),
       Ctl(ControlKind::kOptionButton, "Option2")});
  EXPECT_TRUE(f->UserClick(*f->control("OwnOption")));
  EXPECT_TRUE(f->UserClick(*f->control("OwnCheck")));
  EXPECT_FALSE(f->UserSelectTab(*f->control("OwnTabs"), 1));
  auto added = f->AddControl(own(ControlKind::kOptionButton, "OwnOption2"));
  ASSERT_TRUE(added.ok());
  EXPECT_TRUE(f->UserClick(**added));
  auto value = [&](const char* name) { return GetByName(f->control(name), "Value")->boolean(); };
  ASSERT_TRUE(f->UserClick(*f->control("Option1")));
  ASSERT_TRUE(f->UserClick(*f->control("Option2")));
  EXPECT_FALSE(value("Option1"));
  EXPECT_TRUE(value("Option2"));
  EXPECT_EQ(static_cast<OptionButton&>(*f->control("Option1")).group()->size(), 2u);
}

TEST_F(ControlsTest, GenericControlsAndPagesHaveABoxAndAFontAndPagesHoldControls) {
  ControlDesign page = Ctl(ControlKind::kPage, "Page1", 0, 0, 3000, 2000);
  page.container = "Custom1";
  page.caption = "General";
  ControlDesign on_page = Ctl(ControlKind::kCommandButton, "Command1", 150, 150);
  on_page.container = "Page1";
  FormRef f = testing::ShownForm(
      "Form1", {Ctl(ControlKind::kGeneric, "Custom1", 300, 300, 4500, 3000), page, on_page});
  EXPECT_EQ(f->control("Custom1")->TypeName(), "GenericControl");
  EXPECT_EQ(f->control("Page1")->TypeName(), "Page");
  EXPECT_EQ(Str(f->control("Page1"), "Caption"), "General");
  EXPECT_EQ(f->control("Command1")->container(), f->control("Page1"));
  EXPECT_EQ(f->control("Page1")->container(), f->control("Custom1"));
  for (const char* name : {"Custom1", "Page1"}) {
    Object* c = f->control(name);
    EXPECT_EQ(Num(c, "Width"), name[0] == 'C' ? 4500 : 3000);
    EXPECT_NE(FontOfControl(c), nullptr);
  }
}

TEST_F(ControlsTest, AControlAddedWhileTheProgramRunsTakesTheNextPosition) {
  FormRef f = testing::ShownForm(
      "Form1", {Ctl(ControlKind::kFrame, "Frame1"), Ctl(ControlKind::kLabel, "Label1")});
  ControlDesign d = Ctl(ControlKind::kCommandButton, "Command1", 150, 300, 1200, 450);
  d.container = "Frame1";
  const auto added = f->AddControl(d);
  ASSERT_TRUE(added.ok());
  ASSERT_EQ(f->controls().count(), 3);
  EXPECT_EQ(f->controls().at(2), added->get());
  EXPECT_EQ((*added)->container(), f->control("Frame1"));
  EXPECT_EQ(Num(added->get(), "Top"), 300);
  // Its font is a copy of the form's.
  EXPECT_NE(FontOfControl(added->get()), FontOfControl(f.get()));
  EXPECT_EQ(f->AddControl(d).error(), ErrNo::kInvalidPropertyValue);
  ASSERT_TRUE(f->Unload().ok());
  EXPECT_EQ(f->AddControl(Ctl(ControlKind::kLabel, "Label2")).error(), ErrNo::kObjectUnloaded);
  // The next load is the design's.
  ASSERT_TRUE(f->Load().ok());
  EXPECT_EQ(f->controls().count(), 2);
}

// Records the members that the view hears of.
class Heard : public ViewObserver {
 public:
  int changes = 0;
  void Changed(Object&, Member) override { ++changes; }
};

TEST_F(ControlsTest, AControlWhoseViewIsGoneKeepsItsPlaceAndFailsEveryMemberItHas) {
  ControlDesign line = LineCtl("Line1", -1, 0, 0, 300, 300);
  ControlDesign list = Ctl(ControlKind::kListBox, "List1");
  FormRef f = testing::ShownForm("Form1", {Ctl(ControlKind::kCommandButton, "Command1"), list, line,
                                           Ctl(ControlKind::kLabel, "Label1")});
  Heard heard;
  App().set_observer(&heard);
  const ObjectRef font(FontOfControl(f->control("List1")));
  for (const char* name : {"List1", "Line1"}) f->control(name)->ViewGone();
  Control* gone = f->control("List1");
  EXPECT_TRUE(gone->view_gone());
  EXPECT_EQ(f->controls().at(1), gone);
  EXPECT_EQ(f->controls().count(), 4);
  for (const char* member : {"Left", "Height", "Tag", "Font", "Name", "ListIndex", "Visible"}) {
    EXPECT_EQ(GetByName(gone, member).error(), ErrNo::kObjectUnloaded) << member;
    EXPECT_EQ(SetByName(gone, member, Value(1.0)).error(), ErrNo::kObjectUnloaded) << member;
  }
  EXPECT_EQ(GetNumber(gone, Member::kWidth).error(), ErrNo::kObjectUnloaded);
  EXPECT_EQ(GetText(gone, Member::kTag).error(), ErrNo::kObjectUnloaded);
  EXPECT_EQ(CallByName(gone, "AddItem", std::vector<Value>{Value("x")}).error(),
            ErrNo::kObjectUnloaded);
  EXPECT_EQ(GetItem(gone, Member::kList, Value(int32_t{0})).error(), ErrNo::kObjectUnloaded);
  EXPECT_EQ(GetByName(gone, "Caption").error(), ErrNo::kNotSupported);  // it never had one
  EXPECT_EQ(GetByName(f->control("Line1"), "X2").error(), ErrNo::kObjectUnloaded);
  // Its font, still held, tells nobody of a change; the others are as they were.
  ASSERT_TRUE(SetByName(font.get(), "Size", Value(20.0)).ok());
  EXPECT_EQ(heard.changes, 0);
  ASSERT_TRUE(SetByName(f->control("Label1"), "Caption", Value("x")).ok());
  EXPECT_EQ(heard.changes, 1);
  App().set_observer(nullptr);
}

class FileListBoxTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    dir = std::filesystem::temp_directory_path() / ("host_file_list_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "sub");
    for (const char* name : {"b.txt", "A.TXT", "c.bmp", "noext", ".hidden", ".a.txt"}) {
      std::ofstream(dir / name) << "x";
    }
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    ControlsTest::TearDown();
  }
  static std::vector<std::string> Entries(Object* list) {
    std::vector<std::string> out;
    const int n = static_cast<int>(Num(list, "ListCount"));
    for (int i = 0; i < n; ++i) {
      out.push_back(GetItem(list, Member::kList, Value(int32_t{i}))->text().str());
    }
    return out;
  }
  std::filesystem::path dir;
};

TEST_F(FileListBoxTest, ListsTheNamesOfFilesOnlyAndFollowsPathAndPattern) {
  FormRef f = testing::ShownForm("Form2", {Ctl(ControlKind::kFileListBox, "File1")});
  Object* files = f->control("File1");
  EXPECT_EQ(Str(files, "Path"), std::filesystem::current_path().string());
  EXPECT_EQ(Str(files, "Pattern"), "*.*");

  ASSERT_TRUE(SetByName(files, "Path", Value(dir.string())).ok());
  // Names without their directory, no subdirectories, no hidden files, sorted without regard to
  // case.
  EXPECT_EQ(Entries(files), (std::vector<std::string>{"A.TXT", "b.txt", "c.bmp", "noext"}));
  ASSERT_TRUE(SetByName(files, "Pattern", Value("*.txt")).ok());
  EXPECT_EQ(Entries(files), (std::vector<std::string>{"A.TXT", "b.txt"}));
  ASSERT_TRUE(SetByName(files, "Pattern", Value("*.bmp;n*")).ok());
  EXPECT_EQ(Entries(files), (std::vector<std::string>{"c.bmp", "noext"}));
  // Not even a pattern that names one shows a hidden file.
  ASSERT_TRUE(SetByName(files, "Pattern", Value(".*")).ok());
  EXPECT_EQ(Entries(files), (std::vector<std::string>{}));

  EXPECT_EQ(SetByName(files, "Path", Value((dir / "missing").string())).error(),
            ErrNo::kPathNotFound);
  EXPECT_EQ(Str(files, "Path"), dir.string());
  // The entries are the directory's, not the program's.
  const Value entry[] = {Value("x")};
  EXPECT_EQ(CallByName(files, "AddItem", entry).error(), ErrNo::kNotSupported);
}

TEST(MatchesPatternTest, WildcardsIgnoreCase) {
  const struct {
    const char* name;
    const char* pattern;
    bool want;
  } cases[] = {
      {"a.txt", "*.*", true},        {"noext", "*.*", true},     {"A.TXT", "*.txt", true},
      {"a.txt.bak", "*.txt", false}, {"ab.txt", "?.txt", false}, {"a.txt", "?.txt", true},
      {"abc", "a*c", true},          {"abcd", "a*c", false},     {"x.bmp", "*.txt;*.bmp", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.want) << c.name << " " << c.pattern;
  }
}

TEST_F(ControlsTest, ImageHasStretchBorderAndPictureButNoFont) {
  ControlDesign d = Ctl(ControlKind::kImage, "Image2", 240, 1380, 960, 480);
  d.stretch = true;
  d.border_style = 1;
  d.picture = std::make_shared<const std::vector<uint8_t>>(1098, uint8_t{0});
  FormRef f = testing::ShownForm("Form2", {d});
  Object* image = f->control("Image2");
  EXPECT_EQ(GetByName(image, "Stretch")->boolean(), true);
  EXPECT_EQ(Num(image, "BorderStyle"), 1);
  EXPECT_NE(Num(image, "Picture"), 0);
  EXPECT_EQ(GetByName(image, "Font").error(), ErrNo::kNotSupported);
  EXPECT_EQ(SetByName(image, "BorderStyle", Value(int16_t{2})).error(),
            ErrNo::kInvalidPropertyValue);
  ASSERT_TRUE(SetByName(image, "Width", Value(1920.0)).ok());
  EXPECT_EQ(Num(image, "Width"), 1920);
}

}  // namespace
}  // namespace morvane::host
