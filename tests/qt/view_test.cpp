// The front end on plain forms: a window and its model agree after whatever either side does,
// and neither echoes the other.
#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "morvane/host/controls/line.h"
#include "morvane/host/convert.h"
#include "morvane/host/form.h"
#include "morvane/host/member_access.h"
#include "tests/qt/qt_test_support.h"

namespace morvane::qt::testing {
namespace {

host::FormDesign PlainForm() {
  host::FormDesign d;
  d.name = "Plain";
  d.caption = "Plain";
  d.client_width = 4800;  // 320 x 240 pixels at 96 dpi
  d.client_height = 3600;
  host::ControlDesign button;
  button.kind = host::ControlKind::kCommandButton;
  button.name = "Command1";
  button.left = 150;
  button.top = 150;
  button.width = 1200;
  button.height = 450;
  button.caption = "OK";
  host::ControlDesign line;
  line.kind = host::ControlKind::kLine;
  line.name = "Line1";
  line.x1 = 150;
  line.y1 = 1500;
  line.x2 = 3150;
  line.y2 = 1500;
  line.border_width = 3;
  d.controls = {button, line};
  return d;
}

double Twips(host::Object& o, host::Member m) {
  return *host::ToDouble(*host::GetMember(&o, m));
}

class PlainFormTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    form_ = host::MakeRef<host::Form>(PlainForm());
    form_->set_on_resize([this](host::Form&) { ++resizes_; });
    ASSERT_TRUE(form_->Show().ok());
    Settle();
  }
  host::FormRef form_;
  int resizes_ = 0;
};

TEST_F(PlainFormTest, ABorderDragSetsTheModelAndRaisesOneResize) {
  FormWindow& w = window(*form_);
  EXPECT_EQ(resizes_, 1);  // the first one, from showing the form
  ExpectWindowShowsModel(w);

  w.resize(400, 300);
  Settle();
  EXPECT_EQ(resizes_, 2);
  EXPECT_EQ(form_->client_width_px(), 400);
  EXPECT_EQ(form_->client_height_px(), 300);
  // The model's Width and Height are the outer size: the client area and the window frame.
  EXPECT_EQ(Twips(*form_, host::Member::kWidth), 408 * 15);
  EXPECT_EQ(Twips(*form_, host::Member::kHeight), 331 * 15);

  w.resize(400, 300);
  Settle();
  EXPECT_EQ(resizes_, 2);
}

TEST_F(PlainFormTest, SizesSetByCodeResizeTheWindowWithoutAnEcho) {
  FormWindow& w = window(*form_);
  ASSERT_TRUE(form_->SetWidth(9000).ok());
  ASSERT_TRUE(form_->SetHeight(6000).ok());
  Settle();
  EXPECT_EQ(resizes_, 3);  // one for each assignment, none for the window following them
  EXPECT_EQ(w.size(), QSize(600 - 8, 400 - 31));
  ExpectWindowShowsModel(w);
}

TEST_F(PlainFormTest, TheWindowCannotBeDraggedSmallerThanTheModelAllows) {
  FormWindow& w = window(*form_);
  w.setMinimumSize(1, 1);  // as a window system that ignores the hint would
  w.resize(20, 20);
  Settle();
  EXPECT_EQ(form_->width_px(), 112);
  ExpectWindowShowsModel(w);
}

TEST_F(PlainFormTest, MaximisingAndRestoringGoThroughTheModel) {
  FormWindow& w = window(*form_);
  w.showMaximized();
  Settle();
  EXPECT_EQ(form_->window_state(), host::kMaximized);
  EXPECT_EQ(form_->client_width_px(), w.width());
  EXPECT_EQ(form_->client_height_px(), w.height());
  EXPECT_EQ(resizes_, 2);
  EXPECT_EQ(form_->SetWidth(100).error(), host::ErrNo::kCantSizeMinimizedOrMaximized);

  w.showNormal();
  Settle();
  EXPECT_EQ(form_->window_state(), host::kNormal);
  EXPECT_EQ(resizes_, 3);
  ExpectWindowShowsModel(w);

  // Code maximises: the window follows.
  ASSERT_TRUE(form_->SetWindowState(host::kMaximized).ok());
  Settle();
  EXPECT_TRUE(w.isMaximized());
  EXPECT_EQ(form_->client_width_px(), w.width());
}

// A maximised window that is minimised comes back maximised, as the window system keeps it:
// minimising by the window manager or by code leaves the window its maximised state.
TEST_F(PlainFormTest, AMaximisedWindowMinimisedComesBackMaximised) {
  FormWindow& w = window(*form_);
  for (const bool by_code : {false, true}) {
    SCOPED_TRACE(by_code ? "minimised by code" : "minimised by the window manager");
    w.showMaximized();
    Settle();
    ASSERT_EQ(form_->window_state(), host::kMaximized);
    if (by_code) {
      ASSERT_TRUE(form_->SetWindowState(host::kMinimized).ok());
    } else {
      w.setWindowState(w.windowState() | Qt::WindowMinimized);
    }
    Settle();
    EXPECT_EQ(form_->window_state(), host::kMinimized);
    EXPECT_EQ(w.windowState(), Qt::WindowMinimized | Qt::WindowMaximized);
    // The window manager restores it.
    w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
    Settle();
    EXPECT_EQ(form_->window_state(), host::kMaximized);
    EXPECT_EQ(form_->client_width_px(), w.width());
    w.showNormal();
    Settle();
  }
}

TEST_F(PlainFormTest, ControlsChangedByCodeAreOnTheirWidgetsWhenTheCodeIsDone) {
  host::Control* button = form_->control("Command1");
  QWidget* w = window(*form_).widget(*button);
  auto move_to = [&](double left) {
    ASSERT_TRUE(host::SetMember(button, host::Member::kLeft, host::Value(left)).ok());
    ASSERT_TRUE(host::SetMember(button, host::Member::kWidth, host::Value(left * 2)).ok());
  };
  const struct {
    const char* when;
    std::function<void(double)> change;
  } kCases[] = {
      {"the form refreshed",
       [&](double left) {
         move_to(left);
         form_->Refresh();
       }},
      {"a click handler returned",
       [&](double left) {
         form_->set_on_click("Command1", [&, left](host::Form&, host::Control&) { move_to(left); });
         QTest::mouseClick(w, Qt::LeftButton);
       }},
      {"the window painted",
       [&](double left) {
         move_to(left);
         window(*form_).repaint();
       }},
      {"the event loop ran",
       [&](double left) {
         move_to(left);
         Settle();
       }},
  };
  double left = 150;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.when);
    left += 150;
    c.change(left);
    EXPECT_EQ(w->geometry(), QRect(left / 15, 10, left * 2 / 15, 30));
  }
}

TEST_F(PlainFormTest, EveryFontAttributeSetByCodeReachesTheWidget) {
  host::Control* button = form_->control("Command1");
  QWidget* w = window(*form_).widget(*button);
  const struct {
    host::Member member;
    bool (QFont::*shown)() const;
  } kCases[] = {{host::Member::kBold, &QFont::bold},
                {host::Member::kItalic, &QFont::italic},
                {host::Member::kUnderline, &QFont::underline},
                {host::Member::kStrikethrough, &QFont::strikeOut}};
  // On and off again: the same font comes back, and the widget must not keep the one between.
  for (bool on : {true, false}) {
    for (const auto& c : kCases) {
      ASSERT_TRUE(host::SetMember(button->font(), c.member, host::Value(on)).ok());
      button->form()->Refresh();
      EXPECT_EQ((w->font().*c.shown)(), on) << static_cast<int>(c.member);
    }
  }
  ExpectWindowShowsModel(window(*form_));
}

TEST_F(PlainFormTest, ClickingTheButtonRaisesItsClick) {
  int clicks = 0;
  form_->set_on_click("Command1", [&](host::Form&, host::Control&) { ++clicks; });
  auto* button = window(*form_).widget(*form_->control("Command1"));
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ViewTest, ClickingAnOptionButtonChoosesItAndClearsTheOtherOfItsGroup) {
  host::FormDesign d = PlainForm();
  d.controls.clear();
  for (const char* name : {"Option1", "Option2"}) {
    host::ControlDesign o;
    o.kind = host::ControlKind::kOptionButton;
    o.name = name;
    o.top = name[6] == '1' ? 150 : 600;
    o.width = 1500;
    o.height = 300;
    o.caption = name;
    d.controls.push_back(o);
  }
  auto form = host::MakeRef<host::Form>(d);
  ASSERT_TRUE(form->Show().ok());
  Settle();
  auto* one = qobject_cast<QAbstractButton*>(window(*form).widget(*form->control("Option1")));
  auto* two = qobject_cast<QAbstractButton*>(window(*form).widget(*form->control("Option2")));
  ASSERT_TRUE(one && two);
  QTest::mouseClick(one, Qt::LeftButton);
  QTest::mouseClick(two, Qt::LeftButton);
  EXPECT_FALSE(one->isChecked());
  EXPECT_TRUE(two->isChecked());
  EXPECT_FALSE(host::GetMember(form->control("Option1"), host::Member::kValue)->boolean());
  EXPECT_TRUE(host::GetMember(form->control("Option2"), host::Member::kValue)->boolean());

  // Its round indicator grows with its font, as a check box's box does.
  host::Control& big = *form->control("Option2");
  ASSERT_TRUE(host::SetMember(big.font(), host::Member::kSize, host::Value(24.0)).ok());
  big.SetBoxPx(host::Box::kHeight, 64);
  Settle();
  QStyleOptionButton option;
  option.initFrom(two);
  const int standard = QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight);
  EXPECT_GT(two->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, two).height(),
            2 * standard);
}

TEST_F(PlainFormTest, AWindowOfTheProgramsOwnShownModallyKeepsInputFromTheForm) {
  // Qt's answer to which window takes input: a dialog the program shows itself counts as much
  // as a modal form.
  QWidget dialog;
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  Settle();
  EXPECT_FALSE(form_->accepts_input());
  EXPECT_FALSE(form_->UserClick(*form_->control("Command1")));
  dialog.hide();
  Settle();
  EXPECT_TRUE(form_->accepts_input());
}

TEST_F(PlainFormTest, ClosingTheWindowUnloadsTheForm) {
  QPointer<FormWindow> w = &window(*form_);
  w->close();
  Settle();
  EXPECT_FALSE(form_->loaded());
  EXPECT_TRUE(w.isNull());
  EXPECT_TRUE(host::App().quit());
}

TEST_F(PlainFormTest, LinesAreDrawnOnTheirContainerWithTheirWidth) {
  // Line1 runs from (10, 100) to (210, 100), three pixels thick.
  auto pixel = [&](int x, int y) { return qGray(window(*form_).grab().toImage().pixel(x, y)); };
  for (int y : {99, 100, 101}) EXPECT_LT(pixel(110, y), 64) << y;
  for (int y : {97, 103}) EXPECT_GT(pixel(110, y), 160) << y;

  // Moved by code, the line is drawn where the model has it.
  auto* line = static_cast<host::Line*>(form_->control("Line1"));
  ASSERT_TRUE(host::SetMember(line, host::Member::kY1, host::Value(3000.0)).ok());
  ASSERT_TRUE(host::SetMember(line, host::Member::kY2, host::Value(3000.0)).ok());
  EXPECT_GT(pixel(110, 100), 160);
  EXPECT_LT(pixel(110, 200), 64);
}

// A program's own control says its kind without being of that kind's class: the window shows it
// as a plain panel in its box, draws no line for one that says it is a line, and parks nothing
// on one that says it is a tabbed dialog.
TEST_F(ViewTest, AProgramsOwnControlIsShownAsAPanelWhateverKindItSays) {
  host::FormDesign d = PlainForm();
  d.controls.clear();
  const host::ControlKind kinds[] = {
      host::ControlKind::kCheckBox,     host::ControlKind::kTextBox, host::ControlKind::kTabDialog,
      host::ControlKind::kOptionButton, host::ControlKind::kImage,   host::ControlKind::kLine};
  int i = 0;
  for (const host::ControlKind kind : kinds) {
    host::ControlDesign c;
    c.kind = kind;
    c.name = host::Text("Own" + std::to_string(i));
    c.left = 150 + 900 * i++;
    c.top = 150;
    c.width = 600;
    c.height = 300;
    c.create = [](host::Form& f, const host::ControlDesign& cd) -> host::ControlRef {
      return host::MakeRef<host::Control>(f, cd);
    };
    d.controls.push_back(c);
  }
  host::ControlDesign on_tabs;
  on_tabs.kind = host::ControlKind::kCommandButton;
  on_tabs.name = "OnOwnTabs";
  on_tabs.container = "Own2";
  on_tabs.tab = 1;
  on_tabs.left = 60;
  on_tabs.top = 60;
  on_tabs.width = 300;
  on_tabs.height = 150;
  d.controls.push_back(on_tabs);
  host::FormRef form = host::MakeRef<host::Form>(std::move(d));
  ASSERT_TRUE(form->Show().ok());
  Settle();
  FormWindow& w = window(*form);
  for (int k = 0; k < 5; ++k) {
    QWidget* shown = w.widget(*form->control("Own" + std::to_string(k)));
    ASSERT_NE(shown, nullptr) << k;
    EXPECT_EQ(shown->geometry(), QRect(10 + 60 * k, 10, 40, 20)) << k;
    EXPECT_TRUE(shown->isVisible()) << k;
  }
  EXPECT_EQ(w.widget(*form->control("Own5")), nullptr);
  EXPECT_TRUE(w.widget(*form->control("OnOwnTabs"))->isVisible());
  EXPECT_TRUE(form->UserClick(*form->control("Own0")));
  EXPECT_TRUE(form->UserResizeClient(2 * form->client_width_px(), form->client_height_px()));
  w.repaint();
}

}  // namespace
}  // namespace morvane::qt::testing
