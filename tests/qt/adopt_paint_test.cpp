// How an adopted window is painted after a resize: once, whole, with what its widgets draw, and
// with the program's own choice of updates kept.
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include "tests/qt/adopt_fixture.h"

namespace morvane::qt::testing {
namespace {

// Counts the paints a widget gets.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& w) { w.installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// A window with no text field, whose blinking cursor a picture would catch at another moment:
// labels, buttons, a list, a group box with what it holds.
std::unique_ptr<QWidget> PaintedWindow(const char* name) {
  auto w = std::make_unique<QWidget>();
  w->setObjectName(name);
  w->resize(300, 200);
  Make<QLabel>(w.get(), "caption", {10, 10, 120, 20})->setText("Caption");
  Make<QCheckBox>(w.get(), "check", {140, 10, 120, 20})->setText("Check");
  Make<QListWidget>(w.get(), "items", {10, 40, 120, 80})->addItems({"One", "Two", "Three"});
  QGroupBox* group = Make<QGroupBox>(w.get(), "group", {140, 40, 150, 80});
  group->setTitle("Group");
  Make<QRadioButton>(group, "radio", {10, 25, 120, 20})->setText("Radio");
  Make<QPushButton>(w.get(), "ok", {200, 160, 90, 30})->setText("OK");
  return w;
}

// What the window shows on the screen against what its widgets draw when asked afresh.
void ExpectShowsWhatItsWidgetsDraw(QWidget& w) {
  const QImage shown = QGuiApplication::primaryScreen()->grabWindow(w.winId()).toImage();
  const QImage drawn = w.grab().toImage();
  ASSERT_FALSE(shown.isNull());
  EXPECT_TRUE(shown.convertToFormat(QImage::Format_RGB32) ==
              drawn.convertToFormat(QImage::Format_RGB32))
      << "the window shows other pixels than its widgets draw at " << w.width() << " x "
      << w.height();
}

class AdoptPaintTest : public AdoptTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AdoptPaintTest, AfterEachResizeTheWindowShowsWhatItsWidgetsDrawAndAListIsPaintedOnce) {
  const bool fonts_fixed = GetParam();
  auto w = PaintedWindow(fonts_fixed ? "PaintedFixed" : "PaintedFollowing");
  if (fonts_fixed) {
    setTag(w.get(), "NoFontResize");
    for (QWidget* child : w->findChildren<QWidget*>()) setTag(child, "NoFontResize");
  }
  setFontRule(w.get(), FontRule::Width);
  AdoptedForm* adopted = adopt(w.get());
  ShowAndSettle(*w);
  ASSERT_EQ(adopted->status(), AdoptedForm::Status::Following);
  auto* items = w->findChild<QListWidget*>("items");
  PaintCounter viewport(*items->viewport());
  // Larger, smaller, back to the design, and a size whose list icons (which follow the box) come
  // out as at the one before.
  for (const QSize size : {QSize(450, 240), QSize(240, 150), QSize(300, 200), QSize(310, 200)}) {
    SCOPED_TRACE(size.width());
    viewport.paints = 0;
    w->resize(size);
    Settle();
    EXPECT_EQ(w->updatesEnabled(), true);
    // A list whose icons or font the pass changed is laid out before the window is painted, not
    // while it is: otherwise its viewport is painted a second time.
    EXPECT_EQ(viewport.paints, 1);
    ExpectShowsWhatItsWidgetsDraw(*w);
  }
}

INSTANTIATE_TEST_SUITE_P(FontsFixedOrFollowing, AdoptPaintTest, ::testing::Bool());

TEST_F(AdoptTest, UpdatesThatTheProgramTurnedOffStayOffThroughAResize) {
  auto w = PaintedWindow("UpdatesOff");
  AdoptedForm* adopted = adopt(w.get());
  ShowAndSettle(*w);
  ASSERT_EQ(adopted->status(), AdoptedForm::Status::Following);
  auto* group = w->findChild<QGroupBox*>("group");
  group->setUpdatesEnabled(false);
  w->resize(450, 240);
  Settle();
  EXPECT_TRUE(w->updatesEnabled());
  EXPECT_FALSE(group->updatesEnabled());
  EXPECT_FALSE(w->findChild<QRadioButton*>("radio")->updatesEnabled());

  // The whole window's, too: nothing of it is painted until the program turns them on.
  group->setUpdatesEnabled(true);
  Settle();
  w->setUpdatesEnabled(false);
  PaintCounter check(*w->findChild<QCheckBox*>("check"));
  w->resize(300, 200);
  Settle();
  EXPECT_FALSE(w->updatesEnabled());
  EXPECT_FALSE(group->updatesEnabled());
  EXPECT_EQ(check.paints, 0);
  EXPECT_EQ(w->findChild<QCheckBox*>("check")->geometry(), QRect(140, 10, 120, 20));
  w->setUpdatesEnabled(true);
  Settle();
  EXPECT_EQ(check.paints, 1);
  ExpectShowsWhatItsWidgetsDraw(*w);
}

}  // namespace
}  // namespace morvane::qt::testing
