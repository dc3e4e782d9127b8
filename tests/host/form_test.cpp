// Forms: size and window state, the Resize event and its re-entry, MDIChild, the Forms
// collection, modal Show, user input, errors that leave handlers, and who owns what.
#include "morvane/host/form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host_test_support.h"
#include "morvane/host/application.h"
#include "morvane/host/procedure.h"

namespace morvane::host {
namespace {

using testing::Ctl;
using testing::NewForm;
using testing::Num;
using testing::ShownForm;

// 15 twips to the pixel; the frame adds 8 pixels across and 31 down.
constexpr double kFrameW = 8 * 15;
constexpr double kFrameH = 31 * 15;

class FormTest : public testing::HostTest {};

// Records what the view is told.
class RecordingView : public ViewObserver {
 public:
  void FormLoaded(Form& f) override { log.push_back("loaded " + f.name().str()); }
  void FormUnloaded(Form& f) override { log.push_back("unloaded " + f.name().str()); }
  void Changed(Object& o, Member m) override {
    changed.push_back(&o);
    log.push_back("changed " + std::string(MemberName(m)));
  }
  void Refreshed(Form& f) override { log.push_back("refreshed " + f.name().str()); }
  std::vector<std::string> log;
  std::vector<Object*> changed;
};

TEST_F(FormTest, OuterSizeIsTheClientAreaPlusTheFrameInWholePixels) {
  FormDesign d;
  d.name = "Form1";
  d.client_width = 11250;
  d.client_height = 6195;
  FormRef f = MakeRef<Form>(d);
  ASSERT_TRUE(f->Show().ok());
  EXPECT_EQ(Num(f.get(), "Width"), 11250 + kFrameW);
  EXPECT_EQ(Num(f.get(), "Height"), 6195 + kFrameH);
  EXPECT_EQ(Num(f.get(), "ScaleWidth"), 11250);
  EXPECT_EQ(GetByName(f.get(), "Width")->type(), VarType::kSingle);

  ASSERT_TRUE(SetByName(f.get(), "Width", Value(9004.0)).ok());  // 600.27 pixels
  EXPECT_EQ(Num(f.get(), "Width"), 9000);
  EXPECT_EQ(SetByName(f.get(), "Height", Value(-1.0)).error(), ErrNo::kInvalidPropertyValue);
  EXPECT_EQ(SetByName(f.get(), "Height", Value("tall")).error(), ErrNo::kTypeMismatch);
  EXPECT_EQ(Num(f.get(), "Height"), 6195 + kFrameH);
}

// A design that no window could have loads as the nearest window the window system allows, so
// that setting the form back to its own loaded size gives exactly that size.
TEST_F(FormTest, ImpossibleDesignSizesLoadWithinTheWindowSystemsLimits) {
  const double kMinW = 112 * 15, kMinH = 31 * 15, kMax = 32767 * 15;
  const struct {
    double client;
    double want_width, want_height;
  } cases[] = {{0, kMinW, kMinH},         {-5000, kMinW, kMinH},  {std::nan(""), kMinW, kMinH},
               {-INFINITY, kMinW, kMinH}, {INFINITY, kMax, kMax}, {1e12, kMax, kMax}};
  for (const auto& c : cases) {
    FormDesign d;
    d.name = "Form1";
    d.client_width = d.client_height = c.client;
    FormRef f = MakeRef<Form>(d);
    ASSERT_TRUE(f->Show().ok());
    const double w = Num(f.get(), "Width"), h = Num(f.get(), "Height");
    EXPECT_EQ(w, c.want_width) << c.client;
    EXPECT_EQ(h, c.want_height) << c.client;
    ASSERT_TRUE(SetByName(f.get(), "Width", Value(w)).ok());
    EXPECT_EQ(Num(f.get(), "Width"), w) << c.client;
    ASSERT_TRUE(f->Unload().ok());
  }
}

TEST_F(FormTest, ResizeRunsNestedBeforeTheAssignmentReturns) {
  FormRef f = ShownForm("Form1");
  std::vector<std::string> log;
  int depth = 0;
  f->set_on_resize([&](Form& form) {
    ++depth;
    const int w = static_cast<int>(Num(&form, "Width"));
    log.push_back("enter " + std::to_string(depth) + " " + std::to_string(w));
    // A handler that sets the size again, as a restore does: the nested Resize runs first.
    if (w == 6000) {
      EXPECT_TRUE(SetByName(&form, "Width", Value(7500.0)).ok());
    }
    log.push_back("leave " + std::to_string(depth));
    --depth;
  });
  ASSERT_TRUE(SetByName(f.get(), "Width", Value(6000.0)).ok());
  log.push_back("returned");
  EXPECT_EQ(log, (std::vector<std::string>{"enter 1 6000", "enter 2 7500", "leave 2", "leave 1",
                                           "returned"}));

  // No Resize for a value that leaves the size as it is, to the pixel.
  log.clear();
  ASSERT_TRUE(SetByName(f.get(), "Width", Value(7500.0)).ok());
  ASSERT_TRUE(SetByName(f.get(), "Width", Value(7504.0)).ok());
  ASSERT_TRUE(f->SetHeight(Num(f.get(), "Height")).ok());
  ASSERT_TRUE(SetByName(f.get(), "WindowState", Value(int16_t{0})).ok());
  EXPECT_TRUE(f->UserResize(7500, Num(f.get(), "Height")));
  EXPECT_TRUE(log.empty());

  // Height, WindowState and a drag of the border each raise one Resize.
  int resizes = 0;
  f->set_on_resize([&](Form&) { ++resizes; });
  ASSERT_TRUE(SetByName(f.get(), "Height", Value(5000.0)).ok());
  EXPECT_EQ(resizes, 1);
  EXPECT_TRUE(f->UserResize(8000, 6000));
  EXPECT_EQ(resizes, 2);
  ASSERT_TRUE(SetByName(f.get(), "WindowState", Value(int16_t{2})).ok());
  EXPECT_EQ(resizes, 3);
}

// The sanitizer build shows the use after free that this guards against.
TEST_F(FormTest, ResizeHandlerReplacingItselfWhileItRunsKeepsItsOwnState) {
  FormRef f = ShownForm("Form1");
  std::vector<std::string> log;
  const std::string first = "the first handler, with a text long enough to live on the heap";
  f->set_on_resize([&log, first](Form& form) {
    form.set_on_resize([&log](Form&) { log.push_back("second"); });
    log.push_back(first);
  });
  ASSERT_TRUE(SetByName(f.get(), "Width", Value(6000.0)).ok());
  ASSERT_TRUE(SetByName(f.get(), "Width", Value(7000.0)).ok());
  EXPECT_EQ(log, (std::vector<std::string>{first, "second"}));
}

TEST_F(FormTest, FirstResizeComesWhenTheFormIsShownAfterLoad) {
  FormRef f = NewForm("Form1");
  std::vector<std::string> log;
  f->set_on_load([&](Form& form) {
    log.push_back(std::string("load visible=") + (form.visible() ? "1" : "0"));
  });
  f->set_on_resize([&](Form& form) {
    log.push_back(std::string("resize visible=") + (form.visible() ? "1" : "0"));
  });
  ASSERT_TRUE(f->Load().ok());
  EXPECT_EQ(log, (std::vector<std::string>{"load visible=0"}));
  ASSERT_TRUE(f->Show().ok());
  ASSERT_TRUE(f->Hide().ok());
  ASSERT_TRUE(f->Show().ok());  // shown again without a new load: no further Resize
  EXPECT_EQ(log, (std::vector<std::string>{"load visible=0", "resize visible=1"}));
}

TEST_F(FormTest, MinimisedAndMaximisedReportWindowSystemSizesAndNormalComesBack) {
  FormRef f = ShownForm("Form1");
  ASSERT_TRUE(SetByName(f.get(), "Width", Value(6000.0)).ok());
  ASSERT_TRUE(SetByName(f.get(), "Height", Value(4500.0)).ok());
  std::vector<std::pair<double, double>> seen;
  f->set_on_resize(
      [&](Form& form) { seen.emplace_back(Num(&form, "Width"), Num(&form, "Height")); });

  ASSERT_TRUE(SetByName(f.get(), "WindowState", Value(int16_t{1})).ok());
  EXPECT_EQ(Num(f.get(), "WindowState"), 1);
  EXPECT_EQ(Num(f.get(), "Width"), 160 * 15);
  EXPECT_EQ(Num(f.get(), "Height"), 31 * 15);

  ASSERT_TRUE(SetByName(f.get(), "WindowState", Value(int16_t{2})).ok());
  EXPECT_EQ(Num(f.get(), "Width"), (1920 + 8) * 15);
  EXPECT_EQ(Num(f.get(), "Height"), (1080 + 8) * 15);

  ASSERT_TRUE(SetByName(f.get(), "WindowState", Value(int16_t{0})).ok());
  EXPECT_EQ(Num(f.get(), "Width"), 6000);
  EXPECT_EQ(Num(f.get(), "Height"), 4500);
  // The handler saw each state's size while it was current.
  EXPECT_EQ(seen, (std::vector<std::pair<double, double>>{
                      {2400, 465}, {1928 * 15, 1088 * 15}, {6000, 4500}}));

  // A window system that maximises to another size is believed: the client area it gives, and
  // the frame.
  EXPECT_TRUE(f->UserSetWindowState(kMaximized, 1000 - 8, 700 - 31));
  EXPECT_EQ(Num(f.get(), "Width"), 15000);
  EXPECT_EQ(Num(f.get(), "Height"), 10500);
  EXPECT_EQ(SetByName(f.get(), "WindowState", Value(int16_t{3})).error(),
            ErrNo::kInvalidPropertyValue);
}

TEST_F(FormTest, SizingAMinimisedOrMaximisedFormFails384AndChangesNothing) {
  FormRef f = ShownForm("Form1");
  const double w = Num(f.get(), "Width");
  for (int16_t state : {kMinimized, kMaximized}) {
    ASSERT_TRUE(f->SetWindowState(state).ok());
    int resizes = 0;
    f->set_on_resize([&](Form&) { ++resizes; });
    for (const char* member : {"Width", "Height", "Left", "Top"}) {
      EXPECT_EQ(SetByName(f.get(), member, Value(3000.0)).error(),
                ErrNo::kCantSizeMinimizedOrMaximized)
          << member << " in state " << state;
    }
    EXPECT_FALSE(f->UserResize(3000, 3000));
    EXPECT_EQ(resizes, 0);
    f->set_on_resize(nullptr);
    ASSERT_TRUE(f->SetWindowState(kNormal).ok());
    EXPECT_EQ(Num(f.get(), "Width"), w);
  }
}

TEST_F(FormTest, MDIChildReadsOnPlainAndChildFormsAndFailsOnAnMDIParent) {
  FormRef plain = NewForm("Form1", {}, FormKind::kPlain);
  FormRef child = NewForm("Child1", {}, FormKind::kMDIChild);
  FormRef parent = NewForm("MDIForm1", {}, FormKind::kMDIParent);
  EXPECT_EQ(GetByName(plain.get(), "MDIChild")->boolean(), false);
  EXPECT_EQ(GetByName(child.get(), "MDIChild")->boolean(), true);
  EXPECT_EQ(GetByName(parent.get(), "MDIChild").error(), ErrNo::kNotSupported);
  // The parent has everything else a form has.
  EXPECT_TRUE(GetByName(parent.get(), "Width").ok());
  EXPECT_TRUE(GetByName(parent.get(), "Controls").ok());
}

TEST_F(FormTest, FormsListsEveryLoadedFormInLoadOrder) {
  FormRef parent = ShownForm("MDIForm1", {}, FormKind::kMDIParent);
  FormRef f1 = ShownForm("Form1");
  FormRef f2 = NewForm("Form2");
  ASSERT_TRUE(f2->Load().ok());  // loaded but hidden still counts
  FormRef never = NewForm("Form3");

  Object* forms = &Forms();
  EXPECT_EQ(Num(forms, "Count"), 3);
  const Value first[] = {Value(int16_t{0})};
  EXPECT_EQ(CallByName(forms, "Item", first)->object(), parent.get());
  EXPECT_EQ(Forms().at(1), f1.get());
  EXPECT_EQ(GetItem(&Forms(), Member::kItem, Value(2.0))->object(), f2.get());
  EXPECT_EQ(GetItem(&Forms(), Member::kItem, Value(int32_t{3})).error(),
            ErrNo::kSubscriptOutOfRange);
  EXPECT_EQ(GetItem(&Forms(), Member::kItem, Value(int32_t{-1})).error(),
            ErrNo::kSubscriptOutOfRange);

  ASSERT_TRUE(f1->Unload().ok());
  EXPECT_EQ(Forms().count(), 2);
  EXPECT_EQ(Forms().at(1), f2.get());
}

TEST_F(FormTest, ProgramEndsWhenTheLastFormUnloads) {
  FormRef f1 = ShownForm("Form1");
  FormRef f2 = ShownForm("Form2");
  int quits = 0;
  App().set_on_quit([&] { ++quits; });
  EXPECT_TRUE(f2->UserClose());
  EXPECT_EQ(quits, 0);
  EXPECT_TRUE(f1->UserClose());
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(App().quit());
}

TEST_F(FormTest, ModalShowRunsItsLoopAndOtherFormsRefuseInputUntilItCloses) {
  FormRef f1 = ShownForm("Form1", {Ctl(ControlKind::kCommandButton, "Command1"),
                                   Ctl(ControlKind::kCheckBox, "Check1")});
  FormRef f2 = NewForm("Form2", {Ctl(ControlKind::kCommandButton, "Command2")});
  Control& command1 = *f1->control("Command1");
  std::vector<std::string> log;
  auto answer = [&](const char* what, bool accepted) {
    log.push_back(std::string(what) + (accepted ? " accepted" : " refused"));
  };
  f1->set_on_click("Command1", [&](Form&, Control&) {
    log.push_back("show");
    EXPECT_TRUE(f2->Show(1).ok());
    log.push_back("returned");
  });
  f2->set_on_click("Command2", [&](Form&, Control&) { log.push_back("Command2 click"); });

  App().Post([&] { answer("Command1", f1->UserClick(command1)); });
  App().Post([&] {
    // Everything a user could do to Form1 is refused while Form2 is modal above it.
    answer("Form1 click", f1->UserClick(*f1->control("Check1")));
    answer("Form1 drag", f1->UserResize(9000, 9000));
    answer("Form1 maximise", f1->UserSetWindowState(kMaximized));
    answer("Form1 close", f1->UserClose());
    EXPECT_EQ(GetByName(f1->control("Check1"), "Value")->integer(), 0);
    // Code still works on Form1: only the user is kept out. So does what the window system
    // did to a window that the program owns itself, whoever asked for it.
    EXPECT_TRUE(SetByName(f1.get(), "Width", Value(9000.0)).ok());
    EXPECT_TRUE(f1->TakeClientSize(500, 400));
    EXPECT_EQ(f1->client_width_px(), 500);
    EXPECT_TRUE(f1->TakeWindowState(kMaximized));
    EXPECT_TRUE(f1->TakeWindowState(kNormal));
  });
  App().Post([&] { answer("Command2", f2->UserClick(*f2->control("Command2"))); });
  App().Post([&] { answer("Form2 close", f2->UserClose()); });
  App().Post([&] { answer("Form1 click after", f1->UserClick(*f1->control("Check1"))); });
  App().RunPosted();

  EXPECT_EQ(
      log, (std::vector<std::string>{
               "show", "Form1 click refused", "Form1 drag refused", "Form1 maximise refused",
               "Form1 close refused", "Command2 click", "Command2 accepted", "Form2 close accepted",
               "returned", "Command1 accepted", "Form1 click after accepted"}));
  EXPECT_FALSE(f2->loaded());
  EXPECT_TRUE(f1->loaded());
  EXPECT_TRUE(App().modal_stack().empty());
  EXPECT_EQ(GetByName(f1->control("Check1"), "Value")->integer(), 1);
}

TEST_F(FormTest, ModalShowReturnsWhenTheFormIsHiddenAndRefusesWhatCannotBeShown) {
  FormRef f1 = ShownForm("Form1");
  FormRef f2 = NewForm("Form2");
  FormRef f3 = NewForm("Form3");
  App().Post([&] {
    EXPECT_EQ(f2->Show(1).error(), ErrNo::kFormAlreadyDisplayed);
    EXPECT_EQ(f3->Show(0).error(), ErrNo::kCantShowNonModal);
    EXPECT_EQ(f2->Show(2).error(), ErrNo::kInvalidPropertyValue);
  });
  App().Post([&] { EXPECT_TRUE(f2->Hide().ok()); });
  App().Post([&] { ADD_FAILURE() << "the modal loop ran on after its form was hidden"; });
  ASSERT_TRUE(f2->Show(1).ok());
  EXPECT_TRUE(f2->loaded());
  EXPECT_FALSE(f2->visible());
  EXPECT_FALSE(f3->loaded());
}

// A procedure with its error mode off, as the forms' handlers are.
void FailingHandler(ErrNo n) {
  Procedure proc;
  proc.Do(n);
}

TEST_F(FormTest, ErrorLeavingAHandlerIsReportedAndTheProgramGoesOn) {
  FormRef f = ShownForm("Form1", {Ctl(ControlKind::kCommandButton, "Command1")});
  f->set_on_resize([](Form&) { FailingHandler(ErrNo::kNotSupported); });
  f->set_on_click("Command1", [](Form&, Control&) { FailingHandler(ErrNo::kDivisionByZero); });

  // Code that set the size goes on: the handler's error does not come back through it.
  EXPECT_TRUE(SetByName(f.get(), "Width", Value(6000.0)).ok());
  EXPECT_TRUE(f->UserClick(*f->control("Command1")));
  EXPECT_EQ(uncaught, (std::vector<std::string>{
                          "Run-time error '438': Object doesn't support this property or method",
                          "Run-time error '11': Division by zero"}));
  EXPECT_EQ(App().uncaught_errors(), 2);
  EXPECT_EQ(Num(f.get(), "Width"), 6000);
  EXPECT_TRUE(f->loaded());
}

TEST_F(FormTest, MemoryRunningOutInAHandlerIsReportedAsError7) {
  FormRef f = ShownForm("Form1");
  f->set_on_resize([](Form&) {
    std::vector<int> table;
    table.resize(table.max_size() + 1);  // what a ReDim of an absurd size comes to
  });
  EXPECT_TRUE(SetByName(f.get(), "Width", Value(6000.0)).ok());
  f->set_on_resize([](Form&) { throw std::bad_alloc(); });
  EXPECT_TRUE(SetByName(f.get(), "Width", Value(7000.0)).ok());
  EXPECT_EQ(uncaught, (std::vector<std::string>(2, "Run-time error '7': Out of memory")));
}

TEST_F(FormTest, UncaughtErrorGoesToStandardErrorWithoutASink) {
  App().set_error_sink(nullptr);
  FormRef f = ShownForm("Form1");
  f->set_on_resize([](Form&) { FailingHandler(ErrNo::kOverflow); });
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(SetByName(f.get(), "Width", Value(6000.0)).ok());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Run-time error '6': Overflow\n");
}

TEST_F(FormTest, ClickHandlersByElementThenByArrayName) {
  auto button = [](int16_t index) {
    ControlDesign d = Ctl(ControlKind::kCommandButton, "Command1");
    d.index = index;
    return d;
  };
  FormRef f = ShownForm("Form1", {button(0), button(1), Ctl(ControlKind::kLabel, "Label1")});
  std::vector<std::string> log;
  f->set_on_click("Command1",
                  [&](Form&, Control& c) { log.push_back("array " + std::to_string(c.index())); });
  f->set_on_click("Command1(1)", [&](Form& form, Control&) {
    log.push_back("element 1");
    // Replacing its own handler while it runs is safe; the new one serves the next click.
    form.set_on_click("Command1(1)", [&](Form&, Control&) { log.push_back("replaced"); });
  });
  f->set_on_click("Label1", nullptr);  // no handler: a click does nothing
  EXPECT_TRUE(f->UserClick(*f->control("Command1", 0)));
  EXPECT_TRUE(f->UserClick(*f->control("Command1", 1)));
  EXPECT_TRUE(f->UserClick(*f->control("Command1", 1)));
  EXPECT_TRUE(f->UserClick(*f->control("Label1")));
  EXPECT_EQ(log, (std::vector<std::string>{"array 0", "element 1", "replaced"}));

  // Disabled or hidden controls take no clicks.
  ASSERT_TRUE(SetByName(f->control("Command1", 0), "Enabled", Value(false)).ok());
  EXPECT_FALSE(f->UserClick(*f->control("Command1", 0)));
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(FormTest, ErrorInLoadHandlerStillShowsTheForm) {
  FormRef f = NewForm("Form1");
  f->set_on_load([](Form&) { FailingHandler(ErrNo::kSubscriptOutOfRange); });
  EXPECT_TRUE(f->Show().ok());
  EXPECT_TRUE(f->visible());
  EXPECT_EQ(uncaught, (std::vector<std::string>{"Run-time error '9': Subscript out of range"}));
}

TEST_F(FormTest, FormLoadedAgainStartsFromItsDesignAndKeepsItsHandlers) {
  FormRef f = ShownForm("Form2", {Ctl(ControlKind::kTextBox, "Text1", 240, 2040, 1215, 795),
                                  Ctl(ControlKind::kCommandButton, "Command2")});
  int resizes = 0, clicks = 0;
  f->set_on_resize([&](Form&) { ++resizes; });
  f->set_on_click("Command2", [&](Form&, Control&) { ++clicks; });
  const double w = Num(f.get(), "Width");
  ASSERT_TRUE(SetByName(f.get(), "Width", Value(9000.0)).ok());
  ASSERT_TRUE(SetByName(f->control("Text1"), "Left", Value(600.0)).ok());
  ASSERT_TRUE(SetByName(f.get(), "Tag", Value("changed")).ok());
  ASSERT_TRUE(f->Unload().ok());
  ASSERT_TRUE(f->Show().ok());
  EXPECT_EQ(Num(f.get(), "Width"), w);
  EXPECT_EQ(Num(f->control("Text1"), "Left"), 240);
  EXPECT_EQ(GetByName(f.get(), "Tag")->text().view(), "");
  // The new load's first Resize, and a click on the new load's button, reach the same handlers.
  EXPECT_EQ(resizes, 2);
  EXPECT_TRUE(f->UserClick(*f->control("Command2")));
  EXPECT_EQ(clicks, 1);
}

TEST_F(FormTest, RefreshReachesTheViewOnlyWhileLoaded) {
  RecordingView view;
  App().set_observer(&view);
  FormRef f = ShownForm("Form1");
  view.log.clear();
  EXPECT_TRUE(CallByName(f.get(), "Refresh").ok());
  ASSERT_TRUE(f->Unload().ok());
  f->Refresh();
  EXPECT_EQ(view.log, (std::vector<std::string>{"refreshed Form1", "unloaded Form1"}));
}

// The runtime owns forms and controls: a handler that unloads a form, its own or another, while
// code still works with it leaves every holder with a live object. Run under the sanitizer build
// to see a use after free, should one come back.
TEST_F(FormTest, HandlerUnloadingItsOwnFormLeavesNoDanglingReference) {
  RecordingView view;
  App().set_observer(&view);
  Form* raw = nullptr;
  {
    FormRef f = ShownForm("Form1", {Ctl(ControlKind::kCommandButton, "Command1"),
                                    Ctl(ControlKind::kTextBox, "Text1")});
    raw = f.get();
  }  // only the runtime holds the form now
  ControlRef text(raw->control("Text1"));
  raw->set_on_click("Command1", [&](Form& form, Control& button) {
    ASSERT_TRUE(form.Unload().ok());
    // The form, the button and the text box are all still there to be used.
    EXPECT_FALSE(form.loaded());
    EXPECT_EQ(form.controls().count(), 0);
    EXPECT_TRUE(GetByName(&button, "Width").ok());
    EXPECT_EQ(button.form(), nullptr);
  });
  EXPECT_TRUE(raw->UserClick(*raw->control("Command1")));
  EXPECT_EQ(Forms().count(), 0);  // and the form itself is gone now

  // A control someone still holds outlives its form, detached, and the view hears nothing of it.
  view.changed.clear();
  EXPECT_EQ(text->form(), nullptr);
  EXPECT_TRUE(SetByName(text.get(), "Width", Value(3000.0)).ok());
  EXPECT_EQ(Num(text.get(), "Width"), 3000);
  EXPECT_EQ(GetByName(text.get(), "Container").error(), ErrNo::kObjectUnloaded);
  const auto font = GetByName(text.get(), "Font");
  ASSERT_TRUE(font.ok());
  EXPECT_TRUE(SetByName(font->object(), "Size", Value(14.0)).ok());
  EXPECT_TRUE(view.changed.empty());
}

TEST_F(FormTest, HandlerUnloadingAnotherFormInsideAnEventLeavesNoDanglingReference) {
  FormRef f1 = ShownForm("Form1");
  Form* f2 = nullptr;
  {
    FormRef f = ShownForm("Form2", {Ctl(ControlKind::kTextBox, "Text1")});
    f2 = f.get();
  }
  // Form2's Resize handler resizes Form1, whose Resize handler unloads Form2: the handler of
  // Form2 goes on after the nested events with the controls it took before them.
  f1->set_on_resize([&](Form&) { ASSERT_TRUE(f2->Unload().ok()); });
  bool went_on = false;
  f2->set_on_resize([&](Form& form) {
    auto controls = GetByName(&form, "Controls");
    ASSERT_TRUE(controls.ok());
    Object* collection = controls->object();
    ASSERT_TRUE(SetByName(f1.get(), "Width", Value(9000.0)).ok());
    // The collection taken before the unload still holds its (now detached) control.
    EXPECT_EQ(Num(collection, "Count"), 1);
    const auto item = GetItem(collection, Member::kItem, Value(int32_t{0}));
    ASSERT_TRUE(item.ok());
    EXPECT_TRUE(SetByName(item->object(), "Left", Value(120.0)).ok());
    EXPECT_FALSE(form.loaded());
    went_on = true;
  });
  ASSERT_TRUE(SetByName(f2, "Width", Value(7000.0)).ok());
  EXPECT_TRUE(went_on);
  EXPECT_EQ(Forms().count(), 1);
  EXPECT_TRUE(uncaught.empty());
}

TEST_F(FormTest, ResizeHandlerUnloadingItsFormDuringShowEndsTheModalShow) {
  FormRef f1 = ShownForm("Form1");
  FormRef f2 = NewForm("Form2");
  f2->set_on_resize([](Form& form) { ASSERT_TRUE(form.Unload().ok()); });
  App().Post([] { ADD_FAILURE() << "a modal loop ran for a form that was already gone"; });
  EXPECT_TRUE(f2->Show(1).ok());
  EXPECT_FALSE(f2->loaded());
  EXPECT_TRUE(App().modal_stack().empty());
}

}  // namespace
}  // namespace morvane::host
