// What a form refuses in its design data before it makes anything: containers that go round in
// a circle (380) and positions or sizes that its controls could not hold as positions the layout
// scaler can record (6); and what it refuses of a program's own assignments for the same reason.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "host_test_support.h"
#include "morvane/host/application.h"
#include "morvane/host/convert.h"
#include "morvane/host/procedure.h"

namespace morvane::host {
namespace {

using testing::Ctl;
using testing::LineCtl;
using testing::NewForm;
using testing::Num;

class DesignCheckTest : public testing::HostTest {
 protected:
  // Loads `f`, which must refuse with `n`: the words it left, and nothing made.
  std::string Refused(Form& f, ErrNo n) {
    bool load_ran = false;
    f.set_on_load([&](Form&) { load_ran = true; });
    Procedure proc;
    proc.OnErrorResumeNext();
    proc.Do(f.Load());
    EXPECT_EQ(Err().Number(), static_cast<int32_t>(n));
    const std::string words(Err().Description());
    EXPECT_EQ(f.Show().error(), n);
    EXPECT_FALSE(f.loaded());
    EXPECT_FALSE(f.visible());
    EXPECT_EQ(f.controls().count(), 0);
    EXPECT_FALSE(load_ran);
    EXPECT_EQ(Forms().count(), 0);
    return words;
  }
};

ControlDesign In(ControlDesign d, std::string_view container) {
  d.container = Text(container);
  return d;
}

TEST_F(DesignCheckTest, ContainersThatGoRoundInACircleAreRefusedNamingTheControl) {
  const ControlDesign label = Ctl(ControlKind::kLabel, "Label1");
  const struct {
    const char* what;
    std::vector<ControlDesign> controls;
    std::string words;
  } cases[] = {
      {"its own container",
       {label, In(Ctl(ControlKind::kFrame, "Frame1"), "Frame1")},
       "Invalid property value: the control \"Frame1\" is its own container"},
      {"two frames in each other",
       {In(Ctl(ControlKind::kFrame, "Frame1"), "Frame2"),
        In(Ctl(ControlKind::kFrame, "Frame2"), "Frame1")},
       "Invalid property value: the control \"Frame1\" is inside itself, its containers lead "
       "back to it: \"Frame1\" in \"Frame2\" in \"Frame1\""},
      // The control named is the one where the loop closes, not the one that leads into it.
      {"a control held by a loop of three",
       {In(label, "Frame1"), In(Ctl(ControlKind::kFrame, "Frame1"), "Frame2"),
        In(Ctl(ControlKind::kFrame, "Frame2"), "SSTab1"),
        In(Ctl(ControlKind::kTabDialog, "SSTab1"), "Frame1")},
       "Invalid property value: the control \"Frame1\" is inside itself, its containers lead "
       "back to it: \"Frame1\" in \"Frame2\" in \"SSTab1\" in \"Frame1\""},
      // A container named by a control array is its first element.
      {"through a control array",
       [] {
         ControlDesign first = In(Ctl(ControlKind::kFrame, "Frames"), "Frame9");
         first.index = 0;
         ControlDesign second = Ctl(ControlKind::kFrame, "Frames");
         second.index = 1;
         return std::vector<ControlDesign>{first, second,
                                           In(Ctl(ControlKind::kFrame, "Frame9"), "Frames")};
       }(),
       "Invalid property value: the control \"Frames(0)\" is inside itself, its containers lead "
       "back to it: \"Frames(0)\" in \"Frame9\" in \"Frames(0)\""},
  };
  for (const auto& c : cases) {
    FormRef f = NewForm("Form1", c.controls);
    EXPECT_EQ(Refused(*f, ErrNo::kInvalidPropertyValue), c.words) << c.what;
  }
  EXPECT_TRUE(uncaught.empty());
}

TEST_F(DesignCheckTest, ALongLoopIsNamedShortly) {
  std::vector<ControlDesign> frames;
  for (int i = 0; i < 5000; ++i) {
    frames.push_back(In(Ctl(ControlKind::kFrame, "F" + std::to_string(i)),
                        "F" + std::to_string((i + 1) % 5000)));
  }
  FormRef f = NewForm("Form1", std::move(frames));
  const std::string words = Refused(*f, ErrNo::kInvalidPropertyValue);
  EXPECT_TRUE(words.starts_with("Invalid property value: the control \"F0\" is inside itself"))
      << words;
  EXPECT_LT(words.size(), 300u) << words;
  EXPECT_NE(words.find(" in ..."), std::string::npos) << words;
}

// Containers are found by name wherever they stand in the design: deep chains, a container
// after the controls it holds, and a name that is no control's (the form holds that control).
TEST_F(DesignCheckTest, ContainersWithoutACircleAreFoundByName) {
  std::vector<ControlDesign> controls;
  constexpr int kDepth = 5000;
  for (int i = 0; i < kDepth; ++i) {
    // Each frame is held by the next one, which comes after it.
    controls.push_back(In(Ctl(ControlKind::kFrame, "F" + std::to_string(i)),
                          i + 1 < kDepth ? "F" + std::to_string(i + 1) : ""));
  }
  controls.push_back(In(Ctl(ControlKind::kLabel, "Stray"), "Nowhere"));
  FormRef f = NewForm("Form1", std::move(controls));
  ASSERT_TRUE(f->Load().ok());
  for (int i = 0; i + 1 < kDepth; ++i) {
    ASSERT_EQ(f->controls().at(i)->container(), f->controls().at(i + 1)) << i;
  }
  EXPECT_EQ(f->controls().at(kDepth - 1)->container(), nullptr);  // the form
  EXPECT_EQ(f->control("Stray")->container(), nullptr);
}

// Every position and size a control holds reads back in twips as a number that converts to a
// 32-bit whole number, as the layout scaler records it: what would not is refused with Overflow,
// set by a program or held by design data, and the control keeps what it had.
TEST_F(DesignCheckTest, APositionPastWhatTheScalerCanRecordIsRefusedWithOverflow) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* control;  // on the form Label1, Line1; on a tabbed dialog Check1
    const char* member;
    double twips;
    ErrNo set;     // a program's assignment
    ErrNo design;  // the same value in the design data
  } cases[] = {
      {"Label1", "Left", 3e10, ErrNo::kOverflow, ErrNo::kOverflow},
      {"Label1", "Left", 3e9, ErrNo::kOverflow, ErrNo::kOverflow},
      // 143,165,576 pixels read back as 2,147,483,640 twips, a single-precision 2^31.
      {"Label1", "Left", 2147483647, ErrNo::kOverflow, ErrNo::kOverflow},
      {"Label1", "Left", 2147483000, ErrNo::kNone, ErrNo::kNone},
      {"Label1", "Left", -2147483000, ErrNo::kNone, ErrNo::kNone},
      {"Label1", "Top", -3e9, ErrNo::kOverflow, ErrNo::kOverflow},
      {"Label1", "Width", 1e12, ErrNo::kOverflow, ErrNo::kOverflow},
      {"Label1", "Height", 1e308, ErrNo::kOverflow, ErrNo::kOverflow},
      {"Label1", "Height", 2147483000, ErrNo::kNone, ErrNo::kNone},
      // No number: a program's is invalid, design data's counts as 0; a negative size in design
      // data counts as none.
      {"Label1", "Left", kNaN, ErrNo::kInvalidPropertyValue, ErrNo::kNone},
      {"Label1", "Left", kInf, ErrNo::kInvalidPropertyValue, ErrNo::kOverflow},
      {"Label1", "Width", -3e9, ErrNo::kInvalidPropertyValue, ErrNo::kNone},
      {"Line1", "X1", 3e9, ErrNo::kOverflow, ErrNo::kOverflow},
      {"Line1", "Y2", -1e12, ErrNo::kOverflow, ErrNo::kOverflow},
      // A single-precision number has no 2,147,483,647: it is 2^31.
      {"Line1", "X2", 2147483647, ErrNo::kOverflow, ErrNo::kOverflow},
      {"Line1", "X2", 2147483520, ErrNo::kNone, ErrNo::kNone},
      {"Line1", "Y1", -2147483648.0, ErrNo::kNone, ErrNo::kNone},
      {"Line1", "X1", -kInf, ErrNo::kInvalidPropertyValue, ErrNo::kOverflow},
      // The tabbed dialog moves a control of its pages 75000 twips either way: it must be
      // recordable there too.
      {"Check1", "Left", -2147480000, ErrNo::kOverflow, ErrNo::kOverflow},
      {"Check1", "Left", 2147480000, ErrNo::kOverflow, ErrNo::kOverflow},
      {"Check1", "Left", -2147000000, ErrNo::kNone, ErrNo::kNone},
      {"Check1", "Left", -3e10, ErrNo::kOverflow, ErrNo::kOverflow},
      {"Label1", "Left", -2147480000, ErrNo::kNone, ErrNo::kNone},
  };
  auto design = [](const std::string& control, const std::string& member, double twips) {
    ControlDesign tabs = Ctl(ControlKind::kTabDialog, "SSTab1");
    ControlDesign check = In(Ctl(ControlKind::kCheckBox, "Check1", 120, 120), "SSTab1");
    check.tab = 0;
    std::vector<ControlDesign> controls = {Ctl(ControlKind::kLabel, "Label1", 120, 120, 600, 300),
                                           LineCtl("Line1", -1, 15, 30, 45, 60), tabs, check};
    for (ControlDesign& d : controls) {
      if (d.name.view() != control) continue;
      double* fields[] = {&d.left, &d.top, &d.width, &d.height, &d.x1, &d.y1, &d.x2, &d.y2};
      const char* names[] = {"Left", "Top", "Width", "Height", "X1", "Y1", "X2", "Y2"};
      for (int k = 0; k < 8; ++k) {
        if (member == names[k]) *fields[k] = twips;
      }
    }
    return controls;
  };
  for (const auto& c : cases) {
    const std::string what =
        std::string(c.control) + "." + c.member + " = " + std::to_string(c.twips);
    {
      FormRef f = NewForm("Form1", design("", "", 0));
      ASSERT_TRUE(f->Load().ok());
      Object* ctl = f->control(c.control);
      const double before = Num(ctl, c.member);
      EXPECT_EQ(SetByName(ctl, c.member, Value(c.twips)).error(), c.set) << what;
      if (c.set != ErrNo::kNone) {
        EXPECT_EQ(Num(ctl, c.member), before) << what;
      }
      EXPECT_TRUE(ToLong(*GetByName(ctl, c.member)).ok()) << what;
      ASSERT_TRUE(f->Unload().ok());
    }
    {
      // The same value in a control that the program adds while it runs, as its design is.
      FormRef f = NewForm("Form1", design("", "", 0));
      ASSERT_TRUE(f->Load().ok());
      for (ControlDesign d : design(c.control, c.member, c.twips)) {
        if (d.name.view() != c.control) continue;
        d.name = Text(std::string(c.control) + "Added");
        const auto added = f->AddControl(d);
        EXPECT_EQ(added.error(), c.design) << what << " (added)";
        if (added) {
          EXPECT_TRUE(ToLong(*GetByName(added->get(), c.member)).ok()) << what;
        }
        EXPECT_EQ(f->controls().count(), c.design == ErrNo::kNone ? 5 : 4) << what;
      }
      if (SetByName(f->control("SSTab1"), "Tab", Value(int16_t{1})).ok() &&
          f->controls().count() > 4) {
        EXPECT_TRUE(ToLong(*GetByName(f->controls().at(4), c.member)).ok()) << what;
      }
      ASSERT_TRUE(f->Unload().ok());
    }
    FormRef f = NewForm("Form1", design(c.control, c.member, c.twips));
    if (c.design == ErrNo::kNone) {
      ASSERT_TRUE(f->Load().ok()) << what;
      EXPECT_TRUE(ToLong(*GetByName(f->control(c.control), c.member)).ok()) << what;
      ASSERT_TRUE(f->Unload().ok());
      continue;
    }
    const std::string words = Refused(*f, c.design);
    EXPECT_NE(words.find(std::string("Overflow: the control \"") + c.control + "\" has " +
                         c.member + " "),
              std::string::npos)
        << what << ": " << words;
  }
}

// A design's own constructor that makes no control is refused as a design (380), naming the
// control, instead of leaving a form with a hole among its Controls; a control added so is too.
TEST_F(DesignCheckTest, AnOwnConstructorThatMakesNoControlIsRefused) {
  ControlDesign none = Ctl(ControlKind::kLabel, "Nothing", 120, 120);
  none.index = 2;
  none.create = [](Form&, const ControlDesign&) -> ControlRef { return nullptr; };
  FormRef f = NewForm("Form1", {Ctl(ControlKind::kLabel, "Label1"), none});
  const std::string words = Refused(*f, ErrNo::kInvalidPropertyValue);
  EXPECT_NE(words.find("\"Nothing(2)\""), std::string::npos) << words;
  FormRef g = NewForm("Form2", {Ctl(ControlKind::kLabel, "Label1")});
  ASSERT_TRUE(g->Load().ok());
  EXPECT_EQ(g->AddControl(none).error(), ErrNo::kInvalidPropertyValue);
  EXPECT_EQ(g->controls().count(), 1);
}

// A control at the edge of what it can hold stays recordable while its dialog moves it.
TEST_F(DesignCheckTest, TheTabbedDialogMovesNoControlPastWhatItCanRecord) {
  ControlDesign tabs = Ctl(ControlKind::kTabDialog, "SSTab1");
  tabs.current_tab = 0;
  ControlDesign check = In(Ctl(ControlKind::kCheckBox, "Check1", -2147000000, 120), "SSTab1");
  check.tab = 0;
  FormRef f = NewForm("Form1", {tabs, check});
  ASSERT_TRUE(f->Load().ok());
  Object* c = f->control("Check1");
  const double shown = Num(c, "Left");
  for (int16_t t : {1, 0, 1, 0}) {
    ASSERT_TRUE(SetByName(f->control("SSTab1"), "Tab", Value(t)).ok());
    EXPECT_TRUE(ToLong(*GetByName(c, "Left")).ok()) << t;
    // Single precision has steps of 128 twips out here.
    EXPECT_NEAR(Num(c, "Left"), t == 0 ? shown : shown - 75000, 128) << t;
  }
}

}  // namespace
}  // namespace morvane::host
