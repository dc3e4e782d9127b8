// The front end under load, on the offscreen platform: a thousand resizes of Form1's window in a
// row, and Form2 opened and closed a hundred times, with no error, a window that still shows the
// model, and no growth of the heap once the first rounds have filled Qt's caches; and a form of
// forty thousand controls, shown, painted and used.
#include <malloc.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <string>

#include "morvane/host/convert.h"
#include "morvane/host/member_access.h"
#include "morvane/qt/sibling_group.h"

#include "tests/qt/demo_fixture.h"

namespace morvane::qt::testing {
namespace {

// Bytes the heap has handed out and not got back. A sanitizer's allocator reports 0 here; under
// it the load still runs, and LeakSanitizer looks for what was never freed instead.
size_t HeapInUse() {
  return mallinfo2().uordblks;
}

void ExpectNoGrowth(size_t before, size_t after, size_t slack) {
  if (before == 0) return;
  ::testing::Test::RecordProperty("heap_growth_bytes",
                                  std::to_string(after > before ? after - before : 0));
  EXPECT_LE(after, before + slack) << "heap grew by " << after - before << " bytes";
}

class QtLoadTest : public DemoTest {
 protected:
  // `n` window resizes, one after another without the event loop in between, through a spread
  // of sizes from a quarter to twice the design's.
  void Resizes(FormWindow& w, int n, QSize design) {
    for (int i = 0; i < n; ++i) {
      const double wide = 0.25 + 1.75 * ((i * 37) % 100) / 100.0;
      const double high = 0.25 + 1.75 * ((i * 61) % 100) / 100.0;
      w.resize(static_cast<int>(design.width() * wide), static_cast<int>(design.height() * high));
    }
    Settle();
  }

  // Clicks "Show Form2", drags Form2's border once in its modal loop, and closes it.
  void OpenAndCloseForm2() {
    bool shown = false;
    QTimer::singleShot(0, [this, &shown] {
      FormWindow& w = window(*demo_->form2());
      shown = w.isVisible() && demo_->form2()->visible();
      w.resize(w.width() * 3 / 2, w.height() * 5 / 4);
      w.close();
    });
    QWidget* button = form1().widget(*demo_->form1().control("Command1"));
    ASSERT_NE(button, nullptr);
    QMetaObject::invokeMethod(button, "click");
    Settle();
    ASSERT_TRUE(shown);
    ASSERT_FALSE(demo_->form2()->loaded());
  }
};

// A leak of one form's worth of widgets per round would be kilobytes; what a heap may move about
// between two measurements is far less than this over a whole run.
constexpr size_t kSlackBytes = 64 * 1024;

TEST_F(QtLoadTest, AThousandRapidResizesOfForm1) {
  const QSize design = form1().size();
  Resizes(form1(), 1000, design);  // Qt's font, style and event caches fill up here
  const size_t before = HeapInUse();
  Resizes(form1(), 1000, design);
  ExpectNoGrowth(before, HeapInUse(), kSlackBytes);
  EXPECT_TRUE(errors_.empty()) << errors_.front();
  ExpectWindowShowsModel(form1());
}

TEST_F(QtLoadTest, Form2OpenedAndClosedAHundredTimes) {
  for (int i = 0; i < 10; ++i) OpenAndCloseForm2();
  const size_t before = HeapInUse();
  for (int i = 0; i < 100; ++i) OpenAndCloseForm2();
  ExpectNoGrowth(before, HeapInUse(), kSlackBytes);
  EXPECT_TRUE(errors_.empty()) << errors_.front();
  EXPECT_TRUE(demo_->form1().accepts_input());
  ExpectWindowShowsModel(form1());
}

// Qt paints the children of one widget by recursing once per child, and overflows the stack
// somewhere above 27,000 children shown at once; the window groups them instead. Forty thousand
// buttons, heaped over each other in the top left of the form so that each of them is painted,
// and a line beneath them at the bottom.
constexpr int kButtons = 40000;
constexpr int kPlaces = 997;  // buttons i and i + 997 stand at the same place

host::FormDesign ManyButtons() {
  host::FormDesign d;
  d.name = "Many";
  d.client_width = 15 * 400;
  d.client_height = 15 * 300;
  for (int i = 0; i < kButtons; ++i) {
    host::ControlDesign b;
    b.kind = host::ControlKind::kCommandButton;
    b.name = host::Text("B" + std::to_string(i));
    b.caption = "x";
    const int place = i % kPlaces;
    b.left = 15 * (place % 50) * 6;
    b.top = 15 * (place / 50) * 10;
    b.width = 15 * 40;
    b.height = 15 * 20;
    b.tab_index = static_cast<int16_t>(i < 32000 ? i : -1);
    d.controls.push_back(b);
  }
  host::ControlDesign line;
  line.kind = host::ControlKind::kLine;
  line.name = "Line1";
  line.x1 = 0;
  line.x2 = 15 * 400;
  line.y1 = line.y2 = 15 * 270;
  line.border_width = 3;
  d.controls.push_back(line);
  return d;
}

TEST_F(ViewTest, AFormOfFortyThousandControlsIsShownPaintedAndUsed) {
  host::FormRef form = host::MakeRef<host::Form>(ManyButtons());
  int clicked = -1;
  for (int i : {0, SiblingGroup::kMembers, kButtons - 1}) {
    form->set_on_click("B" + std::to_string(i),
                       [&, i](host::Form&, host::Control&) { clicked = i; });
  }
  ASSERT_TRUE(form->Show().ok());
  Settle();
  FormWindow& w = window(*form);
  const QImage shot = w.grab().toImage();
  EXPECT_LT(qGray(shot.pixel(200, 270)), 64);  // the line, beneath the buttons' heap

  // At each point the button highest in the design that covers it is the one hit and drawn.
  std::vector<QWidget*> buttons;
  for (const host::ControlRef& c : form->controls().items()) buttons.push_back(w.widget(*c));
  auto button = [&](int i) { return buttons[static_cast<size_t>(i)]; };
  const QPoint last_place = button(kButtons - 1)->geometry().center();
  for (QPoint at : {QPoint(1, 1), QPoint(150, 100), QPoint(300, 195), last_place}) {
    int top = -1;
    for (int i = 0; i < kButtons; ++i) {
      if (button(i)->geometry().contains(at)) top = i;
    }
    ASSERT_GE(top, 0);
    QWidget* hit = w.childAt(at);
    EXPECT_EQ(hit, button(top)) << at.x() << "," << at.y();
  }
  // A click through the window reaches a button in the last group; Tab goes on from the last
  // button of one group to the first of the next.
  QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, last_place);
  EXPECT_EQ(clicked, kButtons - 1);
  w.activateWindow();
  button(SiblingGroup::kMembers - 1)->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), button(SiblingGroup::kMembers));

  // The buttons follow the model, and so do the groups' masks: moved away, a button is hit no
  // longer where it stood.
  host::Control& last = *form->controls().items()[kButtons - 1];
  ASSERT_TRUE(host::SetMember(&last, host::Member::kLeft, host::Value(15.0 * 350)).ok());
  ASSERT_TRUE(host::SetMember(&last, host::Member::kTop, host::Value(15.0 * 220)).ok());
  form->Refresh();
  EXPECT_NE(w.childAt(last_place), button(kButtons - 1));
  EXPECT_EQ(w.childAt(QPoint(360, 230)), button(kButtons - 1));
  EXPECT_TRUE(errors_.empty());
  form->Unload().IgnoreError();
}

}  // namespace
}  // namespace morvane::qt::testing
