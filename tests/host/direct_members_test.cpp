// Members read and set without a Value (GetNumber, SetNumber, GetObject, GetText, ItemObject)
// against the same members through Get, Set and GetItem: for every object the host makes, the two
// ways must give the same numbers, objects, texts and items, refuse the same values with the same
// error and tell the view the same changes. Objects that a program derives and makes itself always
// answer through their own Get and Set.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "host/control.h"
#include "host/convert.h"
#include "host_test_support.h"

namespace morvane::host {
namespace {

using testing::Ctl;
using testing::FontOf;
using testing::LineCtl;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One control of every kind, a frame and the tabbed dialog holding some, one on a hidden tab,
// and a face with bitmap sizes only.
std::vector<ControlDesign> EveryKind() {
  ControlDesign tabs = Ctl(ControlKind::kTabDialog, "Tabs", 3000, 120, 4000, 2000);
  tabs.tabs = 2;
  ControlDesign hidden = Ctl(ControlKind::kCheckBox, "Hidden", 300 - 75000, 600, 1200, 300);
  hidden.container = "Tabs";
  hidden.tab = 1;
  ControlDesign inner = Ctl(ControlKind::kTextBox, "Inner", 120, 240, 900, 285);
  inner.container = "Frame";
  ControlDesign bitmap = Ctl(ControlKind::kLabel, "Bitmap", 60, 2400, 1500, 255);
  bitmap.font = FontOf("MS Sans Serif", 9.75);
  bitmap.tag = "AutoResize NoFontResize";
  return {tabs,
          hidden,
          Ctl(ControlKind::kCommandButton, "Button", 120, 120, 1215, 375),
          Ctl(ControlKind::kFrame, "Frame", 120, 600, 1800, 1200),
          inner,
          Ctl(ControlKind::kListBox, "List", 120, 1900, 1500, 645),
          Ctl(ControlKind::kComboBox, "Combo", 1800, 1900, 1200, 315),
          LineCtl("Line", -1, 60, 3000, 2460, 2700),
          Ctl(ControlKind::kImage, "Image", 2700, 2400, 960, 480),
          Ctl(ControlKind::kFileListBox, "Files", 4000, 2400, 1200, 1000),
          bitmap};
}

// Every object of a form that the host made: the form, its font, each control and its font.
std::vector<Object*> ObjectsOf(Form& f) {
  std::vector<Object*> objects = {&f, &f.font()};
  for (const ControlRef& c : f.controls().items()) {
    objects.push_back(c.get());
    if (c->font()) objects.push_back(c->font());
  }
  return objects;
}

// The view's record of what changed, by object position and member.
class Recorder : public ViewObserver {
 public:
  explicit Recorder(std::vector<Object*> watched) : watched_(std::move(watched)) {}
  void Changed(Object& o, Member m) override {
    for (size_t i = 0; i < watched_.size(); ++i) {
      if (watched_[i] == &o) log.push_back(std::to_string(i) + ":" + std::string(MemberName(m)));
    }
  }
  std::vector<std::string> log;

 private:
  std::vector<Object*> watched_;
};

::testing::AssertionResult SameNumber(const Result<double>& a, const Result<double>& b) {
  if (a.ok() != b.ok() || a.error() != b.error()) {
    return ::testing::AssertionFailure()
           << "errors " << static_cast<int>(a.error()) << " and " << static_cast<int>(b.error());
  }
  if (a.ok() && !(*a == *b || (std::isnan(*a) && std::isnan(*b)))) {
    return ::testing::AssertionFailure() << *a << " and " << *b;
  }
  return ::testing::AssertionSuccess();
}

Result<double> NumberThroughValue(Object* o, Member m) {
  const Result<Value> v = o->Get(m);
  if (!v) return v.error();
  return ToDouble(*v);
}

Result<Object*> ObjectThroughValue(Object* o, Member m) {
  const Result<Value> v = o->Get(m);
  if (!v) return v.error();
  if (v->type() != VarType::kObject) return ErrNo::kTypeMismatch;
  return v->object();
}

Result<Text> TextThroughValue(Object* o, Member m) {
  const Result<Value> v = o->Get(m);
  if (!v) return v.error();
  return ToText(*v);
}

// Every member of every object, read both ways, as a number, as an object and as text.
void ExpectSameNumbersBothWays(Form& f) {
  const std::vector<Object*> objects = ObjectsOf(f);
  for (size_t i = 0; i < objects.size(); ++i) {
    for (int m = 0; m < static_cast<int>(Member::kCOUNT); ++m) {
      const auto member = static_cast<Member>(m);
      const std::string what = "object " + std::to_string(i) + " (" +
                               std::string(objects[i]->TypeName()) + ") " +
                               std::string(MemberName(member));
      EXPECT_TRUE(SameNumber(objects[i]->GetNumber(member), NumberThroughValue(objects[i], member)))
          << what;
      const Result<ObjectRef> direct = objects[i]->GetObject(member);
      const Result<Object*> through_value = ObjectThroughValue(objects[i], member);
      EXPECT_EQ(direct.error(), through_value.error()) << what;
      if (direct.ok() && through_value.ok()) {
        EXPECT_EQ(direct->get(), *through_value) << what;
      }
      const Result<Text> text = objects[i]->GetText(member);
      const Result<Text> text_through_value = TextThroughValue(objects[i], member);
      EXPECT_EQ(text.error(), text_through_value.error()) << what;
      if (text.ok() && text_through_value.ok()) {
        EXPECT_EQ(text->view(), text_through_value->view()) << what;
      }
    }
  }
}

// The state of a form as numbers, for comparing two forms member by member.
std::vector<Result<double>> NumbersOf(Form& f) {
  std::vector<Result<double>> numbers;
  for (Object* o : ObjectsOf(f)) {
    for (int m = 0; m < static_cast<int>(Member::kCOUNT); ++m) {
      numbers.push_back(NumberThroughValue(o, static_cast<Member>(m)));
    }
  }
  return numbers;
}

class DirectMembersTest : public testing::HostTest {};

TEST_F(DirectMembersTest, EveryMemberReadsTheSameBothWays) {
  FormRef f = testing::ShownForm("Kinds", EveryKind());
  ExpectSameNumbersBothWays(*f);
  // Also after a tab change has moved controls, at another dpi, and once the form is gone.
  ASSERT_TRUE(SetByName(f->controls().at(0), "Tab", Value(int16_t{1})).ok());
  TheScreen().set_dpi(120);
  ExpectSameNumbersBothWays(*f);
  ASSERT_TRUE(f->Unload().ok());
  ExpectSameNumbersBothWays(*f);
}

// What setting one member of one object leaves behind: the outcome, every number of the form
// and what the view heard.
struct Outcome {
  Status status;
  std::vector<Result<double>> numbers;
  std::vector<std::string> notices;
};

// On a form of a runtime of its own, so that its window is placed as every other one's.
Outcome SetOnce(size_t object, Member m, double v, bool as_number) {
  App().Reset();
  FormRef f = testing::ShownForm("Kinds", EveryKind());
  Recorder view(ObjectsOf(*f));
  App().set_observer(&view);
  Object* o = ObjectsOf(*f)[object];
  const Status st = as_number ? o->SetNumber(m, v) : o->Set(m, Value(v));
  App().set_observer(nullptr);
  Outcome out{st, NumbersOf(*f), view.log};
  EXPECT_TRUE(f->Unload().ok());
  return out;
}

// Each number member of each object set to each value as a number and as a Double value: the
// same outcome, the same numbers everywhere after, the same notices.
TEST_F(DirectMembersTest, EveryNumberSetsTheSameBothWays) {
  const Member kMembers[] = {
      Member::kLeft,  Member::kTop,         Member::kWidth,      Member::kHeight, Member::kX1,
      Member::kY1,    Member::kX2,          Member::kY2,         Member::kSize,   Member::kTab,
      Member::kValue, Member::kBorderWidth, Member::kWindowState};
  const double kValues[] = {0,    15,   22.5,  7.5,  -7.5, -30,  1234.4, 8.25, 9,
                            13.5, 1e12, -1e12, 3e10, kNaN, kInf, -kInf,  1,    2160.0001};
  FormRef counted = testing::ShownForm("Kinds", EveryKind());
  const size_t objects = ObjectsOf(*counted).size();
  ASSERT_EQ(objects, 22u);
  for (size_t i = 0; i < objects; ++i) {
    for (Member m : kMembers) {
      for (double v : kValues) {
        const Outcome by_number = SetOnce(i, m, v, true);
        const Outcome by_value = SetOnce(i, m, v, false);
        const std::string what = "object " + std::to_string(i) + " " + std::string(MemberName(m)) +
                                 " = " + std::to_string(v);
        EXPECT_EQ(by_number.status.error(), by_value.status.error()) << what;
        ASSERT_EQ(by_number.numbers.size(), by_value.numbers.size());
        for (size_t k = 0; k < by_number.numbers.size(); ++k) {
          EXPECT_TRUE(SameNumber(by_number.numbers[k], by_value.numbers[k]))
              << what << ", number " << k;
        }
        EXPECT_EQ(by_number.notices, by_value.notices) << what;
      }
    }
  }
}

// The collections' items by position, through the door and through Item(i), in and out of range.
TEST_F(DirectMembersTest, ItemsByPositionAreTheSameBothWays) {
  FormRef f = testing::ShownForm("Kinds", EveryKind());
  FormRef g = testing::ShownForm("Other");
  for (Object* collection :
       {static_cast<Object*>(&f->controls()), static_cast<Object*>(&Forms())}) {
    const auto count = GetByName(collection, "Count");
    ASSERT_TRUE(count.ok());
    for (int32_t i = -2; i <= count->long_value() + 1; ++i) {
      const Result<ObjectRef> direct = collection->ItemObject(i);
      const Result<Value> through_value = collection->GetItem(Member::kItem, Value(i));
      EXPECT_EQ(direct.error(), through_value.error()) << i;
      if (direct.ok() && through_value.ok()) {
        EXPECT_NE(direct->get(), nullptr);
        EXPECT_EQ(direct->get(), through_value->object()) << i;
      }
    }
  }
  // An object without items refuses both ways alike.
  EXPECT_EQ(f->font().ItemObject(0).error(), ErrNo::kNotSupported);
}

// A control a program makes itself, and a font it derives, answer numbers through their own Get
// and Set, whatever the kind they resemble does.
class MovedButton : public Control {
 public:
  using Control::Control;
  Result<Value> Get(Member m) override {
    if (m == Member::kLeft) return Value(int32_t{4321});
    return Control::Get(m);
  }
  Status Set(Member m, const Value& v) override {
    if (m == Member::kWidth) return ErrNo::kReadOnlyProperty;
    return Control::Set(m, v);
  }
};

class FixedFont : public Font {
 public:
  using Font::Font;
  Status Set(Member m, const Value& v) override {
    if (m == Member::kSize) return ErrNo::kReadOnlyProperty;
    return Font::Set(m, v);
  }
};

TEST_F(DirectMembersTest, ObjectsAProgramMakesAnswerThroughTheirOwnGetAndSet) {
  ControlDesign d = Ctl(ControlKind::kCommandButton, "Custom", 120, 120, 1200, 300);
  d.create = [](Form& f, const ControlDesign& cd) -> ControlRef {
    return MakeRef<MovedButton>(f, cd);
  };
  FormRef f = testing::ShownForm("Custom", {d});
  Control* c = f->controls().at(0);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(*c->GetNumber(Member::kLeft), 4321);
  EXPECT_EQ(c->SetNumber(Member::kWidth, 600).error(), ErrNo::kReadOnlyProperty);
  EXPECT_EQ(*c->GetNumber(Member::kWidth), 1200);
  EXPECT_TRUE(c->SetNumber(Member::kHeight, 600).ok());
  EXPECT_EQ(*c->GetNumber(Member::kHeight), 600);

  FixedFont font(FontOf("Arial", 9));
  EXPECT_EQ(font.SetNumber(Member::kSize, 12).error(), ErrNo::kReadOnlyProperty);
  EXPECT_EQ(*font.GetNumber(Member::kSize), 9);
}

}  // namespace
}  // namespace morvane::host
