// The demonstration on real widgets: Form1 and Form2 follow their windows as the model says,
// the restore buttons go back to the design, Form2 is modal, and errors do not stop the program.
#include <cmath>
#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTest>
#include <QTimer>

#include "morvane/host/controls/image.h"
#include "morvane/host/controls/tab_dialog.h"
#include "morvane/host/convert.h"
#include "morvane/host/err_object.h"
#include "morvane/host/member_access.h"
#include "morvane/qt/controls/image_view.h"
#include "morvane/qt/controls/tab_dialog_view.h"
#include "tests/qt/demo_fixture.h"

namespace morvane::qt::testing {
namespace {

class DemoLayoutTest : public DemoTest {
 protected:
  void SetUp() override {
    DemoTest::SetUp();
    form1_design_ = Looks(form1());
  }

  // The window is given a new outer size, as a border drag does.
  static void DragTo(FormWindow& w, double wide, double high) {
    const host::Form& f = w.form();
    w.resize(static_cast<int>(std::lround(wide * f.width_px())) - f.frame().width(),
             static_cast<int>(std::lround(high * f.height_px())) - f.frame().height());
    Settle();
  }

  static void Click(FormWindow& w, const char* control) {
    QWidget* button = w.widget(*w.form().control(control));
    ASSERT_NE(button, nullptr) << control;
    QTest::mouseClick(button, Qt::LeftButton);
  }

  // Clicks "Show Form2" and runs `inside` in Form2's modal loop; the click returns when Form2
  // has been closed, which `inside` must see to.
  void WithForm2(const std::function<void(FormWindow&)>& inside) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
      ran = true;
      ASSERT_NE(demo_->form2(), nullptr);
      FormWindow& w = window(*demo_->form2());
      inside(w);
      if (demo_->form2()->loaded()) w.close();
    });
    Click(form1(), "Command1");
    Settle();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(demo_->form2()->loaded());
  }

  std::map<std::string, Look> form1_design_;
};

TEST_F(DemoLayoutTest, AfterARealResizeEveryWidgetShowsTheModel) {
  const struct {
    const char* what;
    double wide, high;
    bool maximise;
  } kCases[] = {
      {"larger", 1.5, 1.2, false}, {"smaller", 0.6, 0.6, false}, {"maximised", 1, 1, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    if (c.maximise) {
      form1().showMaximized();
      Settle();
    } else {
      DragTo(form1(), c.wide, c.high);
    }
    ExpectWindowShowsModel(form1());
    // The controls did follow the window: the button in the middle moved, the fonts changed.
    const Look now = Looks(form1())["Command1"];
    EXPECT_NE(now.box, form1_design_["Command1"].box);
    EXPECT_NE(Looks(form1())["Text3"].font_px, form1_design_["Text3"].font_px);
  }
}

// Counts the times that each watched widget changes size and place. (A group box also tells
// itself of a new font as a resize to the same size: that one is not counted.)
class GeometryEvents : public QObject {
 public:
  std::map<const QObject*, int> resizes, moves;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Resize) {
      const auto* r = static_cast<QResizeEvent*>(e);
      if (r->size() != r->oldSize()) ++resizes[o];
    }
    if (e->type() == QEvent::Move) {
      const auto* m = static_cast<QMoveEvent*>(e);
      if (m->pos() != m->oldPos()) ++moves[o];
    }
    return false;
  }
};

TEST_F(DemoLayoutTest, AScalingPassMovesAndSizesEachWidgetOnce) {
  // The pass sets Height, Width, Left and Top one by one; the widget is laid out once, at its
  // new place and size, not once per member.
  GeometryEvents events;
  for (const host::ControlRef& c : demo_->form1().controls().items()) {
    if (QWidget* w = form1().widget(*c)) w->installEventFilter(&events);
  }
  DragTo(form1(), 1.5, 1.2);
  ExpectWindowShowsModel(form1());
  for (const host::ControlRef& c : demo_->form1().controls().items()) {
    const QWidget* w = form1().widget(*c);
    if (!w) continue;
    EXPECT_EQ(events.resizes[w], 1) << NameOf(*c);
    EXPECT_LE(events.moves[w], 1) << NameOf(*c);
  }
  EXPECT_EQ(events.moves[form1().widget(*demo_->form1().control("Command1"))], 1);
}

TEST_F(DemoLayoutTest, RestoreOriginalSizeBringsWindowAndWidgetsBackToTheDesign) {
  const QSize design = form1().size();
  for (bool maximise : {false, true}) {
    SCOPED_TRACE(maximise ? "from maximised" : "from a drag");
    if (maximise) {
      form1().showMaximized();
      Settle();
    } else {
      DragTo(form1(), 1.5, 1.2);
    }
    ASSERT_NE(Looks(form1()), form1_design_);
    Click(form1(), "Command2");
    Settle();
    EXPECT_FALSE(form1().isMaximized());
    EXPECT_EQ(form1().size(), design);
    EXPECT_EQ(Looks(form1()), form1_design_);
    ExpectWindowShowsModel(form1());
  }
}

TEST_F(DemoLayoutTest, ATabClickMovesTheControlsOfTheTabs) {
  auto* tabs = static_cast<host::TabDialog*>(demo_->form1().control("SSTab1"));
  auto* strip = static_cast<TabDialogView*>(form1().widget(*tabs));
  QWidget* check4 = form1().widget(*demo_->form1().control("Check4"));
  QWidget* command3 = form1().widget(*demo_->form1().control("Command3"));
  QWidget* text4 = form1().widget(*demo_->form1().control("Text4"));
  EXPECT_GE(check4->x(), 0);
  EXPECT_LT(command3->x(), 0);

  DragTo(form1(), 1.3, 1.3);  // the tabs work on a scaled form too
  QTest::mouseClick(strip, Qt::LeftButton, {}, strip->TabRect(0).center());
  Settle();
  EXPECT_EQ(tabs->current_tab(), 0);
  EXPECT_LT(check4->x(), 0);
  for (QWidget* w : {command3, text4}) {
    EXPECT_TRUE(strip->rect().contains(w->geometry())) << w->metaObject()->className();
  }
  ExpectWindowShowsModel(form1());
}

TEST_F(DemoLayoutTest, Form2IsModalAndOnlyItsTaggedControlsFollowItsSize) {
  DragTo(form1(), 1.2, 1.2);
  const auto form1_before = Looks(form1());
  WithForm2([&](FormWindow& w) {
    EXPECT_EQ(QApplication::activeModalWidget(), &w);
    EXPECT_FALSE(demo_->form1().accepts_input());
    // Form1 takes no input: neither its restore button nor a drag of its border.
    Click(form1(), "Command2");
    form1().resize(300, 200);
    Settle();
    EXPECT_EQ(Looks(form1()), form1_before);
    ExpectWindowShowsModel(form1());  // the window went back to the model's size

    const auto design = Looks(w);
    DragTo(w, 1.5, 1.4);
    ExpectWindowShowsModel(w);
    const auto now = Looks(w);
    for (const auto& [name, look] : design) {
      const bool tagged = name == "File1" || name == "Image1";
      EXPECT_EQ(now.at(name) != look, tagged) << name;
    }
    // Both images draw the same picture; only Image2 has a border.
    auto* image1 = static_cast<ImageView*>(w.widget(*w.form().control("Image1")));
    auto* image2 = static_cast<ImageView*>(w.widget(*w.form().control("Image2")));
    EXPECT_EQ(image1->pixmap().size(), QSize(64, 32));
    EXPECT_EQ(image2->pixmap().size(), QSize(64, 32));
    EXPECT_EQ(image2->grab().toImage().pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_NE(image1->grab().toImage().pixel(0, 0), qRgb(0, 0, 0));
  });
  EXPECT_TRUE(demo_->form1().accepts_input());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// What a user does to a widget of Form1, and what the widget then shows of its control.
struct WidgetInput {
  const char* control;
  host::Member member;  // the control's member that the input changes
  std::function<void(QWidget*)> give;
  std::function<QString(QWidget*)> shows;
};

std::vector<WidgetInput> Form1Inputs() {
  return {
      {"Text2", host::Member::kText,
       [](QWidget* w) {
         auto* e = static_cast<QLineEdit*>(w);
         e->setText("typed");
         emit e->textEdited("typed");
       },
       [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); }},
      {"Text1", host::Member::kText,
       [](QWidget* w) { static_cast<QPlainTextEdit*>(w)->setPlainText("typed\nover two lines"); },
       [](QWidget* w) {
         return static_cast<QPlainTextEdit*>(w)->toPlainText().replace("\n", "\r\n");
       }},
      {"List1", host::Member::kListIndex,
       [](QWidget* w) { static_cast<QListWidget*>(w)->setCurrentRow(2); },
       [](QWidget* w) { return QString::number(static_cast<QListWidget*>(w)->currentRow()); }},
      {"Combo1", host::Member::kText,
       [](QWidget* w) {
         QLineEdit* e = static_cast<QComboBox*>(w)->lineEdit();
         e->setText("typed");
         emit e->textEdited("typed");
       },
       [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText(); }},
      {"Check1", host::Member::kValue, [](QWidget* w) { static_cast<QCheckBox*>(w)->click(); },
       [](QWidget* w) { return QString::number(static_cast<QCheckBox*>(w)->isChecked() ? 1 : 0); }},
      {"SSTab1", host::Member::kTab,
       [](QWidget* w) {
         auto* strip = static_cast<TabDialogView*>(w);
         QTest::mouseClick(strip, Qt::LeftButton, {}, strip->TabRect(0).center());
       },
       nullptr},
  };
}

QString Holds(host::Control& c, host::Member m) {
  return QString::fromStdString(host::ToText(*host::GetMember(&c, m))->str());
}

TEST_F(DemoLayoutTest, WhileForm2IsUpForm1TakesNoInputAndShowsTheModel) {
  // Qt keeps the user's events from a window under a modal one; these reach the widgets as if
  // it did not, and the model's gate still refuses them.
  std::map<std::string, QString> before;
  WithForm2([&](FormWindow&) {
    // The window manager is told that the window cannot be resized meanwhile.
    EXPECT_EQ(form1().minimumSize(), form1().size());
    EXPECT_EQ(form1().maximumSize(), form1().size());
    for (const WidgetInput& in : Form1Inputs()) {
      SCOPED_TRACE(in.control);
      host::Control& c = *demo_->form1().control(in.control);
      QWidget* w = form1().widget(c);
      before[in.control] = Holds(c, in.member);
      in.give(w);
      Settle();
      EXPECT_EQ(Holds(c, in.member), before[in.control]);
      if (in.shows) {
        EXPECT_EQ(in.shows(w), Holds(c, in.member));
      }
    }
  });
  // With Form2 closed, the window can be resized again and the same inputs are taken.
  EXPECT_LT(form1().minimumWidth(), form1().width());
  EXPECT_GT(form1().maximumHeight(), form1().height());
  for (const WidgetInput& in : Form1Inputs()) {
    SCOPED_TRACE(in.control);
    host::Control& c = *demo_->form1().control(in.control);
    QWidget* w = form1().widget(c);
    in.give(w);
    Settle();
    EXPECT_NE(Holds(c, in.member), before[in.control]);
    if (in.shows) {
      EXPECT_EQ(in.shows(w), Holds(c, in.member));
    }
  }
}

TEST_F(DemoLayoutTest, Form2ShownAgainAfterClosingStartsFromItsDesign) {
  std::map<std::string, Look> design;
  QSize design_size;
  WithForm2([&](FormWindow& w) {
    design = Looks(w);
    design_size = w.size();
    DragTo(w, 1.5, 1.5);
  });
  WithForm2([&](FormWindow& w) {
    EXPECT_EQ(w.size(), design_size);
    EXPECT_EQ(Looks(w), design);
    // Its restore still goes back to the size recorded the first time.
    DragTo(w, 0.8, 1.3);
    Click(w, "Command2");
    Settle();
    EXPECT_EQ(w.size(), design_size);
    EXPECT_EQ(Looks(w), design);
  });
}

TEST_F(DemoLayoutTest, AnErrorLeavingAHandlerIsReportedAndTheProgramGoesOn) {
  demo_->form1().set_on_click("Command2", [](host::Form&, host::Control&) {
    throw host::HostError(host::ErrNo::kDivisionByZero);
  });
  Click(form1(), "Command2");
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0], "Run-time error '11': Division by zero");

  DragTo(form1(), 1.4, 1.1);
  ExpectWindowShowsModel(form1());
  EXPECT_NE(Looks(form1()), form1_design_);
}

TEST_F(DemoLayoutTest, ClosingForm1EndsTheProgram) {
  QTimer::singleShot(0, [&] { form1().close(); });
  QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });  // a program that does not end
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(demo_->form1().loaded());
}

}  // namespace
}  // namespace morvane::qt::testing
