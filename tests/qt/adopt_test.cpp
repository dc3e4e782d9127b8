// A program's own window adopted as a form: what each widget becomes, how the widgets follow the
// window through the same scaler as a form built from design data, and what restores them.
#include <functional>
#include <map>

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "morvane/host/member_access.h"
#include "morvane/scaler/modMorvane.h"
#include "tests/qt/adopt_fixture.h"
#include "tests/qt/icon_buttons_style.h"

namespace morvane::qt::testing {
namespace {

host::Control* ControlNamed(const AdoptedForm& a, std::string_view name) {
  host::Control* c = FormOf(a).control(name);
  EXPECT_NE(c, nullptr) << name;
  return c;
}

TEST_F(AdoptTest, EachWidgetBecomesTheControlOfItsKindInItsContainer) {
  auto dialog = SampleDialog();
  auto adopted = adopt(dialog.get());
  ASSERT_NE(adopted, nullptr);
  EXPECT_EQ(FormOf(*adopted).name().view(), "SampleDialog");
  const struct {
    const char* name;
    const char* type;
    const char* container;  // empty: the form
  } kCases[] = {
      {"nameLabel", "Label", ""},
      {"nameEdit", "TextBox", ""},
      {"options", "Frame", ""},
      {"fast", "OptionButton", "options"},
      {"safe", "OptionButton", "options"},
      {"remember", "CheckBox", ""},
      {"colour", "ComboBox", ""},
      {"files", "ListBox", ""},
      {"tabs", "GenericControl", ""},
      {"general", "Page", "tabs"},
      {"count", "TextBox", "general"},
      {"advanced", "Page", "tabs"},
      {"notes", "TextBox", "advanced"},
      {"rule", "Line", ""},
      {"gauge", "GenericControl", ""},
      {"ok", "CommandButton", ""},
  };
  // Every widget of the program's, and none of Qt's own parts (the tab bar, the spin box's line
  // edit, the list's viewport), in the order of the widgets.
  ASSERT_EQ(FormOf(*adopted).controls().count(), static_cast<int32_t>(std::size(kCases)));
  for (size_t i = 0; i < std::size(kCases); ++i) {
    const auto& k = kCases[i];
    const host::Control* c = FormOf(*adopted).controls().at(static_cast<int32_t>(i));
    EXPECT_EQ(c->name().view(), k.name);
    EXPECT_EQ(c->TypeName(), k.type) << k.name;
    const host::Control* holder = c->container();
    EXPECT_EQ(holder ? holder->name().str() : std::string(), k.container) << k.name;
  }
  // Relative to its container, in twips as the model reports them.
  const host::Control* fast = ControlNamed(*adopted, "fast");
  EXPECT_EQ(ModelBox(*fast), QRect(10, 20, 150, 20));
  EXPECT_EQ(*host::GetNumber(ControlNamed(*adopted, "fast"), host::Member::kTop), 300);
  // A line across its frame's middle.
  const auto& rule = static_cast<const host::Line&>(*ControlNamed(*adopted, "rule"));
  EXPECT_EQ(rule.point_px(0), 10);
  EXPECT_EQ(rule.point_px(2), 390);
  EXPECT_EQ(rule.point_px(1), 250);
  EXPECT_EQ(rule.point_px(3), 250);
  EXPECT_EQ(adopted->status(), AdoptedForm::Status::Waiting);
}

TEST_F(AdoptTest, WhatQtPlacesItselfIsAdoptedAsPlacedByItsHolderAndWhatItHoldsFollows) {
  // Adopted while shown: recorded as it is.
  QWidget window;
  window.setObjectName("Holders");
  window.resize(400, 300);
  auto* scroll = Make<QScrollArea>(&window, "scroll", {10, 10, 180, 120});
  auto* content = new QWidget;
  content->setObjectName("content");
  content->resize(300, 300);
  QPushButton* inside = Make<QPushButton>(content, "inside", {20, 20, 100, 30});
  scroll->setWidget(content);
  auto* split = Make<QSplitter>(&window, "split", {200, 10, 190, 120});
  split->addWidget(Make<QListWidget>(nullptr, "left", {}));
  auto* pane = new QWidget;
  pane->setObjectName("pane");
  QLabel* note = Make<QLabel>(pane, "note", {5, 5, 60, 20});
  split->addWidget(pane);
  auto* stack = Make<QStackedWidget>(&window, "stack", {10, 140, 380, 100});
  stack->addWidget(Make<QWidget>(nullptr, "first", {}));
  window.show();
  Settle();
  auto adopted = adopt(&window);
  ASSERT_NE(adopted, nullptr);
  EXPECT_EQ(adopted->status(), AdoptedForm::Status::Following);
  const struct {
    const char* name;
    const char* type;
    const char* container;
  } kCases[] = {
      {"scroll", "GenericControl", ""},
      {"content", "Page", "scroll"},
      {"inside", "CommandButton", "content"},
      {"split", "GenericControl", ""},
      {"left", "ListBox", "split"},
      {"pane", "GenericControl", "split"},
      {"note", "Label", "pane"},
      {"stack", "GenericControl", ""},
      {"first", "Page", "stack"},
  };
  ASSERT_EQ(FormOf(*adopted).controls().count(), static_cast<int32_t>(std::size(kCases)));
  for (const auto& k : kCases) {
    const host::Control* c = ControlNamed(*adopted, k.name);
    EXPECT_EQ(c->TypeName(), k.type) << k.name;
    EXPECT_EQ(c->container() ? c->container()->name().str() : std::string(), k.container) << k.name;
  }
  const QRect pane_before = pane->geometry();
  window.resize(800, 600);
  Settle();
  const Ratios r = Ratios::Of({400, 300}, {800, 600});
  EXPECT_EQ(split->geometry(), r(QRect(200, 10, 190, 120)));
  EXPECT_EQ(inside->geometry(), r(QRect(20, 20, 100, 30)));
  EXPECT_EQ(note->geometry(), r(QRect(5, 5, 60, 20)));
  // The splitter places its panes in its new size; the pane is not given the scaler's box.
  EXPECT_NE(pane->geometry(), pane_before);
  EXPECT_NE(pane->geometry(), ModelBox(*ControlNamed(*adopted, "pane")));
  EXPECT_EQ(pane->geometry().right(), split->width() - 1);
}

TEST_F(AdoptTest, AfterAResizeTheWidgetsShowTheModelAndTheModelIsTheSameDesignScaledAsHostData) {
  auto dialog = SampleDialog();
  // The host copy has no widgets to measure its texts on: both follow the width.
  dialog->setProperty(kFontRuleProperty, "width");
  auto adopted = adopt(dialog.get());
  ShowAndSettle(*dialog);
  ASSERT_EQ(adopted->status(), AdoptedForm::Status::Following);

  // The same design as host data, under another name, resized by the same ratios.
  const host::StoredDesign& s = FormOf(*adopted).design();
  host::FormDesign d;
  d.name = "HostCopy";
  d.client_width = s.client_width;
  d.client_height = s.client_height;
  d.font = s.font;
  for (size_t i = 0; i < s.controls.size(); ++i) d.controls.push_back(s.controls[i]);
  auto host_form = host::MakeRef<host::Form>(d);
  host_form->set_on_resize([](host::Form& f) { modMorvane::ResizeForm(f, -1); });
  ASSERT_TRUE(host_form->Show().ok());

  // The adopted window's ratios are those of its client area, which has no frame of the model's;
  // the host copy's, of its outer size (408 x 331 pixels at the design): it takes the same
  // ratios, at sizes where both sides of it come out in whole pixels.
  for (const QSize size : {QSize(600, 600), QSize(300, 300), QSize(500, 900)}) {
    SCOPED_TRACE(size.width());
    dialog->resize(size);
    Settle();
    EXPECT_EQ(FormOf(*adopted).client_width_px(), size.width());
    const double rx = static_cast<double>(size.width()) / 400;
    const double ry = static_cast<double>(size.height()) / 300;
    EXPECT_TRUE(host_form->UserResize(modMorvane::RecordedSizeOf(*host_form)->width * rx,
                                      modMorvane::RecordedSizeOf(*host_form)->height * ry));
    ExpectWidgetsShowModel(*adopted);
    for (int32_t i = 0; i < FormOf(*adopted).controls().count(); ++i) {
      const host::Control& a = *FormOf(*adopted).controls().at(i);
      const host::Control& h = *host_form->controls().at(i);
      if (a.kind() == host::ControlKind::kLine) {
        for (int p = 0; p < 4; ++p) {
          EXPECT_EQ(static_cast<const host::Line&>(a).point_px(p),
                    static_cast<const host::Line&>(h).point_px(p));
        }
      } else {
        EXPECT_EQ(ModelBox(a), ModelBox(h)) << a.name().view();
      }
      if (a.font()) {
        EXPECT_EQ(a.font()->size_points(), h.font()->size_points()) << a.name().view();
      }
    }
  }
}

TEST_F(AdoptTest, RestoreGivesBackEveryWidgetsGeometryAndTheFontItHadAtAdoption) {
  auto dialog = SampleDialog();
  QLineEdit* edit = dialog->findChild<QLineEdit*>("nameEdit");
  QFont half = edit->font();
  half.setPointSizeF(8.5);  // recorded as 8 whole points, drawn at 11 pixels
  edit->setFont(half);
  const auto designed = Geometries(*dialog);
  auto adopted = adopt(dialog.get());
  QPushButton restore;  // any signal may be connected to it
  QObject::connect(&restore, &QPushButton::clicked, adopted, &AdoptedForm::restoreOriginalSize);
  ShowAndSettle(*dialog);
  dialog->resize(700, 520);
  Settle();
  ASSERT_NE(Geometries(*dialog), designed);
  dialog->showMaximized();
  Settle();
  ASSERT_EQ(FormOf(*adopted).window_state(), host::kMaximized);

  restore.click();
  Settle();
  EXPECT_FALSE(dialog->isMaximized());
  EXPECT_EQ(dialog->size(), QSize(400, 300));
  auto now = Geometries(*dialog);
  // Pages are where their tabs put them, as before.
  for (const char* page : {"general", "advanced"}) now[page] = designed.at(page);
  EXPECT_EQ(now, designed);
  // The widget's own size, not the record's whole points; the model has what 11 pixels read.
  EXPECT_EQ(edit->font().pointSizeF(), 8.5);
  EXPECT_EQ(ControlNamed(*adopted, "nameEdit")->font()->size_points(), 8.25);
  ExpectWidgetsShowModel(*adopted);
}

TEST_F(AdoptTest, WidgetsPlacedByALayoutKeepItsGeometryWhileTheirFontsFollow) {
  auto dialog = SampleDialog();
  QGroupBox* box = dialog->findChild<QGroupBox*>("options");
  auto* layout = new QVBoxLayout(box);
  for (auto* radio : box->findChildren<QRadioButton*>()) layout->addWidget(radio);
  auto adopted = adopt(dialog.get());
  ShowAndSettle(*dialog);
  const double font_before = ControlNamed(*adopted, "fast")->font()->size_points();
  dialog->resize(800, 600);
  Settle();
  // The box holding the layout is scaled as a box; its layout places the buttons in it.
  EXPECT_EQ(box->geometry(), Ratios::Of({400, 300}, {800, 600})(QRect(10, 40, 180, 90)));
  for (const char* name : {"fast", "safe"}) {
    auto* radio = dialog->findChild<QRadioButton*>(name);
    const host::Control& c = *ControlNamed(*adopted, name);
    EXPECT_GT(c.font()->size_points(), font_before) << name;
    EXPECT_EQ(Points(radio->font()), c.font()->size_points()) << name;
    EXPECT_NE(radio->geometry(), ModelBox(c)) << name;
    EXPECT_EQ(radio->width(), box->contentsRect().width() - layout->contentsMargins().left() -
                                  layout->contentsMargins().right())
        << name;
  }
  ExpectWidgetsShowModel(*adopted, {"fast", "safe"});
}

TEST_F(AdoptTest, TagsFromDynamicPropertiesSelectExcludeAndFreezeFonts) {
  const struct {
    int resize_all;  // on the window; -2: no property
    const char* tag;
    bool moves;
    bool font_follows;
  } kCases[] = {
      {-2, "", true, true},
      {0, "", false, false},
      {0, "autoresize", true, true},
      {0, "AutoResize NoResize", false, false},
      {-1, "NoResize", true, true},  // with every control asked, NoResize excludes nothing
      {0, "AutoResize,NoFontResize", true, false},
      {1, "NoFontResize", true, false},
  };
  int n = 0;
  for (const auto& k : kCases) {
    SCOPED_TRACE(std::to_string(k.resize_all) + " " + k.tag);
    modMorvane::ResetRegistry();
    auto dialog = SampleDialog(("Tagged" + std::to_string(++n)).c_str());
    if (k.resize_all != -2) dialog->setProperty(kResizeAllProperty, k.resize_all);
    QPushButton* ok = dialog->findChild<QPushButton*>("ok");
    setTag(ok, k.tag);
    auto adopted = adopt(dialog.get());
    ShowAndSettle(*dialog);
    const QRect before = ok->geometry();
    const double points = Points(ok->font());
    dialog->resize(800, 600);
    Settle();
    EXPECT_EQ(ok->geometry() != before, k.moves);
    EXPECT_EQ(Points(ok->font()) != points, k.font_follows);
    EXPECT_EQ(ControlNamed(*adopted, "ok")->tag().view(), k.tag);
  }
}

TEST_F(AdoptTest, ATagSetAfterAdoptionCountsFromTheNextResize) {
  auto dialog = SampleDialog();
  setResizeAll(dialog.get(), 0);
  auto adopted = adopt(dialog.get());
  ShowAndSettle(*dialog);
  QPushButton* ok = dialog->findChild<QPushButton*>("ok");
  dialog->resize(800, 600);
  Settle();
  EXPECT_EQ(ok->geometry(), QRect(300, 262, 90, 30));
  setTag(ok, "AutoResize");
  setTag(dialog.get(), "NoFontResize");
  EXPECT_EQ(FormOf(*adopted).tag().view(), "NoFontResize");
  dialog->resize(400, 300);
  Settle();
  dialog->resize(800, 600);
  Settle();
  EXPECT_EQ(ok->geometry(), Ratios::Of({400, 300}, {800, 600})(QRect(300, 262, 90, 30)));
  setResizeAll(dialog.get(), -1);
  dialog->resize(400, 300);
  Settle();
  EXPECT_EQ(dialog->findChild<QWidget*>("nameEdit")->geometry(), QRect(100, 10, 200, 24));
}

// A window that keeps its design's aspect: the widgets on it at the smaller ratio, centred in its
// client area; those in a container where it puts them; the property read again by every pass.
TEST_F(AdoptTest, AWindowThatKeepsItsAspectIsCentredAndItsPropertyCountsFromTheNextPass) {
  auto dialog = SampleDialog();
  dialog->setProperty(kKeepAspectProperty, true);
  auto adopted = adopt(dialog.get());
  std::vector<std::pair<qreal, qreal>> scaled;
  QObject::connect(adopted, &AdoptedForm::scaled,
                   [&scaled](qreal x, qreal y) { scaled.emplace_back(x, y); });
  ShowAndSettle(*dialog);
  QWidget* edit = dialog->findChild<QWidget*>("nameEdit");
  QWidget* fast = dialog->findChild<QWidget*>("fast");  // in the group box
  const struct {
    QSize size;
    bool keep;  // the property before the resize
    QRect edit, fast;
  } kSteps[] = {
      // Twice as wide: 400 pixels to spare, half of them left of the layout.
      {{800, 300}, true, {300, 10, 200, 24}, {10, 20, 150, 20}},
      // Twice as tall: 150 down.
      {{400, 600}, true, {100, 160, 200, 24}, {10, 20, 150, 20}},
      // 1.5 x 2: the layout at 1.5 times, 75 pixels down.
      {{600, 600}, true, {150, 90, 300, 36}, {15, 30, 225, 30}},
      // The program changes its mind: each side its own ratio from the next pass.
      {{800, 300}, false, {200, 10, 400, 24}, {20, 20, 300, 20}},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.size.width() * 10000 + step.size.height());
    dialog->setProperty(kKeepAspectProperty, step.keep);
    dialog->resize(step.size);
    Settle();
    EXPECT_EQ(edit->geometry(), step.edit);
    EXPECT_EQ(fast->geometry(), step.fast);
  }
  ASSERT_FALSE(scaled.empty());
  EXPECT_EQ(scaled.front(), (std::pair<qreal, qreal>{1, 1}));
  dialog->setProperty(kKeepAspectProperty, true);
  dialog->resize(800, 300);
  Settle();
  adopted->restoreOriginalSize();
  Settle();
  EXPECT_EQ(edit->geometry(), QRect(100, 10, 200, 24));
  EXPECT_EQ(fast->geometry(), QRect(10, 20, 150, 20));
  // The option sets the property.
  auto other = SampleDialog("OtherDialog");
  adopt(other.get(), AdoptOptions().setKeepAspect(true));
  EXPECT_TRUE(other->property(kKeepAspectProperty).toBool());
  EXPECT_TRUE(FormOf(*other->findChild<AdoptedForm*>()).scaling().keep_aspect);
}

TEST_F(AdoptTest, WhatTheProgramDoesToAWidgetTheModelLearnsAndTheNextPassRulesAsForAHostForm) {
  for (const int resize_all : {-1, 0}) {
    SCOPED_TRACE(resize_all);
    modMorvane::ResetRegistry();
    auto dialog = SampleDialog(resize_all ? "Moved1" : "Moved0");
    setResizeAll(dialog.get(), resize_all);
    auto adopted = adopt(dialog.get());
    ShowAndSettle(*dialog);
    QPushButton* ok = dialog->findChild<QPushButton*>("ok");
    const host::Control& c = *ControlNamed(*adopted, "ok");
    ok->setGeometry(20, 200, 60, 20);
    EXPECT_EQ(ModelBox(c), QRect(20, 200, 60, 20));
    ok->hide();
    EXPECT_FALSE(c.visible());
    ok->show();
    EXPECT_TRUE(c.visible());
    QFont bigger = ok->font();
    bigger.setPointSize(14);
    bigger.setBold(true);
    ok->setFont(bigger);
    EXPECT_EQ(c.font()->pixel_height(), 19);  // 14 points are drawn at 19 pixels
    EXPECT_TRUE(c.font()->bold());
    dialog->resize(800, 600);
    Settle();
    if (resize_all) {
      // A selected control is placed from its record again, its font scaled from the record.
      EXPECT_EQ(ok->geometry(), Ratios::Of({400, 300}, {800, 600})(QRect(300, 262, 90, 30)));
      EXPECT_TRUE(ok->font().bold());
      EXPECT_NE(ok->font().pointSizeF(), 14);
    } else {
      // An unselected one keeps what the program gave it.
      EXPECT_EQ(ok->geometry(), QRect(20, 200, 60, 20));
      EXPECT_EQ(ok->font().pointSizeF(), 14);
    }
    ExpectWidgetsShowModel(*adopted);
  }
}

TEST_F(AdoptTest, AWidgetTheProgramDeletesLeavesItsControlInPlaceWithoutAView) {
  auto dialog = SampleDialog();
  auto adopted = adopt(dialog.get());
  ShowAndSettle(*dialog);
  const int32_t count = FormOf(*adopted).controls().count();
  host::ControlRef gone(ControlNamed(*adopted, "options"));  // with the two buttons inside
  const int32_t at = [&] {
    for (int32_t i = 0; i < count; ++i) {
      if (FormOf(*adopted).controls().at(i) == gone.get()) return i;
    }
    return -1;
  }();
  delete dialog->findChild<QGroupBox*>("options");
  EXPECT_EQ(FormOf(*adopted).controls().count(), count);
  EXPECT_EQ(FormOf(*adopted).controls().at(at), gone.get());
  for (const char* name : {"options", "fast", "safe"}) {
    EXPECT_TRUE(ControlNamed(*adopted, name)->view_gone()) << name;
    EXPECT_EQ(host::GetMember(ControlNamed(*adopted, name), host::Member::kLeft).error(),
              host::ErrNo::kObjectUnloaded);
  }
  dialog->resize(800, 600);
  Settle();
  adopted->restoreOriginalSize();
  Settle();
  dialog->resize(600, 450);
  Settle();
  EXPECT_EQ(dialog->findChild<QWidget*>("ok")->geometry(),
            Ratios::Of({400, 300}, {600, 450})(QRect(300, 262, 90, 30)));
  ExpectWidgetsShowModel(*adopted);
}

TEST_F(AdoptTest, AWidgetMovedIntoAnotherWindowLeavesItsFormAndJoinsTheOtherWhereItIsAdopted) {
  auto giver = SampleDialog("Giver");
  AdoptedForm* from = adopt(giver.get());
  ShowAndSettle(*giver);
  auto taker = SampleDialog("Taker");
  AdoptedForm* to = adopt(taker.get());
  ShowAndSettle(*taker);
  QWidget plain;  // not adopted
  plain.resize(400, 300);
  plain.show();
  const int32_t taken = FormOf(*to).controls().count();

  // A group box with its two buttons into the adopted window, a line edit into the plain one.
  QGroupBox* box = giver->findChild<QGroupBox*>("options");
  box->setParent(taker.get());
  box->setGeometry(200, 170, 180, 90);
  box->show();
  QLineEdit* edit = giver->findChild<QLineEdit*>("nameEdit");
  edit->setParent(&plain);
  edit->setGeometry(20, 200, 120, 24);
  edit->show();
  Settle();
  for (const char* name : {"options", "fast", "safe", "nameEdit"}) {
    EXPECT_TRUE(ControlNamed(*from, name)->view_gone()) << name;
  }
  ASSERT_EQ(FormOf(*to).controls().count(), taken + 3);
  EXPECT_EQ(FormOf(*to).controls().at(taken)->container(), nullptr);
  EXPECT_EQ(ModelBox(*FormOf(*to).controls().at(taken)), QRect(200, 170, 180, 90));

  // The first window's passes and restore leave them; in the other, added later, they keep their
  // boxes as any control added after the recording does.
  const QRect fast = box->findChild<QRadioButton*>("fast")->geometry();
  giver->resize(800, 600);
  Settle();
  from->restoreOriginalSize();
  Settle();
  EXPECT_EQ(box->geometry(), QRect(200, 170, 180, 90));
  EXPECT_EQ(edit->geometry(), QRect(20, 200, 120, 24));
  taker->resize(800, 600);
  Settle();
  EXPECT_EQ(box->geometry(), QRect(200, 170, 180, 90));
  EXPECT_EQ(box->findChild<QRadioButton*>("fast")->geometry(), fast);
  EXPECT_EQ(edit->geometry(), QRect(20, 200, 120, 24));
  ExpectWidgetsShowModel(*from);
  ExpectWidgetsShowModel(*to);

  // Moved within its own window into another holder: it joins again, as a control of that holder.
  QCheckBox* remember = taker->findChild<QCheckBox*>("remember");
  remember->setParent(box);
  remember->show();
  Settle();
  EXPECT_TRUE(ControlNamed(*to, "remember")->view_gone());
  ASSERT_EQ(FormOf(*to).controls().count(), taken + 4);
  EXPECT_EQ(FormOf(*to).controls().at(taken + 3)->container(), FormOf(*to).controls().at(taken));
}

TEST_F(AdoptTest, FontsArePinnedSoThatAContainersFontNeverReachesWhatItHolds) {
  auto dialog = SampleDialog();
  QRadioButton* fast = dialog->findChild<QRadioButton*>("fast");
  setTag(fast, "NoFontResize");
  QLabel* label = dialog->findChild<QLabel*>("nameLabel");
  QFont pixels = label->font();
  pixels.setPixelSize(12);
  label->setFont(pixels);
  // Twice the width, and twice the font.
  dialog->setProperty(kFontRuleProperty, "width");
  auto adopted = adopt(dialog.get());
  ShowAndSettle(*dialog);
  const QFont before = fast->font();
  dialog->resize(800, 600);
  Settle();
  EXPECT_GT(Points(dialog->findChild<QGroupBox*>("options")->font()), Points(before));
  EXPECT_EQ(fast->font(), before);
  // A font in pixels follows in pixels.
  EXPECT_EQ(label->font().pixelSize(), 24);
  EXPECT_EQ(ControlNamed(*adopted, "nameLabel")->font()->size_points(), 18);
}

TEST_F(AdoptTest, QtsPartsOfAWidgetDrawWithItsFontUnderAStyleSheetAsWithout) {
  // Qt passes a widget's font on to the parts it made inside it, but not when a style sheet is in
  // force above it: a table's headers, an editable combo box's line edit would keep the font
  // of the design.
  for (const char* sheet : {"", "QPushButton { padding: 2px }"}) {
    SCOPED_TRACE(sheet);
    auto dialog = SampleDialog(*sheet ? "WithSheet" : "WithoutSheet");
    dialog->setStyleSheet(sheet);
    auto* table = Make<QTableWidget>(dialog.get(), "table", {260, 10, 130, 80});
    table->setRowCount(2);
    table->setColumnCount(2);
    auto* combo = dialog->findChild<QComboBox*>("colour");
    combo->setEditable(true);
    auto* spin = dialog->findChild<QSpinBox*>("count");
    auto* tabs = dialog->findChild<QTabWidget*>("tabs");
    const struct {
      const char* what;
      QWidget* control;
      QWidget* part;
    } kParts[] = {
        {"horizontal header", table, table->horizontalHeader()},
        {"vertical header", table, table->verticalHeader()},
        {"viewport", table, table->viewport()},
        {"combo box's line edit", combo, combo->lineEdit()},
        {"spin box's line edit", spin, spin->findChild<QLineEdit*>()},
        {"tab bar", tabs, tabs->tabBar()},
    };
    const QFont design = table->font();
    ASSERT_NE(adopt(dialog.get()), nullptr);
    ShowAndSettle(*dialog);
    for (const QSize size : {QSize(800, 600), QSize(400, 300)}) {
      SCOPED_TRACE(size.width());
      dialog->resize(size);
      Settle();
      for (const auto& p : kParts) {
        ASSERT_NE(p.part, nullptr) << p.what;
        EXPECT_EQ(Pixels(p.part->font()), Pixels(p.control->font())) << p.what;
      }
    }
    EXPECT_EQ(Pixels(table->horizontalHeader()->font()), Pixels(design));
    // What the program sets on the widget reaches its parts too.
    QFont bold = table->font();
    bold.setBold(true);
    table->setFont(bold);
    Settle();
    EXPECT_TRUE(table->horizontalHeader()->font().bold());
    EXPECT_EQ(Pixels(combo->lineEdit()->font()), Pixels(combo->font()));
  }
}

// The icons beside texts keep their proportion to the texts, which grow with the window's font: a
// button box's standard icon as much as a program's own. At the design size they are untouched,
// and a restore gives back exactly the design's, or a size the program set since.
TEST_F(AdoptTest, IconsBesideTextsFollowTheWindowsFontAndComeBackOnRestore) {
  IconButtonsStyle style;
  auto dialog = std::make_unique<QDialog>();
  dialog->setObjectName("IconDialog");
  dialog->resize(400, 300);
  QPixmap pixmap(64, 64);
  pixmap.fill(Qt::darkCyan);
  const QIcon icon(pixmap);
  auto* browse = Make<QPushButton>(dialog.get(), "browse", {10, 10, 120, 30});
  browse->setText("Browse");
  browse->setIcon(icon);  // at the style's size
  auto* box = Make<QDialogButtonBox>(dialog.get(), "buttons", {200, 250, 190, 40});
  box->setStyle(&style);
  box->setStandardButtons(QDialogButtonBox::Close);
  QPushButton* close = box->button(QDialogButtonBox::Close);
  ASSERT_FALSE(close->icon().isNull());
  auto* tools = Make<QToolBar>(dialog.get(), "tools", {10, 50, 200, 30});
  tools->setIconSize({16, 16});
  auto* open = qobject_cast<QToolButton*>(tools->widgetForAction(tools->addAction(icon, "Open")));
  auto* tabs = Make<QTabBar>(dialog.get(), "pages", {10, 90, 200, 30});
  tabs->addTab(icon, "General");
  auto* combo = Make<QComboBox>(dialog.get(), "kind", {10, 130, 150, 26});
  combo->addItem(icon, "Secure shell");
  const struct {
    const char* what;
    std::function<QSize()> icon;
    QSize design;
  } kinds[] = {
      {"push button", [=] { return browse->iconSize(); }, browse->iconSize()},
      {"button box", [=] { return close->iconSize(); }, close->iconSize()},
      {"tool bar", [=] { return open->iconSize(); }, open->iconSize()},
      {"tab bar", [=] { return tabs->iconSize(); }, tabs->iconSize()},
      {"combo box", [=] { return combo->iconSize(); }, combo->iconSize()},
  };
  const double design_points = Points(browse->font());
  AdoptedForm* adopted = adopt(dialog.get());
  ShowAndSettle(*dialog);
  ASSERT_EQ(adopted->status(), AdoptedForm::Status::Following);
  for (const auto& k : kinds) EXPECT_EQ(k.icon(), k.design) << k.what << " at the design size";

  dialog->resize(800, 600);
  Settle();
  const double font = Points(browse->font()) / design_points;
  ASSERT_GT(font, 1.6);
  for (const auto& k : kinds) {
    EXPECT_NEAR(k.icon().width(), k.design.width() * font, 1) << k.what;
    EXPECT_EQ(k.icon().height(), k.icon().width()) << k.what;
  }

  // The program sets a size while the window is large: it is for the design.
  combo->setIconSize({20, 20});
  dialog->resize(810, 610);
  Settle();
  EXPECT_NEAR(combo->iconSize().width(), 20 * Points(combo->font()) / design_points, 1);

  adopted->restoreOriginalSize();
  Settle();
  for (const auto& k : kinds) {
    EXPECT_EQ(k.icon(), std::string_view(k.what) == "combo box" ? QSize(20, 20) : k.design)
        << k.what;
  }
}

TEST_F(AdoptTest, WhatElseFollowsAWidgetFollowsThroughAdoptAndComesBackExactlyOnRestore) {
  auto dialog = SampleDialog("FollowingDialog");
  // A sheet on the window with rules for its children, and one on a widget of its own.
  const QString window_sheet = "QPushButton { padding: 3px 6px; border: 2px solid gray; }";
  dialog->setStyleSheet(window_sheet);
  QLabel* label = dialog->findChild<QLabel*>("nameLabel");
  const QString label_sheet = "QLabel { padding-left: 4px; border-bottom: 1px solid blue; }";
  label->setStyleSheet(label_sheet);
  // A button with an icon.
  auto* tool = Make<QToolButton>(dialog.get(), "tool", {350, 10, 40, 24});
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::darkCyan);
  tool->setIcon(QIcon(pixmap));
  tool->setIconSize({16, 16});
  // A table with a header.
  auto* table = Make<QTableWidget>(dialog.get(), "table", {260, 170, 130, 70});
  table->setRowCount(3);
  table->setColumnCount(2);
  table->horizontalHeader()->resizeSection(0, 50);
  QHeaderView* header = table->horizontalHeader();
  // A panel whose layout places two buttons, with margins and spacing.
  auto* panel = Make<QWidget>(dialog.get(), "panel", {100, 262, 190, 34});
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(9, 4, 9, 4);
  row->setSpacing(6);
  row->addWidget(new QPushButton("Apply", panel));
  row->addWidget(new QPushButton("Cancel", panel));
  // A minimum size, as Designer writes it: set on the widget, within its box.
  auto* edit = dialog->findChild<QLineEdit*>("nameEdit");
  edit->setMinimumSize(180, 24);
  dialog->findChild<QWidget*>("gauge")->hide();  // out of the table's way

  const int section = header->sectionSize(0);
  const int default_section = header->defaultSectionSize();
  auto adopted = adopt(dialog.get());
  ShowAndSettle(*dialog);
  ASSERT_EQ(adopted->status(), AdoptedForm::Status::Following);
  ASSERT_EQ(label->styleSheet(), label_sheet);

  // Twice the design: each follows its widget's box, or the form's for the window's sheet.
  dialog->resize(800, 600);
  Settle();
  const Ratios twice = Ratios::Of({400, 300}, {800, 600});
  EXPECT_EQ(dialog->styleSheet(), "QPushButton { padding: 6px 12px; border: 4px solid gray; }");
  EXPECT_EQ(label->styleSheet(), "QLabel { padding-left: 8px; border-bottom: 2px solid blue; }");
  EXPECT_NEAR(tool->iconSize().width(), 16 * std::min(twice.x, twice.y), 1);
  EXPECT_EQ(tool->iconSize().height(), tool->iconSize().width());
  EXPECT_NEAR(header->sectionSize(0), section * twice.x, 1);
  EXPECT_NEAR(header->defaultSectionSize(), default_section * twice.x, 1);
  EXPECT_NEAR(row->contentsMargins().left(), 9 * twice.x, 1);
  EXPECT_NEAR(row->contentsMargins().top(), 4 * twice.y, 1);
  EXPECT_NEAR(row->spacing(), 6 * twice.x, 1);
  EXPECT_NEAR(edit->minimumWidth(), 180 * twice.x, 1);
  ExpectWidgetsShowModel(*adopted);

  // Below the design, the minimum size lets the box the scaler gives be taken.
  dialog->resize(200, 150);
  Settle();
  EXPECT_LT(edit->minimumWidth(), 180);
  EXPECT_EQ(edit->geometry(), ModelBox(*ControlNamed(*adopted, "nameEdit")));

  adopted->restoreOriginalSize();
  Settle();
  EXPECT_EQ(dialog->size(), QSize(400, 300));
  EXPECT_EQ(dialog->styleSheet(), window_sheet);
  EXPECT_EQ(label->styleSheet(), label_sheet);
  EXPECT_EQ(tool->iconSize(), QSize(16, 16));
  EXPECT_EQ(header->sectionSize(0), section);
  EXPECT_EQ(header->defaultSectionSize(), default_section);
  EXPECT_EQ(row->contentsMargins(), QMargins(9, 4, 9, 4));
  EXPECT_EQ(row->spacing(), 6);
  EXPECT_EQ(edit->minimumSize(), QSize(180, 24));
  EXPECT_EQ(edit->geometry(), QRect(100, 10, 200, 24));
  ExpectWidgetsShowModel(*adopted);
}

TEST_F(AdoptTest, AWidgetAdoptedLaterTakesTheNextPositionAndKeepsItsGeometry) {
  auto dialog = SampleDialog();
  auto adopted = adopt(dialog.get());
  ShowAndSettle(*dialog);
  const int32_t count = FormOf(*adopted).controls().count();
  auto* help = Make<QPushButton>(dialog.get(), "help", {10, 262, 90, 30});
  help->show();
  EXPECT_TRUE(adopted->adoptWidget(help));
  EXPECT_FALSE(adopted->adoptWidget(help));  // once
  ASSERT_EQ(FormOf(*adopted).controls().count(), count + 1);
  EXPECT_EQ(FormOf(*adopted).controls().at(count)->name().view(), "help");
  dialog->resize(800, 600);
  Settle();
  EXPECT_EQ(help->geometry(), QRect(10, 262, 90, 30));
  // A widget elsewhere is no part of this form.
  QWidget other;
  QPushButton stray(&other);
  EXPECT_FALSE(adopted->adoptWidget(&stray));
}

TEST_F(AdoptTest, APageAddedLaterToTabsIsAdoptedAsAPageOfThem) {
  auto dialog = SampleDialog();
  auto adopted = adopt(dialog.get());
  ShowAndSettle(*dialog);
  auto* page = new QWidget;
  page->setObjectName("extra");
  Make<QLineEdit>(page, "extraEdit", {10, 10, 100, 24});
  dialog->findChild<QTabWidget*>("tabs")->addTab(page, "Extra");
  ASSERT_TRUE(adopted->adoptWidget(page));
  const host::Control* extra = ControlNamed(*adopted, "extra");
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(extra->TypeName(), "Page");
  ASSERT_NE(extra->container(), nullptr);
  EXPECT_EQ(extra->container()->name().view(), "tabs");
  const host::Control* edit = ControlNamed(*adopted, "extraEdit");
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->container(), extra);
  EXPECT_FALSE(adopted->adoptWidget(page));  // once
}

TEST_F(AdoptTest, ReleasingTheFormGivesTheWidgetsBackAsTheyStand) {
  auto dialog = SampleDialog();
  auto adopted = adopt(dialog.get());
  ShowAndSettle(*dialog);
  dialog->resize(800, 600);
  Settle();
  const auto scaled = Geometries(*dialog);
  const host::FormRef form(&FormOf(*adopted));
  delete adopted;
  EXPECT_FALSE(form->loaded());
  EXPECT_EQ(host::Forms().count(), 0);
  EXPECT_EQ(Geometries(*dialog), scaled);
  dialog->resize(400, 300);
  Settle();
  EXPECT_EQ(Geometries(*dialog), scaled);
  // It may be adopted again, as it stands now.
  EXPECT_NE(adopt(dialog.get()), nullptr);
}

TEST_F(AdoptTest, TheAdoptedFormIsAChildOfItsWindowAndGoesWithIt) {
  auto dialog = SampleDialog();
  const QPointer<AdoptedForm> adopted = adopt(dialog.get());
  ASSERT_NE(adopted, nullptr);
  EXPECT_EQ(adopted->parent(), dialog.get());
  EXPECT_EQ(dialog->findChild<AdoptedForm*>(), adopted);
  ShowAndSettle(*dialog);
  const host::FormRef form(&FormOf(*adopted));
  const host::ControlRef ok(ControlNamed(*adopted, "ok"));
  dialog.reset();
  EXPECT_TRUE(adopted.isNull());
  EXPECT_FALSE(form->loaded());
  EXPECT_TRUE(ok->view_gone());
  EXPECT_EQ(host::Forms().count(), 0);
  Settle();
}

TEST_F(AdoptTest, ANewWindowWhereAnAdoptedOneWasIsAdoptedAfresh) {
  // A window deleted and a new one made at the same address, as an allocator often gives it.
  alignas(QDialog) unsigned char storage[sizeof(QDialog)];
  auto* first = new (storage) QDialog;
  ASSERT_NE(adopt(first), nullptr);
  first->~QDialog();
  auto* second = new (storage) QDialog;
  ASSERT_NE(adopt(second), nullptr);
  EXPECT_EQ(adopt(second), nullptr);  // adopted already
  second->~QDialog();
}

TEST_F(AdoptTest, OnlyAWindowNotYetAdoptedIsAdopted) {
  auto dialog = SampleDialog();
  EXPECT_EQ(adopt(dialog->findChild<QWidget*>("ok")), nullptr);
  EXPECT_EQ(adopt(nullptr), nullptr);
  auto adopted = adopt(dialog.get());
  ASSERT_NE(adopted, nullptr);
  EXPECT_EQ(adopt(dialog.get()), nullptr);
}

}  // namespace
}  // namespace morvane::qt::testing
