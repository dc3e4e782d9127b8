// Indicators, arrows and scroll bars of adopted widgets under style sheets: they grow with the
// window unless a sheet over them gives that part a size, which the sheet's own lengths follow.
#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QStyleOption>

#include "morvane/qt/adopt/sheet_sizes.h"
#include "tests/qt/adopt_fixture.h"

namespace morvane::qt::testing {
namespace {

struct Widgets {
  QCheckBox* check;
  QRadioButton* radio;
  QSpinBox* spin;
  QComboBox* combo;
  QListWidget* list;
  std::vector<QWidget*> all() const {
    return {check, radio, spin, combo, list->verticalScrollBar()};
  }
};

Widgets MakeWidgets(QDialog& dialog) {
  Widgets w{Make<QCheckBox>(&dialog, "check", {10, 10, 120, 20}),
            Make<QRadioButton>(&dialog, "radio", {10, 40, 120, 20}),
            Make<QSpinBox>(&dialog, "spin", {10, 70, 90, 24}),
            Make<QComboBox>(&dialog, "combo", {150, 10, 120, 24}),
            Make<QListWidget>(&dialog, "list", {150, 50, 120, 80})};
  w.check->setText("Keep");
  w.radio->setText("Fast");
  w.combo->addItems({"Red", "Green"});
  for (int i = 0; i < 20; ++i) w.list->addItem(QString("item %1").arg(i));
  w.list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return w;
}

// The size of the part of `w` that follows the window, as its style draws it now.
int PartSize(QWidget* w) {
  const QStyle* s = w->style();
  if (qobject_cast<QCheckBox*>(w)) return s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w);
  if (qobject_cast<QRadioButton*>(w)) {
    return s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w);
  }
  if (auto* spin = qobject_cast<QSpinBox*>(w)) {
    QStyleOptionSpinBox o;
    o.initFrom(spin);
    o.subControls = QStyle::SC_All;
    o.frame = true;
    return s->subControlRect(QStyle::CC_SpinBox, &o, QStyle::SC_SpinBoxUp, w).width();
  }
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    QStyleOptionComboBox o;
    o.initFrom(combo);
    o.subControls = QStyle::SC_All;
    o.frame = true;
    return s->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxArrow, w).width();
  }
  return w->width();  // a vertical scroll bar
}

struct SheetCase {
  const char* name;
  const char* application;  // the application's sheet
  const char* window;       // the window's
  const char* check;        // the check box's own
  // The widgets whose part is left to the sheets, and of them those whose part stays at its size
  // (a sheet of the window's or the widget's own is scaled with it, the application's is not).
  std::vector<const char*> alone, fixed = {};
};

TEST_F(AdoptTest, PartsThatNoStyleSheetSizesGrowUnderSheetsOfColoursFontsAndPaddings) {
  const std::vector<SheetCase> cases = {
      {"no sheet", "", "", "", {}},
      {"application's colours", "QWidget { background: #fff; } QLabel { color: gray }", "", "", {}},
      {"window's colours and paddings",
       "",
       "QWidget { background: #fff; } QPushButton { padding: 4px; } QLabel { color: gray }",
       "",
       {}},
      {"a check box's colour", "", "", "color: red", {}},
      {"window sizes check boxes' indicators",
       "",
       "QWidget { background: #fff; } QCheckBox::indicator { width: 20px; height: 20px; }",
       "",
       {"check"}},
      {"application sizes every indicator, arrow and bar",
       "QWidget { color: #222 } *::indicator { width: 20px; height: 20px } "
       "QSpinBox::up-button, QSpinBox::down-button { width: 20px } "
       "QComboBox::drop-down { width: 20px } QScrollBar:vertical { width: 20px }",
       "",
       "",
       {"check", "radio", "spin", "combo", "bar"},
       {"check", "radio", "spin", "combo", "bar"}},
      {"a scroll bar's handle",
       "",
       "QScrollBar::handle:vertical { min-height: 30px; }",
       "",
       {"bar"},
       {"bar"}},
      {"a check box's own sheet sizes its indicator",
       "",
       "",
       "QCheckBox::indicator { width: 18px; height: 18px }",
       {"check"}},
  };
  for (const SheetCase& c : cases) {
    SCOPED_TRACE(c.name);
    qApp->setStyleSheet(c.application);
    QDialog dialog;
    dialog.setObjectName("Sheets");
    dialog.setProperty(kFontRuleProperty, "width");
    dialog.resize(300, 200);
    dialog.setStyleSheet(c.window);
    const Widgets w = MakeWidgets(dialog);
    w.check->setStyleSheet(c.check);
    ShowAndSettle(dialog);
    const QImage before = dialog.grab().toImage();
    std::map<QWidget*, int> design;
    for (QWidget* x : w.all()) design[x] = PartSize(x);
    AdoptedForm* adopted = adopt(&dialog);
    Settle();
    EXPECT_EQ(dialog.grab().toImage(), before) << "adopted at the design size";

    dialog.resize(600, 400);
    Settle();
    for (QWidget* x : w.all()) {
      const std::string name = qobject_cast<QScrollBar*>(x) ? "bar" : x->objectName().toStdString();
      const auto in = [&name](const std::vector<const char*>& names) {
        return std::find(names.begin(), names.end(), name) != names.end();
      };
      const bool alone = in(c.alone);
      const double want = in(c.fixed) ? design[x] : 2.0 * design[x];
      EXPECT_NEAR(PartSize(x), want, 2) << name << " from " << design[x];
      // The style the part is drawn through knows of the window only where no sheet sizes it.
      EXPECT_EQ(
          x->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, x) ==
              QApplication::style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, x),
          alone)
          << name;
    }

    adopted->restoreOriginalSize();
    Settle();
    EXPECT_EQ(dialog.grab().toImage(), before) << "restored";
    dialog.close();
  }
  qApp->setStyleSheet(QString());
}

// A sheet the program sets once the window is adopted decides as one set before: the part it
// sizes is drawn at the sheet's size through the sheet's style alone, and grows again with the
// window once that sheet is gone.
TEST_F(AdoptTest, ASheetSetLaterThatSizesAPartLeavesThatPartToTheSheet) {
  QDialog dialog;
  dialog.setObjectName("LateSheet");
  dialog.setProperty(kFontRuleProperty, "width");
  dialog.resize(300, 200);
  const Widgets w = MakeWidgets(dialog);
  ShowAndSettle(dialog);
  const int design = PartSize(w.check);
  const int spin = PartSize(w.spin);
  adopt(&dialog);
  dialog.resize(600, 400);
  Settle();
  ASSERT_NEAR(PartSize(w.check), 2 * design, 2);
  const auto spacing = [](QWidget* x) {
    return x->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, x);
  };
  const int plain = QApplication::style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
  ASSERT_NE(spacing(w.check), plain) << "the check box draws through the adopted style";

  dialog.setStyleSheet("QCheckBox::indicator { width: 20px; height: 20px; }");
  Settle();
  // The sheet was written after the window was adopted, at its size then: as written.
  EXPECT_EQ(PartSize(w.check), 20);
  EXPECT_EQ(spacing(w.check), plain) << "no adopted style behind the sheet's";
  // What the sheet does not size keeps growing through the adopted style under the sheet's.
  EXPECT_NEAR(PartSize(w.spin), 2 * spin, 2);
  EXPECT_NE(spacing(w.spin), plain);

  dialog.setStyleSheet(QString());
  Settle();
  EXPECT_NEAR(PartSize(w.check), 2 * design, 2);
  EXPECT_NE(spacing(w.check), plain);
  dialog.resize(900, 600);
  Settle();
  EXPECT_NEAR(PartSize(w.check), 3 * design, 2);
  dialog.close();
}

// What a sheet sizes, read as Qt matches its rules to a widget, cautiously where it cannot tell.
TEST(SheetSizedParts, ARuleSizesAPartOfTheWidgetsItsSubjectNames) {
  struct Row {
    const char* sheet;
    const char* on;  // the class of the widget it is set on
    unsigned parts;
  };
  const std::vector<Row> rows = {
      {"QWidget { background: #fff } QLabel { color: gray; font: 12pt }", "QCheckBox", 0},
      {"/* QCheckBox::indicator { width: 9px } */ QCheckBox { color: red }", "QCheckBox", 0},
      {"QCheckBox::indicator { subcontrol-position: left; padding: 2px }", "QCheckBox", 0},
      {"QCheckBox:checked::indicator { height: 9px }", "QCheckBox", kIndicator},
      {"QCheckBox::indicator { width: 9px }", "QRadioButton", 0},
      {"QTreeView::indicator { width: 9px }", "QCheckBox", 0},
      {"#any::indicator, QLabel { Image: url(x.png) }", "QRadioButton", kIndicator},
      {"QAbstractSpinBox::down-button { width: 16px }", "QSpinBox", kSpinButtons},
      {"QComboBox::drop-down { max-width: 16px }", "QComboBox", kDropDown},
      {"QDialog QScrollBar:vertical { width: 12px }", "QScrollBar", kScrollBarPart},
      {"QScrollBar::add-line { height: 0px }", "QScrollBar", kScrollBarPart},
      {"QPushButton { min-height: 20px }", "QScrollBar", 0},
      {"width: 12px", "QScrollBar", kScrollBarPart},
      {"color: red", "QScrollBar", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sheet);
    QWidget window;
    std::unique_ptr<QWidget> w;
    const std::string on = row.on;
    if (on == "QCheckBox") w = std::make_unique<QCheckBox>(&window);
    if (on == "QRadioButton") w = std::make_unique<QRadioButton>(&window);
    if (on == "QSpinBox") w = std::make_unique<QSpinBox>(&window);
    if (on == "QComboBox") w = std::make_unique<QComboBox>(&window);
    if (on == "QScrollBar") w = std::make_unique<QScrollBar>(&window);
    ASSERT_TRUE(w);
    w->setStyleSheet(row.sheet);
    EXPECT_EQ(SheetSizedParts(*w), row.parts);
    // A window's rules reach it as well (declarations alone style the window itself).
    w->setStyleSheet(QString());
    window.setStyleSheet(row.sheet);
    if (QString(row.sheet).contains('{')) {
      EXPECT_EQ(SheetSizedParts(*w), row.parts);
    }
  }
}

}  // namespace
}  // namespace morvane::qt::testing
