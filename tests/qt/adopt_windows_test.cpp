// Adopted main windows, MDI areas and their subwindows, windows opened larger, and the names and
// limits of the scaler's record.
#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "morvane/host/member_access.h"
#include "morvane/scaler/modMorvane.h"
#include "tests/qt/adopt_fixture.h"

namespace morvane::qt::testing {
namespace {

TEST_F(AdoptTest, AMainWindowsBarsStayWithItsLayoutAndItsCentralWidgetIsTheClientArea) {
  QMainWindow main;
  main.setObjectName("Editor");
  main.menuBar()->addMenu("File");
  QToolBar* tools = main.addToolBar("Tools");
  tools->setObjectName("tools");
  tools->addAction("Open");
  main.statusBar()->showMessage("Ready");
  auto* central = new QWidget;
  main.setCentralWidget(central);
  QPushButton* go = Make<QPushButton>(central, "go", {20, 20, 100, 30});
  main.resize(400, 300);
  auto adopted = adopt(&main);
  ASSERT_NE(adopted, nullptr);
  EXPECT_EQ(go->parentWidget(), central);
  EXPECT_EQ(FormOf(*adopted).control("go")->container(), nullptr);  // on the form itself
  for (const char* kind : {"QMenuBar", "QStatusBar"}) {
    bool found = false;
    for (const host::ControlRef& c : FormOf(*adopted).controls().items()) {
      found |= c->name().view().starts_with(kind);
    }
    EXPECT_TRUE(found) << kind;
  }
  ShowAndSettle(main);
  main.resize(800, 600);
  Settle();
  EXPECT_EQ(go->geometry(), Ratios::Of({400, 300}, {800, 600})(QRect(20, 20, 100, 30)));
  // The main window's layout places its bars, under a menu bar that its font made taller; their
  // fonts follow.
  EXPECT_EQ(tools->geometry(), QRect(0, main.menuBar()->geometry().bottom() + 1, main.width(),
                                     tools->sizeHint().height()));
  EXPECT_EQ(Pixels(tools->font()), FormOf(*adopted).control("tools")->font()->pixel_height());
  EXPECT_GT(Pixels(tools->font()), Pixels(QFont()));
  ExpectWidgetsShowModel(*adopted, {"tools"});
}

// A main window with an MDI area and two documents: a chart with a button, notes with a label.
struct Studio {
  QMainWindow main;
  QMdiArea* area = new QMdiArea;
  QMdiSubWindow* chart;
  QMdiSubWindow* notes;
  QPushButton* plot;
  Studio() {
    main.setObjectName("Studio");
    main.setCentralWidget(area);
    main.menuBar()->addMenu("Window");
    auto* doc = new QWidget;
    doc->setObjectName("ChartDocument");
    plot = Make<QPushButton>(doc, "plot", {10, 10, 80, 30});
    chart = area->addSubWindow(doc);
    chart->setGeometry(0, 0, 300, 200);
    auto* text = new QWidget;
    text->setObjectName("NotesDocument");
    Make<QLabel>(text, "hint", {10, 10, 120, 20})->setText("Notes");
    notes = area->addSubWindow(text);
    notes->setGeometry(310, 0, 300, 200);
    main.resize(800, 600);
  }
};

host::Form* FormNamed(std::string_view name) {
  for (const host::FormRef& f : host::Forms().items()) {
    if (f->name().view() == name) return f.get();
  }
  return nullptr;
}

TEST_F(AdoptTest, AnMdiAreaMakesTheMainWindowTheParentAndItsSubwindowsFollowInProportion) {
  Studio s;
  auto adopted = adopt(&s.main);
  ASSERT_NE(adopted, nullptr);
  EXPECT_EQ(FormOf(*adopted).kind(), host::FormKind::kMDIParent);
  ShowAndSettle(s.main);
  host::Form* chart = FormNamed("ChartDocument");
  host::Form* notes = FormNamed("NotesDocument");
  ASSERT_TRUE(chart && notes);
  EXPECT_EQ(chart->kind(), host::FormKind::kMDIChild);
  EXPECT_TRUE(modMorvane::IsRegistered("Studio"));
  EXPECT_TRUE(modMorvane::IsRegistered("ChartDocument"));
  // The subwindow's title bar and border are its form's frame.
  EXPECT_EQ(chart->width_px(), 300);
  EXPECT_EQ(chart->client_width_px(), s.chart->widget()->width());

  s.main.resize(1200, 900);
  Settle();
  // The main window's client area, which has no frame of the model's, gives the ratios.
  const double rx = 1200.0 / 800, ry = 900.0 / 600;
  for (QMdiSubWindow* sub : {s.chart, s.notes}) {
    EXPECT_EQ(sub->width(), std::nearbyint(300 * rx));
    EXPECT_EQ(sub->height(), std::nearbyint(200 * ry));
  }
  // And each subwindow's own controls follow their subwindow.
  const double cx = s.chart->width() / 300.0, cy = s.chart->height() / 200.0;
  EXPECT_EQ(s.plot->geometry(), (Ratios{cx, cy}(QRect(10, 10, 80, 30))));

  adopted->restoreOriginalSize();
  Settle();
  EXPECT_EQ(s.main.size(), QSize(800, 600));
  EXPECT_EQ(s.chart->size(), QSize(300, 200));
  EXPECT_EQ(s.plot->geometry(), QRect(10, 10, 80, 30));
}

TEST_F(AdoptTest, AMaximisedSubwindowStaysMaximisedInItsFormWhenTheMainWindowGrows) {
  Studio s;
  ASSERT_NE(adopt(&s.main), nullptr);
  ShowAndSettle(s.main);
  host::Form* chart = FormNamed("ChartDocument");
  ASSERT_NE(chart, nullptr);
  s.chart->showMaximized();
  Settle();
  ASSERT_EQ(chart->window_state(), host::kMaximized);
  // The area gives the subwindow the new size of its viewport; the form is still maximised, at
  // that size, and its controls are scaled for what the subwindow shows.
  s.main.resize(1000, 700);
  Settle();
  EXPECT_TRUE(s.chart->isMaximized());
  EXPECT_EQ(chart->window_state(), host::kMaximized);
  EXPECT_EQ(QSize(chart->client_width_px(), chart->client_height_px()), s.chart->widget()->size());
  EXPECT_EQ(s.plot->geometry(), ModelBox(*chart->control("plot")));
  const double rx = (s.chart->widget()->width() + 8.0) / 300,
               ry = (s.chart->widget()->height() + 28.0) / 200;
  EXPECT_EQ(s.plot->geometry(), (Ratios{rx, ry}(QRect(10, 10, 80, 30))));
  s.chart->showNormal();
  Settle();
  EXPECT_EQ(chart->window_state(), host::kNormal);
  EXPECT_EQ(s.chart->size(), QSize(300, 200));
  EXPECT_EQ(s.plot->geometry(), QRect(10, 10, 80, 30));
}

TEST_F(AdoptTest, WithResizeAllZeroOnlyTaggedSubwindowsFollowAndALaterOneIsAdoptedToo) {
  Studio s;
  setResizeAll(&s.main, 0);
  setTag(s.notes->widget(), "AutoResize");
  ASSERT_NE(adopt(&s.main), nullptr);
  ShowAndSettle(s.main);
  auto* later = new QWidget;
  later->setObjectName("LaterDocument");
  QMdiSubWindow* third = s.area->addSubWindow(later);
  third->setGeometry(0, 210, 200, 150);
  setTag(later, "AutoResize");
  third->show();
  Settle();
  ASSERT_NE(FormNamed("LaterDocument"), nullptr);
  s.main.resize(1200, 900);
  Settle();
  EXPECT_EQ(s.chart->size(), QSize(300, 200));
  EXPECT_GT(s.notes->width(), 300);
  EXPECT_GT(third->width(), 200);
  // A subwindow closed takes its form with it.
  delete third;
  EXPECT_EQ(FormNamed("LaterDocument"), nullptr);
  s.main.resize(800, 600);
  Settle();
  EXPECT_EQ(s.notes->size(), QSize(300, 200));
}

TEST_F(AdoptTest, ASubwindowsFormTakesItsPropertiesFromTheWidgetItShowsAsTheyChange) {
  // Designer puts the properties of an MDI area's page on the page's widget: the subwindow that
  // shows it is Qt's, and unnamed.
  Studio s;
  setResizeAll(&s.main, 0);
  QWidget& notes = *s.notes->widget();
  setTag(&notes, "AutoResize");
  setResizeAll(&notes, 0);  // the notes follow the main window, their untagged label does not
  QLabel* hint = notes.findChild<QLabel*>("hint");
  ASSERT_NE(adopt(&s.main), nullptr);
  ShowAndSettle(s.main);
  host::Form* chart = FormNamed("ChartDocument");
  ASSERT_NE(chart, nullptr);
  // Tagged after adoption, the chart follows the main window from its next resize.
  setTag(s.chart->widget(), "AutoResize");
  EXPECT_EQ(chart->tag().view(), "AutoResize");
  s.main.resize(1200, 900);
  Settle();
  EXPECT_GT(s.chart->width(), 300);
  EXPECT_GT(s.plot->width(), 80);
  EXPECT_GT(s.notes->width(), 300);
  EXPECT_EQ(hint->geometry(), QRect(10, 10, 120, 20));
}

TEST_F(AdoptTest, AZoomOpensTheWindowLargerThroughThePassAndRestoreGoesBackToTheDesign) {
  auto dialog = SampleDialog();
  AdoptOptions options;
  options.setZoom(1.25);
  auto adopted = adopt(dialog.get(), options);
  QPushButton* ok = dialog->findChild<QPushButton*>("ok");
  int shown_at_design = 0;
  // What the window is given before it first appears is not seen: the geometry it shows with.
  dialog->show();
  shown_at_design += dialog->size() == QSize(400, 300);
  Settle();
  EXPECT_EQ(shown_at_design, 0);
  // Recorded at the design size, opened at 1.25 times it.
  EXPECT_EQ(dialog->size(), QSize(500, 375));
  EXPECT_EQ(ok->geometry(), (Ratios{1.25, 1.25}(QRect(300, 262, 90, 30))));
  adopted->restoreOriginalSize();
  Settle();
  EXPECT_EQ(dialog->size(), QSize(400, 300));
  EXPECT_EQ(ok->geometry(), QRect(300, 262, 90, 30));
}

TEST_F(AdoptTest, AZoomTheWindowSystemCannotGiveIsRefusedWithOneMessage) {
  // Beyond the window system's extent (and beyond what a single-precision size holds), or a
  // client area under a pixel. 82 times 400 pixels is just past the extent of 32767 (the window
  // has no frame of the model's: its client area is its size).
  for (const qreal zoom : {1e10, 1000.0, 82.0, 0.001}) {
    SCOPED_TRACE(zoom);
    modMorvane::ResetRegistry();
    auto dialog = SampleDialog();
    Warnings warnings;
    AdoptedForm* adopted = adopt(dialog.get(), AdoptOptions().setZoom(zoom));
    ShowAndSettle(*dialog);
    EXPECT_EQ(dialog->size(), QSize(400, 300));
    EXPECT_DOUBLE_EQ(adopted->zoom(), 1.0);
    // Asked again of the shown window: refused, and it keeps its size.
    adopted->setZoom(1.5);
    Settle();
    const QSize zoomed = dialog->size();
    adopted->setZoom(zoom);
    Settle();
    EXPECT_EQ(dialog->size(), zoomed);
    EXPECT_DOUBLE_EQ(adopted->zoom(), 1.5);
    ASSERT_EQ(warnings.all().size(), 2);
    for (const QString& text : warnings.all()) {
      EXPECT_TRUE(text.contains(QString::number(zoom)) && text.contains("window system"))
          << text.toStdString();
    }
    EXPECT_TRUE(warnings.all()[0].contains("it opens at its design size"));
    EXPECT_TRUE(warnings.all()[1].contains("it keeps its size"));
  }
}

TEST_F(AdoptTest, AZoomOpensAWindowAdoptedWhileShownLargerOnceNotAtEveryShow) {
  auto dialog = SampleDialog();
  ShowAndSettle(*dialog);
  AdoptOptions options;
  options.setZoom(1.25);
  auto adopted = adopt(dialog.get(), options);
  Settle();
  const QSize zoomed(500, 375);
  EXPECT_EQ(dialog->size(), zoomed);
  for (int i = 0; i < 2; ++i) {
    dialog->hide();
    Settle();
    ShowAndSettle(*dialog);
    EXPECT_EQ(dialog->size(), zoomed);
  }
  adopted->restoreOriginalSize();
  Settle();
  EXPECT_EQ(dialog->size(), QSize(400, 300));
}

TEST_F(AdoptTest, WindowNamesAreIdentifiersThatDifferAsTheWindowsDoAndInstancesShareTheirs) {
  const struct {
    const char* object_name;
    const char* class_name;
  } kWindows[] = {
      {"settings", "QDialog"},
      {"Settings", "QDialog"},
      {"settings", "MyDialog"},
      {"", "NamelessDialog"},  // a class no other test adopts a window of
      {"", "app::Settings"},
      {"my settings", "QDialog"},
      {"my-settings", "QDialog"},
      {"1st", "QWidget"},
      {"_hidden", "QWidget"},
      {"Réglages", "QDialog"},
      {"ThisWindowHasAVeryLongObjectNameThatGoesOnAndOn", "QDialog"},
      {"ThisWindowHasAVeryLongObjectNameThatGoesOnAndOnAgain", "QDialog"},
  };
  std::vector<std::string> names;
  for (const auto& w : kWindows) {
    const std::string name = WindowFormName(w.object_name, w.class_name, 0);
    SCOPED_TRACE(name);
    EXPECT_TRUE(host::IsFormName(name));
    for (const std::string& other : names) EXPECT_FALSE(host::TextEqualsIgnoringCase(name, other));
    names.push_back(name);
    EXPECT_EQ(WindowFormName(w.object_name, w.class_name, 0), name);  // the same window, again
  }
  EXPECT_EQ(names[0], "settings");
  EXPECT_EQ(names[3], "NamelessDialog");
  EXPECT_EQ(names[4], "app_Settings");
}

TEST_F(AdoptTest, ASecondInstanceOfAWindowIsScaledFromTheFirstOnesRecord) {
  auto first = SampleDialog("Twin");
  auto adopted_first = adopt(first.get());
  ShowAndSettle(*first);
  first->hide();
  auto second = SampleDialog("Twin");
  auto adopted_second = adopt(second.get());
  EXPECT_EQ(FormOf(*adopted_second).name(), FormOf(*adopted_first).name());
  second->resize(600, 450);  // opens larger than the first was recorded
  ShowAndSettle(*second);
  EXPECT_EQ(adopted_second->status(), AdoptedForm::Status::Following);
  // Already recorded: its first visible resize scales it from the first one's record.
  EXPECT_EQ(second->findChild<QWidget*>("ok")->geometry(),
            Ratios::Of({400, 300}, {600, 450})(QRect(300, 262, 90, 30)));
}

TEST_F(AdoptTest, WindowsOfOneNameShareARecordOnlyWhenTheyAreTheSameDesign) {
  // Designer's default name, on the first dialog and on others that differ from it.
  auto first = SampleDialog("Dialog");
  AdoptedForm* adopted_first = adopt(first.get());
  ShowAndSettle(*first);
  first->hide();
  const std::string shared = FormOf(*adopted_first).name().str();
  const struct {
    const char* what;
    std::function<void(QDialog&)> change;
  } kOthers[] = {
      {"another size", [](QDialog& d) { d.resize(300, 220); }},
      {"a widget more",
       [](QDialog& d) {
         Make<QLineEdit>(&d, "extra", {10, 262, 80, 24});
       }},
      {"a widget fewer", [](QDialog& d) { delete d.findChild<QWidget*>("gauge"); }},
      {"a widget renamed", [](QDialog& d) { d.findChild<QWidget*>("ok")->setObjectName("go"); }},
      {"a widget of another class",
       [](QDialog& d) {
         delete d.findChild<QWidget*>("ok");
         Make<QToolButton>(&d, "ok", {300, 262, 90, 30});
       }},
  };
  std::vector<std::string> names{shared};
  for (const auto& k : kOthers) {
    SCOPED_TRACE(k.what);
    auto other = SampleDialog("Dialog");
    k.change(*other);
    const QSize design = other->size();
    AdoptedForm* adopted = adopt(other.get());
    const std::string name = FormOf(*adopted).name().str();
    for (const std::string& n : names) EXPECT_FALSE(host::TextEqualsIgnoringCase(name, n)) << n;
    names.push_back(name);
    ShowAndSettle(*other);
    EXPECT_EQ(other->size(), design);
    const auto designed = Geometries(*other);
    // Recorded as itself: its resizes and its restore are its own design's.
    other->resize(800, 600);
    Settle();
    adopted->restoreOriginalSize();
    Settle();
    EXPECT_EQ(other->size(), design);
    for (const auto& [widget, box] : Geometries(*other)) {
      EXPECT_EQ(box, designed.at(widget)) << widget.toStdString();
    }
  }
  // The same design again is an instance of the first.
  auto again = SampleDialog("Dialog");
  EXPECT_EQ(FormOf(*adopt(again.get())).name().str(), shared);
}

// The ratios are those of the client area, whatever frame the window system draws: doubling it
// doubles every box the scaler places, within a pixel.
TEST_F(AdoptTest, DoublingTheClientAreaDoublesEveryBox) {
  auto dialog = SampleDialog();
  dialog->setProperty(kFontRuleProperty, "width");
  AdoptedForm* adopted = adopt(dialog.get());
  ShowAndSettle(*dialog);
  std::vector<std::pair<QWidget*, QRect>> before;
  for (QWidget* w : dialog->findChildren<QWidget*>()) {
    // A line keeps its thickness across.
    const host::Control* c = FormOf(*adopted).control(w->objectName().toStdString());
    if (c && c->kind() != host::ControlKind::kLine && w->parentWidget() == dialog.get()) {
      before.emplace_back(w, w->geometry());
    }
  }
  ASSERT_GT(before.size(), 5u);
  dialog->resize(800, 600);
  Settle();
  EXPECT_EQ(ClientRatios(*adopted, dialog->size()), QSizeF(2, 2));
  for (const auto& [w, box] : before) {
    const QRect now = w->geometry();
    EXPECT_LE(std::abs(now.left() - 2 * box.left()), 1) << w->objectName().toStdString();
    EXPECT_LE(std::abs(now.top() - 2 * box.top()), 1) << w->objectName().toStdString();
    EXPECT_LE(std::abs(now.width() - 2 * box.width()), 1) << w->objectName().toStdString();
    EXPECT_LE(std::abs(now.height() - 2 * box.height()), 1) << w->objectName().toStdString();
  }
}

TEST_F(AdoptTest, ARestoreSoonAfterLeavingFullScreenEndsAtTheRecordedSize) {
  auto dialog = SampleDialog();
  AdoptedForm* adopted = adopt(dialog.get());
  ShowAndSettle(*dialog);
  const auto designed = Geometries(*dialog);
  dialog->showFullScreen();
  Settle();
  dialog->showNormal();
  Settle();
  dialog->resize(699, 599);
  Settle();
  adopted->restoreOriginalSize();
  Settle();
  EXPECT_EQ(dialog->size(), QSize(400, 300));
  // Past the time a window system is given to answer: nothing comes back to undo it.
  QTest::qWait(400);
  EXPECT_EQ(dialog->size(), QSize(400, 300));
  EXPECT_EQ(FormOf(*adopted).client_width_px(), 400);
  for (const auto& [widget, box] : Geometries(*dialog)) {
    if (widget != "general" && widget != "advanced") {
      EXPECT_EQ(box, designed.at(widget)) << widget.toStdString();
    }
  }
  ExpectWidgetsShowModel(*adopted);
}

// A main window's drop-down menus, and a button's, are windows of their own: their fonts follow
// the font of the bar or the button that opens them, and come back on restore.
TEST_F(AdoptTest, TheMenusOfAMainWindowAndOfItsButtonsFollowTheirFonts) {
  QMainWindow main;
  main.setObjectName("MenuWindow");
  main.setProperty(kFontRuleProperty, "width");
  QMenu* file = main.menuBar()->addMenu("File");
  QMenu* recent = file->addMenu("Recent");
  auto* central = new QWidget;
  main.setCentralWidget(central);
  QToolButton* more = Make<QToolButton>(central, "more", {20, 20, 60, 24});
  auto* menu = new QMenu(more);
  more->setMenu(menu);
  main.resize(400, 300);
  const int design = Pixels(file->font());
  AdoptedForm* adopted = adopt(&main);
  ShowAndSettle(main);
  main.resize(800, 300);
  Settle();
  for (QMenu* m : {file, recent, menu}) {
    EXPECT_NEAR(Pixels(m->font()), 2 * design, 1) << m->title().toStdString();
  }
  EXPECT_EQ(Pixels(file->font()), Pixels(main.menuBar()->font()));
  // Shown, they are what their follower made them, not scaled once more as a menu made then.
  file->popup(main.mapToGlobal(QPoint(10, 10)));
  EXPECT_NEAR(Pixels(file->font()), 2 * design, 1);
  file->close();
  adopted->restoreOriginalSize();
  Settle();
  for (QMenu* m : {file, recent, menu}) EXPECT_EQ(Pixels(m->font()), design);
}

// A widget whose context menu the program makes on the fly without a parent, as many do.
class Scratch : public QWidget {
 public:
  using QWidget::QWidget;
  QFont shown;  // the menu's font when it was shown

 protected:
  void contextMenuEvent(QContextMenuEvent* e) override {
    QMenu menu;
    menu.addAction("Clear");
    connect(&menu, &QMenu::aboutToShow, &menu,
            [&menu] { QTimer::singleShot(0, &menu, &QMenu::close); });
    menu.exec(e->globalPos());
    shown = menu.font();
  }
};

// The font of the context menu that a right click on `w` opens, which Qt or the program makes
// there and then.
QFont ContextMenuFont(QWidget& w) {
  QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), w.mapToGlobal(QPoint(2, 2)));
  QCoreApplication::sendEvent(&w, &e);
  if (auto* scratch = dynamic_cast<Scratch*>(&w)) return scratch->shown;
  // Qt's standard menu, a child of the widget (of a text edit's: the edit), shown.
  QMenu* menu = w.findChild<QMenu*>();
  if (!menu && w.parentWidget()) menu = w.parentWidget()->findChild<QMenu*>();
  if (!menu) return {};
  const QFont f = menu->font();
  delete menu;
  return f;
}

// Context menus that Qt or the program makes when asked, with a widget of the window as parent or
// with none, take the window's font ratio each time they are shown; elsewhere they are Qt's.
TEST_F(AdoptTest, ContextMenusMadeOnTheFlyFollowTheWindowsFonts) {
  QDialog dialog;
  dialog.setObjectName("Menus");
  dialog.setProperty(kFontRuleProperty, "width");
  dialog.resize(300, 200);
  auto* edit = Make<QLineEdit>(&dialog, "edit", {10, 10, 120, 24});
  auto* scratch = Make<Scratch>(&dialog, "scratch", {10, 50, 120, 60});
  auto* text = Make<QTextEdit>(&dialog, "text", {150, 10, 120, 60});
  auto* plain_text = Make<QPlainTextEdit>(&dialog, "plainText", {150, 80, 120, 60});
  const std::vector<QWidget*> menus_of = {edit, scratch, text->viewport(), plain_text->viewport()};
  QDialog plain;  // not adopted
  auto* plain_edit = Make<QLineEdit>(&plain, "plainEdit", {10, 10, 120, 24});
  const int design = Pixels(QMenu().font());
  AdoptedForm* adopted = adopt(&dialog);
  ShowAndSettle(dialog);
  plain.show();
  Settle();
  for (QWidget* w : menus_of) EXPECT_EQ(Pixels(ContextMenuFont(*w)), design);
  EXPECT_EQ(Pixels(ContextMenuFont(*plain_edit)), design);
  dialog.resize(600, 400);
  Settle();
  for (QWidget* w : menus_of) {
    EXPECT_NEAR(Pixels(ContextMenuFont(*w)), 2 * design, 1)
        << w->parentWidget()->objectName().toStdString();
  }
  EXPECT_EQ(Pixels(ContextMenuFont(*plain_edit)), design);
  // A menu without a parent shown outside a context-menu event: the active window's.
  for (QDialog* active : {&dialog, &plain}) {
    active->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(active));
    QMenu loose;
    loose.addAction("Paste");
    loose.popup(active->mapToGlobal(QPoint(20, 20)));
    EXPECT_NEAR(Pixels(loose.font()), active == &dialog ? 2 * design : design, 1);
    loose.close();
  }
  adopted->restoreOriginalSize();
  Settle();
  for (QWidget* w : menus_of) EXPECT_EQ(Pixels(ContextMenuFont(*w)), design);
}

// Zoom keys, asked for by the window's property or the options: a tenth of the design size a
// press, through the same passes as a drag; Ctrl+0 back to the design. Without them the keys do
// nothing.
TEST_F(AdoptTest, ZoomKeysGrowAndShrinkTheWindowByATenthOfItsDesignSize) {
  for (const int asked : {0, 1, 2}) {
    SCOPED_TRACE(asked);
    modMorvane::ResetRegistry();
    auto dialog = SampleDialog();
    if (asked == 1) dialog->setProperty(kZoomKeysProperty, true);
    AdoptedForm* adopted = adopt(dialog.get(), AdoptOptions().setZoomKeys(asked == 2));
    ShowAndSettle(*dialog);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    QPushButton* ok = dialog->findChild<QPushButton*>("ok");
    QTest::keyClick(dialog.get(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(dialog.get(), Qt::Key_Equal, Qt::ControlModifier);
    Settle();
    if (asked == 0) {
      EXPECT_EQ(dialog->size(), QSize(400, 300));
      continue;
    }
    EXPECT_EQ(dialog->size(), QSize(480, 360));
    EXPECT_EQ(ok->geometry(), (Ratios{1.2, 1.2}(QRect(300, 262, 90, 30))));
    QTest::keyClick(dialog.get(), Qt::Key_Minus, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(dialog->size(), QSize(440, 330));
    QTest::keyClick(dialog.get(), Qt::Key_0, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(dialog->size(), QSize(400, 300));
    EXPECT_EQ(ok->geometry(), QRect(300, 262, 90, 30));
    EXPECT_TRUE(adopted->isRecorded());
  }
}

TEST_F(AdoptTest, AWindowThatCannotBeRecordedIsReportedOnceAndKeepsItsLayout) {
  // Forms of the model's own fill every slot the scaler can have: the adoption can raise the
  // number no further.
  ASSERT_TRUE(modMorvane::SetFormSlots(modMorvane::kSlotCapacity));
  std::vector<host::FormRef> others;
  for (int i = 0; i < modMorvane::kSlotCapacity; ++i) {
    host::FormDesign d;
    d.name = host::Text("Other" + std::to_string(i));
    others.push_back(host::MakeRef<host::Form>(std::move(d)));
    ASSERT_TRUE(others.back()->Load().ok());
    modMorvane::StoreOriginalLayout(*others.back());
  }
  ASSERT_EQ(modMorvane::RecordedFormCount(), modMorvane::kSlotCapacity);
  static QStringList warnings;
  warnings.clear();
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg) warnings << text;
      });
  auto dialog = SampleDialog("OneTooMany");
  auto last = adopt(dialog.get());
  ShowAndSettle(*dialog);
  dialog->resize(800, 600);
  Settle();
  dialog->resize(700, 500);
  Settle();
  qInstallMessageHandler(previous);
  EXPECT_EQ(last->status(), AdoptedForm::Status::RegistryFull);
  ASSERT_EQ(warnings.size(), 1);
  EXPECT_TRUE(warnings[0].contains("OneTooMany"));
  EXPECT_EQ(dialog->findChild<QWidget*>("ok")->geometry(), QRect(300, 262, 90, 30));
  // With a record given back, the next resize records it and the one after scales it.
  ASSERT_TRUE(modMorvane::ForgetForm("Other7"));
  dialog->resize(400, 300);
  Settle();
  EXPECT_EQ(last->status(), AdoptedForm::Status::Following);
  dialog->resize(800, 600);
  Settle();
  EXPECT_EQ(dialog->findChild<QWidget*>("ok")->geometry(),
            Ratios::Of({400, 300}, {800, 600})(QRect(300, 262, 90, 30)));
}

TEST_F(AdoptTest, AWindowThatCannotBeAdoptedIsReportedWithTheWidgetTheMemberAndTheValue) {
  const struct {
    const char* member;
    QPoint at;
    bool line;
  } kCases[] = {
      {"Left", {2000000000, 10}, false},
      {"Top", {10, 2000000000}, false},
      {"X1", {2000000000, 10}, true},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.member);
    auto dialog = SampleDialog("FarAway");
    QFrame* far = Make<QFrame>(dialog.get(), "far", {k.at, QSize(40, 8)});
    if (k.line) far->setFrameShape(QFrame::HLine);
    Warnings warnings;
    EXPECT_EQ(adopt(dialog.get()), nullptr);
    ASSERT_EQ(warnings.all().size(), 1);
    const QString& text = warnings.all()[0];
    for (const QString& part : {QString("FarAway"), QString("QFrame \"far\""), QString(k.member),
                                QString::number(2000000000), QString("3e+10 twips")}) {
      EXPECT_TRUE(text.contains(part)) << text.toStdString() << " lacks " << part.toStdString();
    }
    EXPECT_EQ(host::Forms().count(), 0);
  }
}

// A record is given back when the last window of its name goes, and the adoption raises the
// number of slots as it needs: every one of many distinct windows follows, one after another or
// all at once.
TEST_F(AdoptTest, ManyDistinctWindowsFollowOneAfterAnotherAndAllAtOnce) {
  const auto make = [](int i) {
    auto d = std::make_unique<QDialog>();
    d->setObjectName(QString("Window%1").arg(i));
    d->resize(200, 100);
    Make<QPushButton>(d.get(), "ok", {100, 60, 80, 30});
    return d;
  };
  const auto follows = [](QDialog& d) {
    d.show();
    QApplication::processEvents();
    d.resize(400, 200);
    QApplication::processEvents();
    return d.findChild<QWidget*>("ok")->width() > 80;
  };
  int followed = 0;
  for (int i = 0; i < 1000; ++i) {
    auto d = make(i);
    if (!adopt(d.get())) break;
    followed += follows(*d);
  }
  EXPECT_EQ(followed, 1000);
  EXPECT_EQ(modMorvane::RecordedFormCount(), 0);
  EXPECT_EQ(modMorvane::FormSlotCount(), modMorvane::kStartingSlots);
  EXPECT_EQ(host::Forms().count(), 0);

  std::vector<std::unique_ptr<QDialog>> alive;
  followed = 0;
  for (int i = 0; i < 300; ++i) {
    alive.push_back(make(i));
    if (!adopt(alive.back().get())) break;
    followed += follows(*alive.back());
  }
  EXPECT_EQ(followed, 300);
  EXPECT_EQ(modMorvane::RecordedFormCount(), 300);
  EXPECT_GE(modMorvane::FormSlotCount(), 300);
  // Every one still follows, scaled from its own record.
  alive.front()->resize(200, 100);
  alive.back()->resize(600, 300);
  Settle();
  EXPECT_EQ(alive.front()->findChild<QWidget*>("ok")->geometry(), QRect(100, 60, 80, 30));
  EXPECT_EQ(alive.back()->findChild<QWidget*>("ok")->geometry(),
            (Ratios::Of({200, 100}, {600, 300})(QRect(100, 60, 80, 30))));
  alive.clear();
  EXPECT_EQ(modMorvane::RecordedFormCount(), 0);
}

// Two windows of one name share a record: it stays while one of them is left.
TEST_F(AdoptTest, ARecordStaysWhileAWindowOfItsNameIsLeft) {
  auto first = SampleDialog("Shared");
  auto second = SampleDialog("Shared");
  ASSERT_NE(adopt(first.get()), nullptr);
  ASSERT_NE(adopt(second.get()), nullptr);
  ShowAndSettle(*first);
  ShowAndSettle(*second);
  const std::string name = FormOf(*first->findChild<AdoptedForm*>()).name().str();
  ASSERT_TRUE(modMorvane::IsFormRecorded(name));
  first.reset();
  EXPECT_TRUE(modMorvane::IsFormRecorded(name));
  second->resize(800, 600);
  Settle();
  EXPECT_EQ(second->findChild<QWidget*>("ok")->geometry(),
            Ratios::Of({400, 300}, {800, 600})(QRect(300, 262, 90, 30)));
  second.reset();
  EXPECT_FALSE(modMorvane::IsFormRecorded(name));
}

}  // namespace
}  // namespace morvane::qt::testing
