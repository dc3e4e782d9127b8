// Every class of Qt's widgets that a program may show as a window of its own, adopted: it follows
// and comes back exactly, or it is refused with a message that says why.
#include <QCalendarWidget>
#include <QColorDialog>
#include <QColumnView>
#include <QCommandLinkButton>
#include <QDateTimeEdit>
#include <QDial>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QErrorMessage>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFontDialog>
#include <QGraphicsView>
#include <QInputDialog>
#include <QKeySequenceEdit>
#include <QLCDNumber>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QScrollArea>
#include <QSlider>
#include <QSplashScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QWizard>
#include <functional>
#include <map>

#include "tests/qt/adopt_fixture.h"

namespace morvane::qt::testing {
namespace {

// What a window and everything in it shows: each widget's geometry and font, by its place in the
// tree.
std::map<QString, QString> Standing(QWidget& window) {
  // The map is keyed by a path of class name, object name and count, so that two snapshots of one
  // window can be compared entry by entry even where widgets have no name of their own.
  std::map<QString, QString> out;
  // A std::function rather than auto, because the lambda calls itself by name for each child; it
  // captures by reference and so must not outlive this call.
  std::function<void(QWidget&, const QString&)> walk = [&](QWidget& w, const QString& at) {
    // x and y are relative to the parent, or the position on the screen for the window itself, so
    // a window that only moved differs too. The unit is part of the text: pixelSize() is -1 for a
    // font set in points, so a font that comes back in the other unit counts as a change.
    out[at] = QString("%1,%2 %3x%4 %5")
                  .arg(w.x())
                  .arg(w.y())
                  .arg(w.width())
                  .arg(w.height())
                  .arg(w.font().toString() + (w.font().pixelSize() > 0 ? " px" : " pt"));
    // Counts siblings of the same class and object name, starting from 0: the splitter's two
    // unnamed line edits become "QSplitter/QLineEdit  0" and "QSplitter/QLineEdit  1". The numbers
    // follow the order of children(), and a skipped child takes none.
    std::map<QString, int> seen;
    for (QObject* o : w.children()) {
      if (!o->isWidgetType()) continue;
      auto* child = static_cast<QWidget*>(o);
      // What is not shown has no place to come back to.
      if (child->isWindow() || child->isHidden()) continue;
      const QString name = QString(o->metaObject()->className()) + " " + o->objectName();
      walk(*child, at + "/" + name + " " + QString::number(seen[name]++));
    }
  };
  walk(window, window.metaObject()->className());
  return out;
}

// One row of the table. `make` runs once for each round of the test, so it must build a new widget
// at every call; the caller owns what it returns.
struct TopLevel {
  const char* name;
  std::function<QWidget*()> make;
  // Refused before it is first shown, with words that say so; null: adopted either way.
  const char* refused_unshown = nullptr;
};

// An explicit size set before the first show keeps Qt from choosing one from the size hint.
// Returning QWidget* lets the factories hand back any class without a cast.
QWidget* Sized(QWidget* w) {
  w->resize(400, 300);
  return w;
}

template <class W>
QWidget* Plain() {
  return Sized(new W);
}

// Only the factories are stored while statics are initialised; no widget is built until the test
// calls them, since a QWidget needs the application object to exist first. A row without a third
// member has a null `refused_unshown`.
const TopLevel kTopLevels[] = {
    {"QWidget", Plain<QWidget>},
    {"QDialog", [] { return SampleDialog("TopDialog").release(); }},
    {"QMainWindow",
     [] {
       auto* m = new QMainWindow;
       m->menuBar()->addMenu("File");
       m->addToolBar("Tools")->addAction("Open");
       m->statusBar()->showMessage("Ready");
       auto* c = new QWidget;
       Make<QPushButton>(c, "go", {20, 20, 100, 30});
       m->setCentralWidget(c);
       return Sized(m);
     }},
    {"QMainWindow with an MDI area",
     [] {
       auto* m = new QMainWindow;
       auto* area = new QMdiArea;
       m->setCentralWidget(area);
       // addSubWindow returns the subwindow it wraps around the label, so this geometry includes
       // the title bar and border.
       area->addSubWindow(new QLabel("Document"))->setGeometry(0, 0, 200, 150);
       return Sized(m);
     }},
    {"QFrame", Plain<QFrame>},
    {"QLabel", [] { return Sized(new QLabel("Text")); }},
    {"QPushButton", [] { return Sized(new QPushButton("Push")); }},
    {"QToolButton", Plain<QToolButton>},
    {"QCommandLinkButton", [] { return Sized(new QCommandLinkButton("Go", "Further")); }},
    {"QCheckBox", [] { return Sized(new QCheckBox("Check")); }},
    {"QRadioButton", [] { return Sized(new QRadioButton("Radio")); }},
    {"QLineEdit", Plain<QLineEdit>},
    {"QTextEdit", Plain<QTextEdit>},
    {"QPlainTextEdit", Plain<QPlainTextEdit>},
    {"QTextBrowser", Plain<QTextBrowser>},
    {"QSpinBox", Plain<QSpinBox>},
    {"QDateTimeEdit", Plain<QDateTimeEdit>},
    {"QKeySequenceEdit", Plain<QKeySequenceEdit>},
    {"QComboBox", Plain<QComboBox>},
    {"QFontComboBox", Plain<QFontComboBox>},
    {"QSlider", Plain<QSlider>},
    {"QDial", Plain<QDial>},
    {"QProgressBar", Plain<QProgressBar>},
    {"QLCDNumber", Plain<QLCDNumber>},
    {"QListWidget",
     [] {
       auto* l = new QListWidget;
       l->addItems({"a", "b"});
       return Sized(l);
     }},
    {"QTreeWidget", Plain<QTreeWidget>},
    {"QTableWidget", [] { return Sized(new QTableWidget(3, 2)); }},
    {"QColumnView", Plain<QColumnView>},
    {"QGraphicsView", Plain<QGraphicsView>},
    {"QCalendarWidget", Plain<QCalendarWidget>},
    {"QGroupBox",
     [] {
       auto* g = new QGroupBox("Group");
       Make<QCheckBox>(g, "inside", {10, 20, 100, 20});
       return Sized(g);
     }},
    {"QTabWidget",
     [] {
       auto* t = new QTabWidget;
       auto* page = new QWidget;
       // Placed by hand on a page without a layout, so no layout of Qt's moves or sizes it.
       Make<QPushButton>(page, "onPage", {10, 10, 80, 24});
       t->addTab(page, "Page");
       return Sized(t);
     }},
    {"QStackedWidget",
     [] {
       auto* s = new QStackedWidget;
       s->addWidget(new QLabel("Shown"));
       return Sized(s);
     }},
    {"QToolBox",
     [] {
       auto* t = new QToolBox;
       t->addItem(new QLabel("Item"), "First");
       return Sized(t);
     }},
    {"QScrollArea",
     [] {
       auto* a = new QScrollArea;
       auto* content = new QWidget;
       // Larger than the 400x300 area, so it has to scroll; as widgetResizable is off by default,
       // the area leaves the content at its own size.
       content->resize(600, 600);
       Make<QPushButton>(content, "inContent", {20, 20, 100, 30});
       a->setWidget(content);
       return Sized(a);
     }},
    {"QSplitter",
     [] {
       auto* s = new QSplitter;
       s->addWidget(new QLineEdit);
       s->addWidget(new QLineEdit);
       // Limits one direction only: grown by half, 400x22 asks for 600x33, and even with the
       // height held at 22 the width still changes.
       s->setMaximumHeight(22);
       s->resize(400, 22);
       return static_cast<QWidget*>(s);
     }},
    {"QDialogButtonBox",
     [] { return Sized(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel)); }},
    {"QDockWidget", [] { return Sized(new QDockWidget("Dock")); }},
    {"QToolBar", [] { return Sized(new QToolBar("Bar")); }},
    {"QMenuBar", Plain<QMenuBar>},
    {"QStatusBar", Plain<QStatusBar>},
    {"QMdiArea", Plain<QMdiArea>},
    {"QSplashScreen",
     [] {
       // The splash screen takes its size from the picture, so it is not given one here.
       QPixmap picture(200, 100);
       picture.fill(Qt::darkCyan);
       return static_cast<QWidget*>(new QSplashScreen(picture));
     }},
    {"QMenu",
     [] {
       auto* m = new QMenu;
       m->addAction("Open");
       return static_cast<QWidget*>(m);
     }},
    {"QWizard",
     [] {
       auto* w = new QWizard;
       auto* page = new QWizardPage;
       Make<QLineEdit>(page, "onPage", {10, 10, 120, 24});
       w->addPage(page);
       return static_cast<QWidget*>(w);
     },
     "a wizard lays out its pages and buttons when it is first shown"},
    {"QMessageBox",
     [] { return static_cast<QWidget*>(new QMessageBox(QMessageBox::Information, "T", "Text")); },
     "a message box sets its fonts and size when it is first shown"},
    {"QErrorMessage", [] { return static_cast<QWidget*>(new QErrorMessage); }},
    {"QInputDialog", [] { return static_cast<QWidget*>(new QInputDialog); }},
    {"QProgressDialog", [] { return static_cast<QWidget*>(new QProgressDialog); }},
    {"QFontDialog",
     [] {
       auto* d = new QFontDialog;
       // Qt's own dialog is made of widgets that can be followed and compared; a native one would
       // show none of them. The colour and file dialogs below are set the same way.
       d->setOption(QFontDialog::DontUseNativeDialog);
       return static_cast<QWidget*>(d);
     }},
    {"QColorDialog",
     [] {
       auto* d = new QColorDialog;
       d->setOption(QColorDialog::DontUseNativeDialog);
       return static_cast<QWidget*>(d);
     }},
    {"QFileDialog",
     [] {
       auto* d = new QFileDialog;
       d->setOption(QFileDialog::DontUseNativeDialog);
       return static_cast<QWidget*>(d);
     }},
};

TEST_F(AdoptTest, EveryTopLevelClassFollowsAndComesBackExactlyOrIsRefusedWithWhy) {
  for (const TopLevel& k : kTopLevels) {
    // Adopted before it is first shown, and while shown.
    for (const bool shown : {false, true}) {
      SCOPED_TRACE(std::string(k.name) + (shown ? ", adopted while shown" : ""));
      // The registry outlives a window, so each round starts from an empty one and no earlier row
      // can affect it.
      modMorvane::ResetRegistry();
      std::unique_ptr<QWidget> window(k.make());
      if (shown) ShowAndSettle(*window);
      // Made after the first show, so what Qt may warn of while showing the widget is not counted
      // against the adoption.
      Warnings warnings;
      AdoptedForm* adopted = adopt(window.get());
      // A class with a refusal text is refused only in the unshown round; adopted while shown, it
      // goes through the whole check below like the others.
      if (!shown && k.refused_unshown) {
        EXPECT_EQ(adopted, nullptr);
        // An assertion, not an expectation, because the next line reads the first entry. A failure
        // here ends the test for the remaining classes too.
        ASSERT_EQ(warnings.all().size(), 1);
        EXPECT_TRUE(warnings.all()[0].contains(k.refused_unshown))
            << warnings.all()[0].toStdString();
        continue;
      }
      ASSERT_NE(adopted, nullptr);
      ShowAndSettle(*window);
      // Read after the show, which may itself change the size or lay out the contents: the design
      // is what the window first shows, not what the factory asked for.
      const QSize design = window->size();
      const auto designed = Standing(*window);
      // Half as large again in whole pixels: 400x300 becomes 600x450.
      window->resize(design.width() * 3 / 2, design.height() * 3 / 2);
      Settle();
      // Unless its own size constraint fixes its size (a message box, the colour dialog).
      if (window->minimumSize() != window->maximumSize() && !design.isEmpty()) {
        EXPECT_NE(window->size(), design);
      }
      adopted->restoreOriginalSize();
      Settle();
      EXPECT_EQ(window->size(), design);
      const auto restored = Standing(*window);
      // Goes through the widgets of the design, so one that is no longer shown after the restore
      // is reported as "gone" under its path.
      for (const auto& [at, was] : designed) {
        const auto it = restored.find(at);
        EXPECT_EQ(it == restored.end() ? QString("gone") : it->second, was) << at.toStdString();
      }
      // Covers the whole round, from adoption through resize to restore: a class that is adopted
      // must cause no warning at any step.
      EXPECT_TRUE(warnings.all().empty()) << warnings.all().join("\n").toStdString();
    }
  }
}

}  // namespace
}  // namespace morvane::qt::testing
