// Members read, set and called by name at run time, and the error each kind of failure gives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "host_test_support.h"
#include "morvane/host/control.h"
#include "morvane/host/font.h"
#include "morvane/host/member.h"
#include "morvane/host/member_access.h"
#include "morvane/host/object.h"
#include "morvane/host/own_members.h"

// Counts allocations on this thread, so that a test can show an access allocates nothing. The
// replacement only counts; it changes no behaviour of the other tests in this executable.
namespace {
thread_local long g_allocations = 0;
}  // namespace

// None of the three inlined: g++ would otherwise see malloc() and free() behind the operators and
// take the replacement pair for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t n) {
  ++g_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace morvane::host {
namespace {

using testing::Ctl;
using testing::LineCtl;
using testing::Num;

class MembersTest : public testing::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ControlDesign text = Ctl(ControlKind::kTextBox, "Text1", 840, 180, 4935, 675);
    text.multi_line = true;
    ControlDesign image = Ctl(ControlKind::kImage, "Image1", 240, 540, 960, 480);
    form = testing::ShownForm("Form1", {text, Ctl(ControlKind::kComboBox, "Combo1", 180, 4380),
                                        LineCtl("Line1", 0, 180, 4980, 5580, 5880), image});
  }
  Object* ctl(std::string_view name, int16_t index = -1) { return form->control(name, index); }

  FormRef form;
};

TEST_F(MembersTest, NamesAreFoundWhateverTheirCase) {
  EXPECT_EQ(MemberByName("left"), Member::kLeft);
  EXPECT_EQ(MemberByName("MDICHILD"), Member::kMDIChild);
  EXPECT_EQ(MemberByName("Lefty"), std::nullopt);
  EXPECT_EQ(MemberByName(""), std::nullopt);
  for (int i = 0; i < static_cast<int>(Member::kCOUNT); ++i) {
    const auto m = static_cast<Member>(i);
    EXPECT_EQ(MemberByName(MemberName(m)), m) << MemberName(m);
  }
  EXPECT_EQ(Num(ctl("Text1"), "wIdTh"), 4935);
}

TEST_F(MembersTest, ReadsAndWritesByName) {
  Object* text = ctl("Text1");
  ASSERT_TRUE(SetByName(text, "Left", Value(1234.4)).ok());
  EXPECT_EQ(Num(text, "Left"), 1230);  // whole pixels at 15 twips each
  ASSERT_TRUE(SetByName(text, "Tag", Value("AutoResize")).ok());
  EXPECT_EQ(GetByName(text, "Tag")->text().view(), "AutoResize");
  // A position reads as a single-precision number, as the scaler expects.
  EXPECT_EQ(GetByName(text, "Top")->type(), VarType::kSingle);

  const auto font = GetByName(text, "Font");
  ASSERT_TRUE(font.ok());
  ASSERT_EQ(font->type(), VarType::kObject);
  EXPECT_EQ(GetByName(font->object(), "Size")->type(), VarType::kCurrency);
  EXPECT_TRUE(SetByName(font->object(), "Size", Value(12.0)).ok());
  EXPECT_EQ(Num(font->object(), "Size"), 12);

  const Value item[] = {Value("entry")};
  EXPECT_TRUE(CallByName(ctl("Combo1"), "AddItem", item).ok());
  EXPECT_EQ(Num(ctl("Combo1"), "ListCount"), 1);
}

TEST_F(MembersTest, EachKindOfFailureGivesItsOwnNumber) {
  const struct {
    const char* what;
    Object* obj;
    const char* member;
    bool set;
    Value value;
    ErrNo want;
  } cases[] = {
      // A member the object lacks: a Line has no box and no font, an Image no font.
      {"Line Left", ctl("Line1", 0), "Left", false, {}, ErrNo::kNotSupported},
      {"Line Font", ctl("Line1", 0), "Font", false, {}, ErrNo::kNotSupported},
      {"set Line Width", ctl("Line1", 0), "Width", true, Value(10.0), ErrNo::kNotSupported},
      {"Image Font", ctl("Image1"), "Font", false, {}, ErrNo::kNotSupported},
      {"TextBox X1", ctl("Text1"), "X1", false, {}, ErrNo::kNotSupported},
      {"no such name", ctl("Text1"), "Colour", false, {}, ErrNo::kNotSupported},
      {"form MDIChild set", form.get(), "MDIChild", true, Value(true), ErrNo::kReadOnlyProperty},
      // A value the object refuses.
      {"negative Width", ctl("Text1"), "Width", true, Value(-15.0), ErrNo::kInvalidPropertyValue},
      {"ListIndex past end", ctl("Combo1"), "ListIndex", true, Value(int32_t{3}),
       ErrNo::kInvalidPropertyValue},
      {"text for Left", ctl("Text1"), "Left", true, Value("left"), ErrNo::kTypeMismatch},
      {"huge Left", ctl("Text1"), "Left", true, Value(1e300), ErrNo::kOverflow},
      // Read-only while the program runs.
      {"TextBox MultiLine", ctl("Text1"), "MultiLine", true, Value(false),
       ErrNo::kReadOnlyProperty},
      {"ComboBox Height", ctl("Combo1"), "Height", true, Value(600.0), ErrNo::kReadOnlyProperty},
      {"Controls", form.get(), "Controls", true, Value(int32_t{0}), ErrNo::kReadOnlyProperty},
      // An empty reference.
      {"empty get", nullptr, "Left", false, {}, ErrNo::kObjectNotSet},
      {"empty set", nullptr, "Left", true, Value(0.0), ErrNo::kObjectNotSet},
      {"empty unknown", nullptr, "Colour", false, {}, ErrNo::kObjectNotSet},
  };
  for (const auto& c : cases) {
    const ErrNo got =
        c.set ? SetByName(c.obj, c.member, c.value).error() : GetByName(c.obj, c.member).error();
    EXPECT_EQ(got, c.want) << c.what;
  }
  EXPECT_EQ(CallByName(nullptr, "Refresh").error(), ErrNo::kObjectNotSet);
  EXPECT_EQ(CallByName(ctl("Text1"), "Frobnicate").error(), ErrNo::kNotSupported);
  EXPECT_EQ(GetMember(nullptr, Member::kFont).error(), ErrNo::kObjectNotSet);
  EXPECT_EQ(SetMember(nullptr, Member::kLeft, Value(0.0)).error(), ErrNo::kObjectNotSet);
}

TEST_F(MembersTest, RefusedValueLeavesThePropertyAsItWas) {
  Object* text = ctl("Text1");
  EXPECT_FALSE(SetByName(text, "Width", Value(-15.0)).ok());
  EXPECT_FALSE(SetByName(text, "Width", Value("wide")).ok());
  EXPECT_EQ(Num(text, "Width"), 4935);
  EXPECT_FALSE(SetByName(ctl("Combo1"), "Height", Value(600.0)).ok());
  EXPECT_EQ(Num(ctl("Combo1"), "Height"), 330);
  EXPECT_EQ(GetByName(text, "MultiLine")->boolean(), true);
}

// The scaler asks every Line and Image for a font it does not have, on every pass: that answer
// must come without an allocation (and without an exception, which would allocate).
TEST_F(MembersTest, MissingMemberAndPlainReadsAllocateNothing) {
  Object* line = ctl("Line1", 0);
  Object* text = ctl("Text1");
  Object* font = GetMember(text, Member::kFont)->object();
  int wrong = 0;
  const long before = g_allocations;
  for (int i = 0; i < 100; ++i) {
    wrong += GetMember(line, Member::kFont).error() != ErrNo::kNotSupported;
    wrong += GetByName(line, "Left").error() != ErrNo::kNotSupported;
    wrong += SetMember(line, Member::kHeight, Value(1.0)).error() != ErrNo::kNotSupported;
    wrong += !GetMember(text, Member::kTag).ok();
    wrong += !GetMember(text, Member::kFont).ok();
    wrong += !GetMember(line, Member::kX1).ok();
    // And the assignments of a scaling pass: geometry, end points and a font's size.
    wrong += !SetMember(text, Member::kWidth, Value(1500.0 + 15 * (i % 2))).ok();
    wrong += !SetMember(line, Member::kX2, Value(300.0 + 15 * (i % 2))).ok();
    wrong += !SetMember(font, Member::kSize, Value(i % 2 ? 12.0 : 9.75)).ok();
    // The same typed, as the scaler reads and sets them.
    wrong += GetNumber(line, Member::kLeft).error() != ErrNo::kNotSupported;
    wrong += GetObject(line, Member::kFont).error() != ErrNo::kNotSupported;
    wrong += !GetText(text, Member::kTag).ok();
    wrong += !GetObject(text, Member::kFont).ok();
    wrong += !SetNumber(text, Member::kHeight, 300.0 + 15 * (i % 2)).ok();
    wrong += !SetNumber(font, Member::kSize, i % 2 ? 12.0 : 9.75).ok();
    wrong += !ItemObject(&form->controls(), 0).ok();
  }
  const long allocations = g_allocations - before;
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(allocations, 0);
}

// A member read or set in another type than its own is read as its value and converted, or set
// as a Double value, as the runtime converts: the typed ways have no rules of their own.
TEST_F(MembersTest, TypedAccessToAMemberOfAnotherTypeConvertsItsValue) {
  Object* text = ctl("Text1");
  ASSERT_TRUE(SetByName(text, "Tag", Value("12.5")).ok());
  EXPECT_EQ(*GetNumber(text, Member::kTag), 12.5);
  EXPECT_EQ(GetNumber(text, Member::kName).error(), ErrNo::kTypeMismatch);
  EXPECT_EQ(GetNumber(text, Member::kFont).error(), ErrNo::kTypeMismatch);
  EXPECT_EQ(*GetNumber(text, Member::kVisible), -1);
  EXPECT_EQ(GetText(text, Member::kLeft)->view(), "840");
  EXPECT_EQ(GetText(text, Member::kMultiLine)->view(), "True");
  EXPECT_EQ(GetObject(text, Member::kLeft).error(), ErrNo::kTypeMismatch);
  EXPECT_EQ(*GetTruth(text, Member::kLeft), true);
  EXPECT_EQ(GetTruth(text, Member::kName).error(), ErrNo::kTypeMismatch);
  ASSERT_TRUE(SetNumber(text, Member::kTag, 15).ok());
  EXPECT_EQ(GetByName(text, "Tag")->text().view(), "15");
  ASSERT_TRUE(SetNumber(text, Member::kVisible, 0).ok());
  EXPECT_FALSE(GetByName(text, "Visible")->boolean());
  // Read-only, missing, a method, an empty reference.
  EXPECT_EQ(SetNumber(ctl("Combo1"), Member::kListCount, 3).error(), ErrNo::kReadOnlyProperty);
  EXPECT_EQ(SetNumber(text, Member::kX1, 3).error(), ErrNo::kNotSupported);
  EXPECT_EQ(GetNumber(ctl("Combo1"), Member::kAddItem).error(), ErrNo::kNotSupported);
  EXPECT_EQ(GetText(nullptr, Member::kTag).error(), ErrNo::kObjectNotSet);
  // Items by position: in range, out of it, and of an object that has none.
  Object* controls = &form->controls();
  EXPECT_EQ(ItemObject(controls, 1)->get(), ctl("Combo1"));
  EXPECT_EQ(ItemObject(controls, 4).error(), ErrNo::kSubscriptOutOfRange);
  EXPECT_EQ(ItemObject(controls, -1).error(), ErrNo::kSubscriptOutOfRange);
  EXPECT_EQ(ItemObject(text, 0).error(), ErrNo::kNotSupported);
  EXPECT_EQ(ItemObject(nullptr, 0).error(), ErrNo::kObjectNotSet);
}

// A program's own control departs from the kind it derives from through one adaptor, whichever
// way its members are reached; a font of its own kind puts its own table in place.
class MovedButton : public OwnMembers<Control> {
 public:
  using OwnMembers::OwnMembers;

 protected:
  std::optional<Result<Value>> Answer(Member m) override {
    if (m == Member::kLeft) return Value(int32_t{4321});
    if (m == Member::kCaption) return Value("its own");
    return std::nullopt;
  }
  std::optional<Status> Take(Member m, const Value&) override {
    if (m == Member::kWidth) return ErrNo::kReadOnlyProperty;
    return std::nullopt;
  }
};

class FixedFont : public Font {
 public:
  explicit FixedFont(const FontDesign& d) : Font(d) { set_members(Members()); }
  static const MemberTable& Members() {
    static const MemberTable table = [] {
      MemberAccessor size = Font::Members()[Member::kSize];
      size.set.number = [](Object&, Member, double) -> Status { return ErrNo::kReadOnlyProperty; };
      return MemberTable(Font::Members(), {{Member::kSize, size}});
    }();
    return table;
  }
};

TEST_F(MembersTest, AProgramsOwnKindAnswersItsWayWhicheverWayItIsAsked) {
  ControlDesign d = Ctl(ControlKind::kCommandButton, "Custom", 120, 120, 1200, 300);
  d.create = [](Form& f, const ControlDesign& cd) -> ControlRef {
    return MakeRef<MovedButton>(f, cd);
  };
  FormRef f = testing::ShownForm("Custom", {d});
  Object* c = f->controls().at(0);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(*GetNumber(c, Member::kLeft), 4321);
  EXPECT_EQ(GetByName(c, "Left")->long_value(), 4321);
  // A member its kind lacks, answered its own way; one it neither answers nor has.
  EXPECT_EQ(GetText(c, Member::kCaption)->view(), "its own");
  EXPECT_EQ(GetNumber(c, Member::kX1).error(), ErrNo::kNotSupported);
  // Refused its own way, both ways; set as its kind sets it.
  EXPECT_EQ(SetNumber(c, Member::kWidth, 600).error(), ErrNo::kReadOnlyProperty);
  EXPECT_EQ(SetByName(c, "Width", Value(600.0)).error(), ErrNo::kReadOnlyProperty);
  EXPECT_EQ(*GetNumber(c, Member::kWidth), 1200);
  EXPECT_TRUE(SetNumber(c, Member::kHeight, 600).ok());
  EXPECT_EQ(Num(c, "Height"), 600);
  // A member it answers but does not take is read-only, as for any kind.
  EXPECT_EQ(SetByName(c, "Caption", Value("x")).error(), ErrNo::kReadOnlyProperty);

  auto font = MakeRef<FixedFont>(testing::FontOf("Arial", 9));
  EXPECT_EQ(SetNumber(font.get(), Member::kSize, 12).error(), ErrNo::kReadOnlyProperty);
  EXPECT_EQ(SetByName(font.get(), "Size", Value(12.0)).error(), ErrNo::kReadOnlyProperty);
  EXPECT_EQ(*GetNumber(font.get(), Member::kSize), 9);
  EXPECT_TRUE(SetByName(font.get(), "Bold", Value(true)).ok());
}

}  // namespace
}  // namespace morvane::host
