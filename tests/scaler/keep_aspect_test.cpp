// A form that keeps the design's aspect: one ratio both ways, the smaller, with the layout centred
// in the client area; the controls in a container stay where it puts them.
#include <string>

#include "tests/scaler/scaler_fixture.h"

namespace morvane::scaler_test {
namespace {

using modMorvane::RestoreOriginalSize;

// Recorded at 6000 x 4500 twips: a client area of 5880 x 4035 inside the frame (Design).
constexpr double kW = 6000;
constexpr double kH = 4500;

// A button and a line on the form, a frame with a text box inside it; Arial takes every pixel
// height, so its sizes show the ratio exactly.
std::vector<ControlDesign> Controls() {
  ControlDesign in_frame =
      WithFont(Ctl(ControlKind::kTextBox, "InFrame", 150, 300, 1200, 300), "Arial", 12);
  in_frame.container = "Frame1";
  return {WithFont(Ctl(ControlKind::kCommandButton, "Command1", 300, 300, 1200, 450), "Arial", 12),
          Ctl(ControlKind::kFrame, "Frame1", 1800, 300, 3000, 1500), in_frame,
          LineCtl("Line1", -1, 300, 2700, 3000, 2700)};
}

FormRef Shown(bool keep_aspect, std::vector<ControlDesign> controls = Controls()) {
  FormDesign d = Design("Form1", kW, kH, std::move(controls));
  d.font = host::testing::FontOf("Arial", 12);
  FormRef f = Taking(std::move(d), -1);
  f->scaling().keep_aspect = keep_aspect;
  EXPECT_TRUE(f->Show(0).ok());
  return f;
}

class KeepAspectTest : public ScalerTest {};

TEST_F(KeepAspectTest, BoxesFollowTheSmallerRatioCentredInTheClientArea) {
  const struct {
    const char* size;
    bool keep_aspect;
    double rx, ry;
    Box button, frame, in_frame, line;
    double points;
  } kCases[] = {
      // Twice as wide: 6000 twips of the client's width to spare, half of it left of the layout;
      // in its frame a control stands where the frame puts it.
      {"wide",
       true,
       2,
       1,
       {3300, 300, 1200, 450},
       {4800, 300, 3000, 1500},
       {150, 300, 1200, 300},
       {3300, 2700, 6000, 2700},
       12},
      // Twice as tall: 4500 to spare down.
      {"tall",
       true,
       1,
       2,
       {300, 2550, 1200, 450},
       {1800, 2550, 3000, 1500},
       {150, 300, 1200, 300},
       {300, 4950, 3000, 4950},
       12},
      // 4 x 3 of the outer size: the client area is 23880 x 13035 and the layout 17640 x 12105
      // at 3 times, so it stands 3120 in and, as the frame's share of the ratio leaves room down
      // too, 465 down.
      {"larger both ways",
       true,
       4,
       3,
       {4020, 1365, 3600, 1350},
       {8520, 1365, 9000, 4500},
       {450, 900, 3600, 900},
       {4020, 8565, 12120, 8565},
       36},
      // Without the option: each side its own ratio, the fonts the width's.
      {"wide, not kept",
       false,
       2,
       1,
       {600, 300, 2400, 450},
       {3600, 300, 6000, 1500},
       {300, 300, 2400, 300},
       {600, 2700, 6000, 2700},
       24},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.size);
    modMorvane::ResetRegistry();
    FormRef f = Shown(c.keep_aspect);
    ASSERT_TRUE(f->UserResize(kW * c.rx, kH * c.ry));
    EXPECT_EQ(BoxOf(f->control("Command1")), c.button);
    EXPECT_EQ(BoxOf(f->control("Frame1")), c.frame);
    EXPECT_EQ(BoxOf(f->control("InFrame")), c.in_frame);
    EXPECT_EQ(EndsOf(f->control("Line1")), c.line);
    EXPECT_EQ(FontSizeOf(f.get()), c.points);
    EXPECT_EQ(FontSizeOf(f->control("Command1")), c.points);
    EXPECT_EQ(FontSizeOf(f->control("InFrame")), c.points);
    ASSERT_TRUE(f->Unload().ok());
  }
}

// The room a layout leaves is never below nothing: a layout a little wider than the client area
// (as the outer size's ratio makes it when a window shrinks) stays at the left, so that a control
// at Left 0 never goes negative, which every later pass, a restore's too, would keep.
TEST_F(KeepAspectTest, RestoreGivesBackTheDesignExactly) {
  std::vector<ControlDesign> controls = Controls();
  controls.push_back(Ctl(ControlKind::kLabel, "AtZero", 0, 3600, 600, 300));
  FormRef f = Shown(true, std::move(controls));
  const auto layout = [&f] {
    std::vector<Box> boxes;
    for (const char* name : {"Command1", "Frame1", "InFrame", "AtZero"}) {
      boxes.push_back(BoxOf(f->control(name)));
    }
    boxes.push_back(EndsOf(f->control("Line1")));
    return boxes;
  };
  const std::vector<Box> design = layout();
  // 0.55 x 0.9: at 0.55 the layout is 54 twips wider than the client area and 1365.75 less tall.
  ASSERT_TRUE(f->UserResize(kW * 0.55, kH * 0.9));
  EXPECT_EQ(BoxOf(f->control("AtZero")).left, 0);
  EXPECT_EQ(BoxOf(f->control("Command1")).top, 855);  // 165 + 682.875, to a whole pixel
  ASSERT_TRUE(f->UserSetWindowState(host::kMaximized));
  RestoreOriginalSize(*f);
  EXPECT_EQ(f->window_state(), host::kNormal);
  EXPECT_EQ(layout(), design);
  EXPECT_EQ(FontSizeOf(f->control("Command1")), 12);
  EXPECT_EQ(FontSizeOf(f.get()), 12);
}

// The controls of a program's own kind go through the pass's statements, the host's own through
// its direct calls: the two give every box and line end alike, on the form, in a frame, on a
// tabbed dialog's shown and hidden pages, and at a negative Left.
TEST_F(KeepAspectTest, TheStatementsAndTheDirectCallsAgree) {
  const auto design = [](bool own) {
    std::vector<ControlDesign> controls = Controls();
    ControlDesign tabs = Ctl(ControlKind::kTabDialog, "SSTab1", 600, 3000, 3000, 900);
    tabs.current_tab = 0;
    controls.push_back(tabs);
    for (int16_t page : {0, 1}) {
      ControlDesign d =
          Ctl(ControlKind::kCheckBox, page ? "Hidden" : "Shown", 120 - page * 75000.0, 300);
      d.container = "SSTab1";
      d.tab = page;
      controls.push_back(d);
    }
    controls.push_back(Ctl(ControlKind::kLabel, "OffLeft", -300, 3900, 900, 300));
    if (own) {
      // The tabbed dialog stays the host's: one of a program's own kind tells no offset.
      for (ControlDesign& d : controls) {
        if (d.kind != ControlKind::kTabDialog) d = Odd(d, Oddities());
      }
    }
    return controls;
  };
  FormRef known = Shown(true, design(false));
  FormDesign d = Design("Form2", kW, kH, design(true));
  FormRef own = Taking(std::move(d), -1);
  own->scaling().keep_aspect = true;
  ASSERT_TRUE(own->Show(0).ok());
  for (const auto& [rx, ry] :
       {std::pair{2.0, 1.0}, {1.0, 1.7}, {0.55, 0.9}, {3.3, 2.9}, {1.0, 1.0}}) {
    SCOPED_TRACE(std::to_string(rx) + " x " + std::to_string(ry));
    ASSERT_TRUE(known->UserResize(kW * rx, kH * ry));
    ASSERT_TRUE(own->UserResize(kW * rx, kH * ry));
    if (rx == 2) {
      EXPECT_EQ(BoxOf(own->control("Command1")).left, 3300);  // centred
    }
    for (int32_t i = 0; i < known->controls().count(); ++i) {
      host::Control* a = known->controls().at(i);
      host::Control* b = own->controls().at(i);
      SCOPED_TRACE(a->name().str());
      if (a->kind() == ControlKind::kLine) {
        EXPECT_EQ(EndsOf(a), EndsOf(b));
      } else {
        EXPECT_EQ(BoxOf(a), BoxOf(b));
      }
    }
  }
  EXPECT_EQ(BoxOf(known->control("OffLeft")).left, -300);
  EXPECT_TRUE(uncaught.empty());
}

}  // namespace
}  // namespace morvane::scaler_test
