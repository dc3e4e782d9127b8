// The window system as the forms see it: its frame and sizes reach the model, a form keeps the
// frame it was first shown with, a border drag arrives as a client area in pixels, and no user
// input passes the gate while a modal form is up.
#include "morvane/host/window_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host_test_support.h"
#include "morvane/host/application.h"
#include "morvane/host/form.h"

namespace morvane::host {
namespace {

using testing::Ctl;
using testing::NewForm;
using testing::Num;
using testing::ShownForm;

class WindowSystemTest : public testing::HostTest {};

// Gives each form the frame `next` at the moment it asks, and counts the questions; the rest is
// the headless window system's.
class ChangingFrames final : public WindowSystem {
 public:
  WindowFrame FrameOf(const Form&) override {
    ++asked;
    return next;
  }
  PixelSize MinimumSize(const WindowFrame& f) const override { return headless.MinimumSize(f); }
  int32_t MaximumExtent() const override { return headless.MaximumExtent(); }
  PixelSize MinimizedSize(const WindowFrame& f) const override { return headless.MinimizedSize(f); }
  PixelSize MaximizedSize(const Form& form, const WindowFrame& f) const override {
    return headless.MaximizedSize(form, f);
  }
  bool TakesInput(const Form& form, const Form* modal) const override {
    return input && headless.TakesInput(form, modal);
  }

  HeadlessWindowSystem headless;
  WindowFrame next = headless.frame();
  bool input = true;
  int asked = 0;
};

// 320 x 240 pixels of client area at 96 dpi.
constexpr double kClientW = 4800, kClientH = 3600;

TEST_F(WindowSystemTest, TheHeadlessWindowSystemsFiguresAreTheModels) {
  const struct {
    const char* what;
    HeadlessWindowSystem::Metrics m;
  } kCases[] = {
      {"the classic desktop", {}},
      {"thin border, tall caption, small screen",
       {.border = 1,
        .caption = 30,
        .min_width = 50,
        .max_extent = 2000,
        .minimized_width = 90,
        .screen = {800, 600}}},
      {"no frame at all", {.border = 0, .caption = 0, .screen = {1024, 768}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    HeadlessWindowSystem ws(c.m);
    App().set_window_system(&ws);
    const int32_t across = 2 * c.m.border, down = 2 * c.m.border + c.m.caption;
    FormRef f = ShownForm("Form1");
    EXPECT_EQ(f->frame(),
              (WindowFrame{c.m.border, c.m.border + c.m.caption, c.m.border, c.m.border}));
    EXPECT_EQ(Num(f.get(), "Width"), (320 + across) * 15);
    EXPECT_EQ(Num(f.get(), "Height"), (240 + down) * 15);
    EXPECT_EQ(Num(f.get(), "ScaleWidth"), kClientW);
    EXPECT_EQ(Num(f.get(), "ScaleHeight"), kClientH);

    // The smallest and the largest window.
    ASSERT_TRUE(f->SetWidth(0).ok());
    ASSERT_TRUE(f->SetHeight(0).ok());
    EXPECT_EQ(f->width_px(), c.m.min_width);
    EXPECT_EQ(f->height_px(), down);
    ASSERT_TRUE(f->SetWidth(1e9).ok());
    EXPECT_EQ(f->width_px(), c.m.max_extent);
    EXPECT_EQ(SetByName(f.get(), "Left", Value((c.m.max_extent + 1) * 15.0)).error(),
              ErrNo::kInvalidPropertyValue);

    ASSERT_TRUE(f->SetWindowState(kMinimized).ok());
    EXPECT_EQ(f->width_px(), c.m.minimized_width);
    EXPECT_EQ(f->height_px(), down);
    ASSERT_TRUE(f->SetWindowState(kMaximized).ok());
    EXPECT_EQ(f->client_width_px(), c.m.screen.width);
    EXPECT_EQ(f->client_height_px(), c.m.screen.height - c.m.caption);
    ASSERT_TRUE(f->Unload().ok());
    App().set_window_system(nullptr);
  }
}

TEST_F(WindowSystemTest, TheFrameTakenWhenTheFormIsFirstShownIsKeptForItsLife) {
  ChangingFrames ws;
  App().set_window_system(&ws);
  const WindowFrame guess{4, 27, 4, 4}, real{1, 20, 1, 5}, later{7, 40, 7, 7};
  ws.next = guess;
  FormRef f = NewForm("Form1");
  std::vector<std::pair<double, double>> resizes;
  f->set_on_resize(
      [&](Form& form) { resizes.emplace_back(Num(&form, "Width"), Num(&form, "Height")); });
  ASSERT_TRUE(f->Load().ok());
  EXPECT_EQ(f->frame(), guess);

  // The window manager framed the window by the time it was shown: the client area stays the
  // design's, the outer size follows the frame, and the first Resize records that size.
  ws.next = real;
  ASSERT_TRUE(f->Show().ok());
  EXPECT_EQ(f->frame(), real);
  EXPECT_EQ(f->client_width_px(), 320);
  EXPECT_EQ(f->client_height_px(), 240);
  const std::pair<double, double> recorded{(320 + 2) * 15, (240 + 25) * 15};
  EXPECT_EQ(resizes, (std::vector<std::pair<double, double>>{recorded}));

  // A frame that the window system reports differently later changes nothing: shown again,
  // loaded again, the form keeps its frame, and its recorded size still gives the design's
  // client area back.
  ws.next = later;
  const int asked = ws.asked;
  ASSERT_TRUE(f->Hide().ok());
  ASSERT_TRUE(f->Show().ok());
  ASSERT_TRUE(f->Unload().ok());
  ASSERT_TRUE(f->Show().ok());
  EXPECT_EQ(ws.asked, asked);
  EXPECT_EQ(f->frame(), real);
  ASSERT_TRUE(f->UserResizeClient(500, 400));
  ASSERT_TRUE(f->SetWidth(recorded.first).ok());
  ASSERT_TRUE(f->SetHeight(recorded.second).ok());
  EXPECT_EQ(f->client_width_px(), 320);
  EXPECT_EQ(f->client_height_px(), 240);
}

TEST_F(WindowSystemTest, ABorderDragArrivesAsTheClientAreaInPixels) {
  ChangingFrames ws;
  App().set_window_system(&ws);
  ws.next = {1, 20, 1, 5};
  FormRef f = ShownForm("Form1");
  int resizes = 0;
  f->set_on_resize([&](Form&) { ++resizes; });
  const struct {
    int32_t w, h;
    int32_t client_w, client_h;  // what the window system lets the window have
  } kCases[] = {
      {501, 299, 501, 299},         {0, 0, 112 - 2, 0},
      {-40, 5, 112 - 2, 5},         {40000, 40000, 32767 - 2, 32767 - 25},
      {INT32_MAX, 7, 32767 - 2, 7},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    resizes = 0;
    EXPECT_TRUE(f->UserResizeClient(c.w, c.h));
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(f->client_width_px(), c.client_w);
    EXPECT_EQ(f->client_height_px(), c.client_h);
    EXPECT_EQ(Num(f.get(), "Width"), (c.client_w + 2) * 15);
    EXPECT_EQ(Num(f.get(), "Height"), (c.client_h + 25) * 15);
  }
  // The same client area again is no resize.
  resizes = 0;
  EXPECT_TRUE(f->UserResizeClient(kCases[4].client_w, kCases[4].client_h));
  EXPECT_EQ(resizes, 0);
}

// Every kind of input a user can give a form, with what it changes.
struct Input {
  const char* what;
  std::function<bool(Form&)> give;
};

std::vector<Input> EveryInput() {
  return {
      {"click", [](Form& f) { return f.UserClick(*f.control("Check1")); }},
      {"tab click", [](Form& f) { return f.UserSelectTab(*f.control("SSTab1"), 1); }},
      {"typing", [](Form& f) { return f.UserSetText(*f.control("Text1"), Text("typed")); }},
      {"typing in a combo box",
       [](Form& f) { return f.UserSetText(*f.control("Combo1"), Text("typed")); }},
      {"picking a list row", [](Form& f) { return f.UserSelectRow(*f.control("List1"), 1); }},
      {"picking a combo row", [](Form& f) { return f.UserSelectRow(*f.control("Combo1"), 0); }},
      {"drag", [](Form& f) { return f.UserResizeClient(500, 400); }},
      {"drag in twips", [](Form& f) { return f.UserResize(9000, 9000); }},
      {"maximise", [](Form& f) { return f.UserSetWindowState(kMaximized); }},
      {"maximise to a size", [](Form& f) { return f.UserSetWindowState(kMaximized, 900, 700); }},
      {"close", [](Form& f) { return f.UserClose(); }},
  };
}

// What the inputs change, read by name.
std::string StateOf(Form& f) {
  std::string s = f.loaded() ? "loaded" : "unloaded";
  if (!f.loaded()) return s;
  for (const char* m : {"Width", "Height", "WindowState"}) s += " " + std::to_string(Num(&f, m));
  s += " check " + std::to_string(Num(f.control("Check1"), "Value"));
  s += " tab " + std::to_string(Num(f.control("SSTab1"), "Tab"));
  s += " text " + GetByName(f.control("Text1"), "Text")->text().str();
  s += " list " + std::to_string(Num(f.control("List1"), "ListIndex"));
  s += " combo " + GetByName(f.control("Combo1"), "Text")->text().str();
  return s;
}

FormRef EveryControlForm(const char* name) {
  ControlDesign tabs = Ctl(ControlKind::kTabDialog, "SSTab1");
  tabs.tab_captions = {"Tab 0", "Tab 1", "Tab 2"};
  FormRef f = NewForm(
      name, {Ctl(ControlKind::kCheckBox, "Check1"), tabs, Ctl(ControlKind::kTextBox, "Text1"),
             Ctl(ControlKind::kListBox, "List1"), Ctl(ControlKind::kComboBox, "Combo1")});
  EXPECT_TRUE(f->Load().ok());
  for (const char* list : {"List1", "Combo1"}) {
    for (const char* item : {"first", "second"}) {
      const Value args[] = {Value(item)};
      EXPECT_TRUE(CallByName(f->control(list), "AddItem", args).ok());
    }
  }
  return f;
}

TEST_F(WindowSystemTest, NoInputOfAnyKindPassesTheGateWhileAModalFormIsUp) {
  for (const Input& input : EveryInput()) {
    SCOPED_TRACE(input.what);
    App().Reset();
    FormRef f1 = EveryControlForm("Form1");
    ASSERT_TRUE(f1->Show().ok());
    FormRef f2 = NewForm("Form2");
    App().Post([&] {
      const std::string before = StateOf(*f1);
      EXPECT_FALSE(input.give(*f1));
      EXPECT_EQ(StateOf(*f1), before);
      // The modal form itself takes what it is given.
      EXPECT_TRUE(f2->UserClose());
    });
    ASSERT_TRUE(f2->Show(1).ok());
    // With the modal form gone, the same input is taken.
    const std::string before = StateOf(*f1);
    EXPECT_TRUE(input.give(*f1));
    EXPECT_NE(StateOf(*f1), before);
  }
}

TEST_F(WindowSystemTest, TheGateAsksTheWindowSystemWhichWindowTakesInput) {
  // A window system that gives the input to another window (a dialog of the program's own, say)
  // keeps it from every form, with no modal form of the model's own shown.
  ChangingFrames ws;
  App().set_window_system(&ws);
  FormRef f = EveryControlForm("Form1");
  ASSERT_TRUE(f->Show().ok());
  ws.input = false;
  for (const Input& input : EveryInput()) {
    SCOPED_TRACE(input.what);
    const std::string before = StateOf(*f);
    EXPECT_FALSE(input.give(*f));
    EXPECT_EQ(StateOf(*f), before);
  }
  ws.input = true;
  EXPECT_TRUE(f->accepts_input());
}

}  // namespace
}  // namespace morvane::host
