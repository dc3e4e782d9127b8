// The demonstration on real widgets: Form1 and Form2 follow their windows as the model says,
// the restore buttons go back to the design, Form2 is modal, and errors do not stop the program.
#include <algorithm>
#include <cmath>
#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QWindow>

#include "morvane/host/controls/image.h"
#include "morvane/host/controls/list_controls.h"
#include "morvane/host/controls/tab_dialog.h"
#include "morvane/host/convert.h"
#include "morvane/host/err_object.h"
#include "morvane/host/member_access.h"
#include "morvane/qt/controls/frame_view.h"
#include "morvane/qt/controls/image_view.h"
#include "morvane/qt/controls/tab_dialog_view.h"
#include "morvane/qt/indicator_style.h"
#include "morvane/qt/qt_text.h"
#include "morvane/qt/sibling_group.h"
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

  // Form1 maximised when `wide` is 0; else restored by "Restore Original Size", then dragged to
  // `wide` x `high` times its outer size.
  void FromDesignTo(double wide, double high) {
    if (wide == 0) {
      form1().showMaximized();
      Settle();
    } else {
      Click(form1(), "Command2");
      DragTo(form1(), wide, high);
    }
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
    // A hidden widget (on a tab not shown) hears of its new size when it is shown.
    EXPECT_EQ(events.resizes[w], w->isVisible() ? 1 : 0) << NameOf(*c);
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

TEST_F(DemoLayoutTest, TheTabStripGrowsWithItsCaptionsAndThePagesStartBelowIt) {
  auto* tabs = static_cast<host::TabDialog*>(demo_->form1().control("SSTab1"));
  auto* strip = static_cast<TabDialogView*>(form1().widget(*tabs));
  const struct {
    const char* what;
    double wide, high;
  } kCases[] = {{"design", 1, 1}, {"wider", 1.6, 1}, {"much wider", 3, 1.2}, {"maximised", 0, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    FromDesignTo(c.wide, c.high);
    const QFontMetrics fm = strip->fontMetrics();
    const int row = strip->TabRect(0).height();
    if (c.wide == 1) {
      EXPECT_EQ(row, tabs->tab_height_px());  // as designed
    }
    EXPECT_GE(row, tabs->tab_height_px());
    // Room for a caption and half a line around it; the captions fit their tabs.
    EXPECT_GE(row, fm.height() * 3 / 2);
    for (int16_t t = 0; t < tabs->tabs(); ++t) {
      EXPECT_LE(fm.horizontalAdvance(ToQString(tabs->tab_caption(t))) + 4,
                strip->TabRect(t).width());
    }
    // The panel's top edge runs right below the strip, under the tabs not shown.
    const QImage shot = strip->grab().toImage();
    EXPECT_EQ(shot.pixel(strip->TabRect(0).center().x(), row),
              strip->palette().color(QPalette::Light).rgb());
  }
}

TEST_F(DemoLayoutTest, ACheckBoxsBoxGrowsWithItsFont) {
  QWidget* check = form1().widget(*demo_->form1().control("Check1"));
  const struct {
    const char* what;
    double wide, high;
  } kCases[] = {{"design", 1, 1}, {"small", 0.35, 0.35}, {"larger", 1.5, 1.2}, {"maximised", 0, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    FromDesignTo(c.wide, c.high);
    QStyleOptionButton option;
    option.initFrom(check);
    const QRect box = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
    const QRect text = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    // The style's box is made for the standard dialog font, 8.25 points: 11 pixels here.
    const int standard = QApplication::style()->pixelMetric(QStyle::PM_IndicatorHeight);
    const double in_proportion = standard * check->font().pixelSize() / 11.0;
    if (c.wide == 1) {
      EXPECT_EQ(box.height(), standard);
    } else if (in_proportion < IndicatorStyle::kSmallest) {
      EXPECT_EQ(box.height(), IndicatorStyle::kSmallest);
    } else {
      EXPECT_NEAR(box.height(), in_proportion, 1.0);
    }
    EXPECT_EQ(box.width(), box.height());
    EXPECT_LE(box.bottom(), check->height());
    EXPECT_GT(text.left(), box.right());
    // Drawn across the whole of it: a white inside within a border at its left edge.
    const QImage shot = check->grab().toImage();
    EXPECT_EQ(shot.pixel(box.center()), qRgb(255, 255, 255));
    EXPECT_LT(qGray(shot.pixel(box.left(), box.center().y())), 230);
  }
}

// The arrow of a combo box grows as a check box's box does, with its font against the standard
// dialog font; its field gives the room. At the design size it is the style's own.
TEST_F(DemoLayoutTest, AComboBoxsArrowGrowsWithItsFont) {
  auto* combo = static_cast<QComboBox*>(form1().widget(*demo_->form1().control("Combo1")));
  struct Access : QComboBox {
    static QStyleOptionComboBox Option(const QComboBox& c) {
      QStyleOptionComboBox o;
      (c.*(&Access::initStyleOption))(&o);
      return o;
    }
  };
  const struct {
    const char* what;
    double wide, high;
  } kCases[] = {{"design", 1, 1}, {"larger", 1.5, 1.2}, {"maximised", 0, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    FromDesignTo(c.wide, c.high);
    const QStyleOptionComboBox o = Access::Option(*combo);
    const auto rect = [&](const QStyle& style, QStyle::SubControl sc) {
      return style.subControlRect(QStyle::CC_ComboBox, &o, sc, combo);
    };
    const QStyle& plain = *QApplication::style();
    const QRect arrow = rect(*combo->style(), QStyle::SC_ComboBoxArrow);
    const QRect own = rect(plain, QStyle::SC_ComboBoxArrow);
    if (c.wide == 1) {
      EXPECT_EQ(arrow, own);
      EXPECT_EQ(rect(*combo->style(), QStyle::SC_ComboBoxEditField),
                rect(plain, QStyle::SC_ComboBoxEditField));
    } else {
      EXPECT_NEAR(arrow.width(), own.width() * combo->font().pixelSize() / 11.0, 1.0);
      EXPECT_GT(arrow.width(), own.width());
    }
    EXPECT_EQ(combo->lineEdit()->geometry(), rect(*combo->style(), QStyle::SC_ComboBoxEditField));
    EXPECT_LT(combo->lineEdit()->geometry().right(), arrow.left());
  }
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

// Labels and images stand beneath every control with a window of its own in the same container,
// each kind in its design order.
void ExpectWindowlessBeneath(FormWindow& w) {
  const auto& controls = w.form().controls().items();
  std::map<const QWidget*, size_t> design;
  for (size_t i = 0; i < controls.size(); ++i) {
    if (const QWidget* x = w.widget(*controls[i])) design[x] = i;
  }
  std::vector<const QWidget*> containers{&w};
  for (const auto& [x, i] : design) containers.push_back(x);
  for (const QWidget* box : containers) {
    std::vector<size_t> members;
    ForEachMember(*box, [&](const QWidget* x) {
      if (auto it = design.find(x); it != design.end()) members.push_back(it->second);
    });
    auto windowless = [&](size_t i) {
      const host::ControlKind k = controls[i]->kind();
      return k == host::ControlKind::kLabel || k == host::ControlKind::kImage;
    };
    for (size_t k = 1; k < members.size(); ++k) {
      const size_t a = members[k - 1], b = members[k];
      const std::string pair = NameOf(*controls[a]) + " < " + NameOf(*controls[b]);
      EXPECT_FALSE(!windowless(a) && windowless(b)) << pair;
      if (windowless(a) == windowless(b)) {
        EXPECT_LT(a, b) << pair;
      }
    }
  }
}

TEST_F(DemoLayoutTest, ControlsWithoutAWindowStandBeneathTheOthers) {
  ExpectWindowlessBeneath(form1());
  WithForm2([&](FormWindow& w) {
    ExpectWindowlessBeneath(w);
    // Image1 grows over the button and the text box, which stay in front, drawn and clicked.
    const struct {
      double wide, high;
      const char* over;
    } kCases[] = {{1.5, 1.5, "Command2"}, {1.5, 2.4, "Text1"}};
    for (const auto& c : kCases) {
      SCOPED_TRACE(c.over);
      DragTo(w, c.wide, c.high);
      QWidget* image = w.widget(*w.form().control("Image1"));
      QWidget* front = w.widget(*w.form().control(c.over));
      const QRect both = image->geometry() & front->geometry();
      ASSERT_FALSE(both.isEmpty());
      const QPoint at = both.center();
      QWidget* hit = w.childAt(at);
      EXPECT_TRUE(hit == front || front->isAncestorOf(hit));
      EXPECT_EQ(w.grab().toImage().pixel(at),
                front->grab().toImage().pixel(front->mapFrom(&w, at)));
    }
  });
}

TEST_F(DemoLayoutTest, TheFrameCaptionSitsOnTheBorderWhichStaysAboveTheControlsInside) {
  const struct {
    const char* what;
    double wide, high;
    bool caption_higher;  // than the room above the text boxes
  } kCases[] = {{"design", 1, 1, false},
                {"larger", 1.5, 1.2, false},
                {"only wider", 2, 1, false},
                {"only much wider", 4, 1, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    Click(form1(), "Command2");  // from the design size
    DragTo(form1(), c.wide, c.high);
    auto* frame = static_cast<FrameView*>(form1().widget(*demo_->form1().control("Frame1")));
    const QImage shot = frame->grab().toImage();
    const int line = frame->BorderTop();
    const int half = frame->fontMetrics().height() / 2;
    // Text2 stands 20 pixels down whatever the width.
    EXPECT_EQ(line, c.caption_higher ? 20 - 2 : half);
    // The border's top line, right of the caption.
    EXPECT_LT(qGray(shot.pixel(frame->width() - 6, line)), 200);
    // The caption's ink, in the left half above the controls, reaches above and below it (only
    // above it when the line runs higher than the caption's middle).
    int ink_top = shot.height(), ink_bottom = -1;
    for (int y = 0; y < 20; ++y) {
      for (int x = 3; x < frame->width() / 2; ++x) {
        if (y != line && y != line + 1 && qGray(shot.pixel(x, y)) < 100) {
          ink_top = std::min(ink_top, y);
          ink_bottom = std::max(ink_bottom, y);
        }
      }
    }
    EXPECT_LT(ink_top, line);
    if (line == half) {
      EXPECT_GT(ink_bottom, line);
    }
    // What the frame holds stands inside its border.
    const QRect inside(2, line + 2, frame->width() - 4, frame->height() - line - 4);
    for (const char* name : {"Text2", "Text3"}) {
      const QRect box = form1().widget(*demo_->form1().control(name))->geometry();
      EXPECT_TRUE(inside.contains(box)) << name;
    }
  }
}

// The control whose widget has the focus, or "" for none.
std::string Focused(FormWindow& w) {
  for (QWidget* x = QApplication::focusWidget(); x; x = x->parentWidget()) {
    for (const host::ControlRef& c : w.form().controls().items()) {
      if (w.widget(*c) == x) return NameOf(*c);
    }
  }
  return "";
}

TEST_F(DemoLayoutTest, TabGoesThroughTheControlsThatCanTakeTheFocusAndChangesNothing) {
  const std::vector<std::string> design{"Text1",  "Text2", "Text3",    "Combo1", "Command1",
                                        "Check1", "List1", "Command2", "Check2", "Check4"};
  const struct {
    const char* what;
    host::Member member;  // set on `control`
    const char* control;
    host::Value value;
    std::vector<std::string> order;  // from Text1, Tab after Tab
  } kCases[] = {
      {"as designed", host::Member::kVisible, "Frame1", host::Value(true), design},
      {"the frame disabled",
       host::Member::kEnabled,
       "Frame1",
       host::Value(false),
       {"Text1", "Combo1", "Command1", "Check1", "List1", "Command2", "Check2", "Check4"}},
      {"the frame hidden",
       host::Member::kVisible,
       "Frame1",
       host::Value(false),
       {"Text1", "Combo1", "Command1", "Check1", "List1", "Command2", "Check2", "Check4"}},
      {"Tab 0 shown",
       host::Member::kTab,
       "SSTab1",
       host::Value(int16_t{0}),
       {"Text1", "Text2", "Text3", "Combo1", "Command1", "Check1", "List1", "Command2", "Check2",
        "Command3", "Text4"}},
  };
  host::Form& f = demo_->form1();
  const host::Text text1 = *host::ToText(*host::GetMember(f.control("Text1"), host::Member::kText));
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(host::SetMember(f.control(c.control), c.member, c.value).ok());
    Settle();
    form1().activateWindow();
    form1().widget(*f.control("Text1"))->setFocus();
    for (Qt::KeyboardModifiers mods : {Qt::NoModifier, Qt::ShiftModifier}) {
      std::vector<std::string> seen{Focused(form1())};
      for (size_t k = 0; k < c.order.size(); ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, mods);
        seen.push_back(Focused(form1()));
      }
      // Round once, back at Text1.
      std::vector<std::string> want = c.order;
      if (mods == Qt::ShiftModifier) std::reverse(want.begin() + 1, want.end());
      want.push_back("Text1");
      EXPECT_EQ(seen, want) << (mods == Qt::ShiftModifier ? "Shift+Tab" : "Tab");
    }
    // Tab left the multi-line text boxes as they were, and the list without a selection.
    EXPECT_EQ(*host::ToText(*host::GetMember(f.control("Text1"), host::Member::kText)), text1);
    EXPECT_EQ(static_cast<host::ListBox*>(f.control("List1"))->list_index(), -1);
    EXPECT_EQ(static_cast<QListWidget*>(form1().widget(*f.control("List1")))->currentRow(), -1);
    // Back as designed for the next case.
    ASSERT_TRUE(
        host::SetMember(f.control("Frame1"), host::Member::kVisible, host::Value(true)).ok());
    ASSERT_TRUE(
        host::SetMember(f.control("Frame1"), host::Member::kEnabled, host::Value(true)).ok());
    ASSERT_TRUE(
        host::SetMember(f.control("SSTab1"), host::Member::kTab, host::Value(int16_t{2})).ok());
  }
  // In the list, a key picks a row.
  QWidget* list = form1().widget(*f.control("List1"));
  list->setFocus(Qt::TabFocusReason);
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(static_cast<host::ListBox*>(f.control("List1"))->list_index(), 0);
}

// A window shown gives the focus to the first control in tab order that can take it, whatever
// the order in which the controls were created: on Form1 the text box after the label, on Form2
// the file list, created after the button and the text box.
TEST_F(DemoLayoutTest, AWindowShownFocusesItsFirstControlInTabOrder) {
  form1().activateWindow();
  Settle();
  EXPECT_EQ(Focused(form1()), "Text1");
  std::vector<std::string> seen;
  WithForm2([&](FormWindow& w) {
    Settle();
    seen.push_back(Focused(w));
    for (int k = 0; k < 3; ++k) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      seen.push_back(Focused(w));
    }
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"File1", "Text1", "Command2", "File1"}));
}

TEST_F(DemoLayoutTest, Form2BelongsToForm1sWindowAndBothAreMinimisedTogether) {
  WithForm2([&](FormWindow& w) {
    // To the window system only: the model's Form2 has no owner.
    ASSERT_NE(w.windowHandle(), nullptr);
    EXPECT_EQ(w.windowHandle()->transientParent(), form1().windowHandle());
    EXPECT_EQ(w.windowType(), Qt::Dialog);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinMaxButtonsHint);
    // The window manager minimises Form1 with Form2, and restores it: the window is left as
    // the window manager has it, and the model's Form1, which takes no input, keeps its state.
    form1().setWindowState(Qt::WindowMinimized);
    Settle();
    EXPECT_TRUE(form1().isMinimized());
    EXPECT_EQ(demo_->form1().window_state(), host::kNormal);
    form1().setWindowState(Qt::WindowNoState);
    Settle();
    EXPECT_FALSE(form1().isMinimized());
    ExpectWindowShowsModel(form1());
    // Left minimised when Form2 closes, Form1's form hears of it then.
    form1().setWindowState(Qt::WindowMinimized);
    Settle();
  });
  Settle();
  EXPECT_EQ(demo_->form1().window_state(), host::kMinimized);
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

TEST_F(DemoLayoutTest, KeysTypedAtTheStartOfATextStayWhereTheyAreTyped) {
  // The editor that takes the keys, and where its cursor is put and found.
  const struct {
    const char* control;
    std::function<QWidget*(QWidget*)> editor;
    std::function<void(QWidget*, int)> put;
    std::function<int(QWidget*)> cursor;
  } kCases[] = {
      {"Text2", [](QWidget* w) { return w; },
       [](QWidget* e, int at) { static_cast<QLineEdit*>(e)->setCursorPosition(at); },
       [](QWidget* e) { return static_cast<QLineEdit*>(e)->cursorPosition(); }},
      {"Combo1", [](QWidget* w) { return static_cast<QComboBox*>(w)->lineEdit(); },
       [](QWidget* e, int at) { static_cast<QLineEdit*>(e)->setCursorPosition(at); },
       [](QWidget* e) { return static_cast<QLineEdit*>(e)->cursorPosition(); }},
      {"Text1", [](QWidget* w) { return w; },
       [](QWidget* e, int at) {
         auto* edit = static_cast<QPlainTextEdit*>(e);
         QTextCursor cursor = edit->textCursor();
         cursor.setPosition(at);
         edit->setTextCursor(cursor);
       },
       [](QWidget* e) { return static_cast<QPlainTextEdit*>(e)->textCursor().position(); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.control);
    host::Control& control = *demo_->form1().control(c.control);
    const QString before = Holds(control, host::Member::kText);
    QWidget* editor = c.editor(form1().widget(control));
    editor->setFocus();
    c.put(editor, 0);
    QTest::keyClicks(editor, "XY");
    Settle();
    EXPECT_EQ(Holds(control, host::Member::kText).toStdString(), ("XY" + before).toStdString());
    EXPECT_EQ(c.cursor(editor), 2);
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
  // A program that does not end; stopped once it has, so that it cannot end a later test's loop.
  QTimer give_up;
  give_up.setSingleShot(true);
  QObject::connect(&give_up, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  give_up.start(5000);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(demo_->form1().loaded());
}

}  // namespace
}  // namespace morvane::qt::testing
