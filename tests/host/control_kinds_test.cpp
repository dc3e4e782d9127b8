// The table of control kinds: what each kind's record says is what a control of the kind made
// from design data has; and a control's class, told apart from the kind it resembles.
#include <gtest/gtest.h>

#include <string>

#include "host_test_support.h"
#include "morvane/host/control.h"
#include "morvane/host/control_kinds.h"
#include "morvane/host/controls/caption_controls.h"
#include "morvane/host/controls/file_list_box.h"
#include "morvane/host/controls/list_controls.h"
#include "morvane/host/controls/tab_dialog.h"
#include "morvane/host/member_access.h"

namespace morvane::host {
namespace {

using testing::Ctl;

class ControlKindsTest : public testing::HostTest {};

// Every kind made from design data, on a form of its own: its type name, its box, its font and
// its place in the tab order are as its record says, and design data that the kind shows (its
// caption) reaches the control.
TEST_F(ControlKindsTest, EveryKindIsMadeAsItsRecordSays) {
  for (const ControlKindInfo& k : ControlKinds()) {
    const std::string kind(k.type_name);
    ControlDesign d = Ctl(k.kind, "Ctl1", 120, 240, 1200, 600);
    d.caption = "shown";
    if (k.kind == ControlKind::kPage) d.container = "Holder";
    std::vector<ControlDesign> controls;
    if (k.kind == ControlKind::kPage) {
      controls.push_back(Ctl(ControlKind::kGeneric, "Holder", 0, 0, 3000, 3000));
    }
    controls.push_back(d);
    FormRef f = testing::ShownForm("Form1", controls);
    ASSERT_TRUE(f) << kind;
    Control* c = f->control("Ctl1");
    ASSERT_NE(c, nullptr) << kind;
    EXPECT_EQ(c->kind(), k.kind) << kind;
    EXPECT_EQ(c->TypeName(), k.type_name) << kind;
    EXPECT_EQ(c->has_box(), k.has_box) << kind;
    EXPECT_EQ(GetMember(c, Member::kLeft).ok(), k.has_box) << kind;
    EXPECT_EQ(GetMember(c, Member::kX1).ok(), !k.has_box) << kind;
    EXPECT_EQ(c->font() != nullptr, k.has_font) << kind;
    EXPECT_EQ(GetMember(c, Member::kFont).ok(), k.has_font) << kind;
    EXPECT_EQ(Control::HasFont(k.kind), k.has_font) << kind;
    EXPECT_EQ(GetMember(c, Member::kTabIndex).ok(), k.has_tab_index) << kind;
    if (k.shows_caption) {
      const Member shown = k.kind == ControlKind::kTextBox || k.kind == ControlKind::kComboBox
                               ? Member::kText
                               : Member::kCaption;
      const auto v = GetMember(c, shown);
      ASSERT_TRUE(v.ok()) << kind;
      EXPECT_EQ(v->text().str(), "shown") << kind;
    }
    EXPECT_FALSE(k.stem.empty()) << kind;
  }
}

// A design's kind says which control it resembles; the class says what it is. A program's own
// plain control of a kind is none of the kind's class, and each class is each class it derives
// from.
TEST_F(ControlKindsTest, AControlIsOfItsClassWhateverKindItSays) {
  ControlDesign own = Ctl(ControlKind::kCheckBox, "Own1");
  own.create = [](Form& f, const ControlDesign& d) -> ControlRef { return MakeRef<Control>(f, d); };
  FormRef f = testing::ShownForm(
      "Form1", {own, Ctl(ControlKind::kCheckBox, "Check1"), Ctl(ControlKind::kFileListBox, "File1"),
                Ctl(ControlKind::kTabDialog, "SSTab1")});
  ASSERT_TRUE(f);
  Control& plain = *f->control("Own1");
  EXPECT_EQ(plain.kind(), ControlKind::kCheckBox);
  EXPECT_EQ(plain.As<CheckBox>(), nullptr);
  EXPECT_EQ(plain.As<CaptionControl>(), nullptr);
  EXPECT_EQ(plain.As<Control>(), &plain);

  Control& check = *f->control("Check1");
  EXPECT_EQ(check.As<CheckBox>(), &check);
  EXPECT_EQ(check.As<CaptionControl>(), &check);
  EXPECT_EQ(check.As<CommandButton>(), nullptr);
  EXPECT_EQ(check.As<ListControl>(), nullptr);

  const Control& file = *f->control("File1");
  EXPECT_EQ(file.As<FileListBox>(), &file);
  EXPECT_EQ(file.As<ListBox>(), &file);
  EXPECT_EQ(file.As<ListControl>(), &file);
  EXPECT_EQ(file.As<ComboBox>(), nullptr);
  EXPECT_EQ(f->control("SSTab1")->As<TabDialog>(), f->control("SSTab1"));
  EXPECT_EQ(f->control("SSTab1")->As<ListBox>(), nullptr);
}

}  // namespace
}  // namespace morvane::host
