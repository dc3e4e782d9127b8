// What follows an adopted widget besides its geometry and font, on real widgets: each follower
// records the widget as it is, is given ratios as the scaler's passes give them, and puts the
// record times the ratios on the widget, exactly back to the record at ratios of 1.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "morvane/qt/adopt/follower.h"
#include "morvane/qt/adopt/follower_kinds.h"
#include "tests/qt/icon_buttons_style.h"

namespace morvane::qt {
namespace {

using Followers = std::vector<std::unique_ptr<Follower>>;

QIcon SomeIcon() {
  QPixmap p(32, 32);
  p.fill(Qt::darkCyan);
  return QIcon(p);
}

// What the adopted view does in one pass: the followers before the geometry, the geometry, the
// followers after it.
void Pass(const Followers& followers, QWidget& w, const FollowRatios& r, QRect geometry) {
  for (const auto& f : followers) f->BeforeGeometry(w, r);
  w.setGeometry(geometry);
  for (const auto& f : followers) f->AfterGeometry(w, r);
}
void Pass(const Followers& followers, QWidget& w, const FollowRatios& r) {
  Pass(followers, w, r, w.geometry());
}

// A window to put the widgets under test in, so that none of them is a window itself.
class FollowersTest : public ::testing::Test {
 protected:
  QWidget window_;
};

TEST_F(FollowersTest, AWidgetGetsTheFollowersOfWhatItHasAndNoOthers) {
  const struct {
    const char* what;
    std::function<QWidget*(QWidget*)> make;
    size_t followers;
  } cases[] = {
      {"plain widget", [](QWidget* p) { return new QWidget(p); }, 0},
      {"label", [](QWidget* p) { return new QLabel("Name", p); }, 0},
      {"line edit", [](QWidget* p) { return new QLineEdit(p); }, 0},
      {"button without an icon", [](QWidget* p) { return new QPushButton("OK", p); }, 0},
      {"sheet without lengths",
       [](QWidget* p) {
         auto* w = new QLabel(p);
         w->setStyleSheet("color: red; padding: 1em");
         return w;
       },
       0},
      {"button with an icon", [](QWidget* p) { return new QPushButton(SomeIcon(), "OK", p); }, 1},
      {"minimum size",
       [](QWidget* p) {
         auto* w = new QLineEdit(p);
         w->setMinimumWidth(40);
         return w;
       },
       1},
      {"sheet with a length",
       [](QWidget* p) {
         auto* w = new QLabel(p);
         w->setStyleSheet("padding: 2px");
         return w;
       },
       1},
      {"layout",
       [](QWidget* p) {
         auto* w = new QWidget(p);
         new QVBoxLayout(w);
         return w;
       },
       1},
      {"table: icons, headers, scroll bars", [](QWidget* p) { return new QTableWidget(3, 3, p); },
       3},
      {"tree: icons, header, indentation, scroll bars",
       [](QWidget* p) { return new QTreeWidget(p); }, 4},
      {"list: icons, scroll bars", [](QWidget* p) { return new QListWidget(p); }, 2},
      {"check box: indicator", [](QWidget* p) { return new QCheckBox("Keep", p); }, 1},
      {"button box: its layout, its buttons' icons",
       [](QWidget* p) { return new QDialogButtonBox(p); }, 2},
      {"button with an icon under a sheet that sizes icons",
       [](QWidget* p) {
         auto* holder = new QWidget(p);
         holder->setStyleSheet("QPushButton { qproperty-iconSize: 24px 24px }");
         return new QPushButton(SomeIcon(), "OK", holder);
       },
       0},
      {"tool button of a tool bar",
       [](QWidget* p) {
         auto* bar = new QToolBar(p);
         auto* button = new QToolButton(bar);
         button->setIcon(SomeIcon());
         return button;
       },
       0},
  };
  for (const auto& c : cases) {
    QWidget* w = c.make(&window_);
    EXPECT_EQ(MakeFollowers(*w).size(), c.followers) << c.what;
  }
  // The window's own size limits are the window system's.
  window_.setMinimumSize(200, 100);
  EXPECT_EQ(MakeFollowers(window_).size(), 0u);
}

TEST_F(FollowersTest, MinimumAndMaximumSizesFollowTheBoxSoAGeometryBelowTheDesignIsTaken) {
  auto* w = new QLineEdit(&window_);
  w->setGeometry(10, 10, 150, 40);
  w->setMinimumSize(100, 30);  // as Designer sets them
  w->setMaximumSize(200, 60);
  const Followers followers = MakeFollowers(*w);
  // Without the follower Qt clamps the box to the design's minimum and widgets overlap.
  const QRect half(5, 5, 75, 20);

  const struct {
    FollowRatios r;
    QSize min, max;
  } cases[] = {
      {{0.5, 0.5, 0.5}, {50, 15}, {100, 30}},
      {{2, 3, 2}, {200, 90}, {400, 180}},
      // A minimum rounds down and a maximum up, so the box that was scaled to nearest fits.
      {{0.333, 0.7, 0.333}, {33, 21}, {67, 42}},
      {{0.001, 0.001, 0.001}, {0, 0}, {1, 1}},
      {{1, 1, 1}, {100, 30}, {200, 60}},
  };
  for (const auto& c : cases) {
    const QRect box(10, 10, qRound(150 * c.r.x), qRound(40 * c.r.y));
    Pass(followers, *w, c.r, box);
    EXPECT_EQ(w->minimumSize(), c.min) << c.r.x;
    EXPECT_EQ(w->maximumSize(), c.max) << c.r.x;
    EXPECT_EQ(w->geometry(), box) << c.r.x;
  }
  Pass(followers, *w, {0.5, 0.5, 0.5}, half);
  EXPECT_EQ(w->geometry(), half);

  // A side left at Qt's default stays so, and a fixed size moves as one.
  auto* fixed = new QPushButton("OK", &window_);
  fixed->setFixedWidth(80);
  const Followers fixed_followers = MakeFollowers(*fixed);
  Pass(fixed_followers, *fixed, {1.5, 2, 1.5}, QRect(0, 0, 120, 60));
  EXPECT_EQ(fixed->minimumSize(), QSize(120, 0));
  EXPECT_EQ(fixed->maximumSize(), QSize(120, QWIDGETSIZE_MAX));
  EXPECT_EQ(fixed->size(), QSize(120, 60));
}

// Icons beside a text keep their proportion to it, so they follow the font; an item view's icons
// fit its box both ways. A size the style gives, where the program set none, scales as a size
// the program set.
TEST_F(FollowersTest, IconsBesideTextFollowTheFontAndItemViewsTheirBox) {
  auto* button = new QPushButton(SomeIcon(), "OK", &window_);  // the style's size
  IconButtonsStyle style;
  auto* box = new QDialogButtonBox(&window_);
  box->setStyle(&style);
  box->setStandardButtons(QDialogButtonBox::Close);
  QPushButton* close = box->button(QDialogButtonBox::Close);
  ASSERT_FALSE(close->icon().isNull());
  auto* tabs = new QTabWidget(&window_);
  tabs->addTab(new QWidget, SomeIcon(), "Page");
  tabs->setIconSize(QSize(16, 16));
  auto* bar = new QTabBar(&window_);
  bar->addTab(SomeIcon(), "Tab");
  auto* combo = new QComboBox(&window_);  // the style's size
  combo->addItem(SomeIcon(), "Item");
  QMainWindow main;
  QToolBar* tools = main.addToolBar("Tools");  // the main window's size
  QAction* action = tools->addAction(SomeIcon(), "Act");
  auto* tool_button = qobject_cast<QToolButton*>(tools->widgetForAction(action));
  ASSERT_NE(tool_button, nullptr);
  auto* list = new QListWidget(&window_);
  list->setIconSize(QSize(24, 20));
  // A view without an icon size of its own draws at its style's, and gets that back at 1.
  auto* icons = new QListWidget(&window_);
  icons->setViewMode(QListView::IconMode);
  ASSERT_FALSE(icons->iconSize().isValid());
  const int style_icon = icons->style()->pixelMetric(QStyle::PM_IconViewIconSize);

  const struct {
    QWidget* w;
    std::function<QSize()> icon;
    bool by_font;
  } widgets[] = {
      {button, [=] { return button->iconSize(); }, true},
      {box, [=] { return close->iconSize(); }, true},
      {tabs, [=] { return tabs->tabBar()->iconSize(); }, true},
      {bar, [=] { return bar->iconSize(); }, true},
      {combo, [=] { return combo->iconSize(); }, true},
      {tools, [=] { return tool_button->iconSize(); }, true},
      {list, [=] { return list->iconSize(); }, false},
      {icons, [=] { return icons->iconSize().isValid() ? icons->iconSize() : QSize(-5, -5); },
       false},
  };
  const FollowRatios cases[] = {{3, 2.5, 2}, {2, 3, 1}, {0.5, 0.75, 0.6}, {1, 1, 1}};
  for (const auto& w : widgets) {
    const char* what = w.w->metaObject()->className();
    const QSize recorded = w.w == icons ? QSize(style_icon, style_icon) : w.icon();
    ASSERT_GT(recorded.width(), 0) << what;
    // The icon size's follower alone: a list and a combo box have their style's too.
    Followers followers;
    followers.push_back(MakeIconSizeFollower(*w.w));
    ASSERT_TRUE(followers.back()) << what;
    for (const FollowRatios& r : cases) {
      Pass(followers, *w.w, r);
      const double f = w.by_font ? r.font : std::min(r.x, r.y);
      const QSize want = f == 1 && w.w == icons ? QSize(-5, -5) : recorded * f;
      EXPECT_EQ(w.icon(), want) << what << " at " << r.x << ", " << r.y << ", " << r.font;
    }
  }
  // Back at 1, the tool bar has no size of its own again: it follows its main window.
  main.setIconSize(QSize(40, 40));
  EXPECT_EQ(tool_button->iconSize(), QSize(40, 40));
}

// A size the program sets later is written for the design, as the first was: the record from the
// next pass on. A button box's buttons made again later are followed too.
TEST_F(FollowersTest, AnIconSizeSetLaterIsTheNewRecord) {
  auto* button = new QPushButton(SomeIcon(), "OK", &window_);
  button->setIconSize(QSize(16, 16));
  const Followers followers = MakeFollowers(*button);
  Pass(followers, *button, {2, 2, 2});
  EXPECT_EQ(button->iconSize(), QSize(32, 32));
  button->setIconSize(QSize(20, 20));
  Pass(followers, *button, {2, 2, 2});
  EXPECT_EQ(button->iconSize(), QSize(40, 40));
  Pass(followers, *button, {1, 1, 1});
  EXPECT_EQ(button->iconSize(), QSize(20, 20));

  IconButtonsStyle style;
  auto* box = new QDialogButtonBox(&window_);
  box->setStyle(&style);
  box->setStandardButtons(QDialogButtonBox::Close);
  const int side = box->button(QDialogButtonBox::Close)->iconSize().width();
  const Followers box_followers = MakeFollowers(*box);
  Pass(box_followers, *box, {2, 2, 2});
  box->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  Pass(box_followers, *box, {2.5, 2.5, 2.5});
  for (QAbstractButton* b : box->buttons()) EXPECT_EQ(b->iconSize().width(), qRound(side * 2.5));
  Pass(box_followers, *box, {1, 1, 1});
  for (QAbstractButton* b : box->buttons()) EXPECT_EQ(b->iconSize().width(), side);
}

TEST_F(FollowersTest, AStyleSheetIsScaledFromItsRecordAndGivenBackAsItWas) {
  const QString sheet =
      "QPushButton { min-width: 60px; padding: 2px 6px; border: 1px solid gray; "
      "font-size: 10px }";
  auto* button = new QPushButton("OK", &window_);
  button->setStyleSheet(sheet);
  button->ensurePolished();
  button->setGeometry(0, 0, 100, 30);
  const Followers followers = MakeFollowers(*button);

  // The sheet's minimum width would keep the button wider than its scaled box.
  Pass(followers, *button, {0.5, 0.5, 0.5}, QRect(0, 0, 50, 15));
  EXPECT_EQ(button->styleSheet(),
            "QPushButton { min-width: 30px; padding: 1px 3px; border: 1px solid gray; "
            "font-size: 5px }");
  EXPECT_EQ(button->geometry(), QRect(0, 0, 50, 15));
  EXPECT_EQ(button->font().pixelSize(), 5);

  Pass(followers, *button, {2, 2, 2}, QRect(0, 0, 200, 60));
  EXPECT_EQ(button->font().pixelSize(), 20);
  Pass(followers, *button, {1, 1, 1}, QRect(0, 0, 100, 30));
  EXPECT_EQ(button->styleSheet(), sheet);

  // Ratios that change nothing in the sheet do not put it again: that would polish the widget
  // and all its children again.
  struct StyleChanges : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      n += e->type() == QEvent::StyleChange;
      return false;
    }
  } changes;
  button->installEventFilter(&changes);
  Pass(followers, *button, {1, 1, 1});
  EXPECT_EQ(changes.n, 0);
  Pass(followers, *button, {1.5, 1.5, 1.5});
  const int once = changes.n;
  EXPECT_GT(once, 0);
  Pass(followers, *button, {1.5, 1.5, 1.5});
  // nor does a change of the one ratio that no length of this sheet follows
  button->setStyleSheet("QPushButton { padding-left: 2px }");
  Pass(followers, *button, {2, 2, 2});
  const int left = changes.n;
  Pass(followers, *button, {2, 5, 9});
  EXPECT_EQ(changes.n, left);
  EXPECT_EQ(button->styleSheet(), "QPushButton { padding-left: 4px }");
  button->removeEventFilter(&changes);

  // A program's own sheet is its design from the next change of ratios on.
  button->setStyleSheet("border: 2px solid red");
  Pass(followers, *button, {2, 2, 2});
  EXPECT_EQ(button->styleSheet(), "border: 4px solid red");
  Pass(followers, *button, {1, 1, 1});
  EXPECT_EQ(button->styleSheet(), "border: 2px solid red");
}

TEST_F(FollowersTest, HeaderSectionsFollowTheirDirectionAndKeepAUsersChange) {
  auto* table = new QTableWidget(4, 3, &window_);
  table->setGeometry(0, 0, 400, 200);
  QHeaderView* across = table->horizontalHeader();
  QHeaderView* down = table->verticalHeader();
  across->setMinimumSectionSize(20);
  across->setDefaultSectionSize(100);
  across->resizeSection(0, 50);
  across->resizeSection(1, 80);
  down->setMinimumSectionSize(10);
  down->setDefaultSectionSize(30);
  down->resizeSection(1, 40);
  const Followers followers = MakeFollowers(*table);
  const auto columns = [&] {
    return std::vector<int>{across->sectionSize(0), across->sectionSize(1), across->sectionSize(2)};
  };
  const auto rows = [&] {
    return std::vector<int>{down->sectionSize(0), down->sectionSize(1), down->sectionSize(2),
                            down->sectionSize(3)};
  };

  const struct {
    FollowRatios r;
    std::vector<int> columns, rows;
  } cases[] = {
      {{2, 0.5, 2}, {100, 160, 200}, {15, 20, 15, 15}},
      {{0.5, 1.5, 0.5}, {25, 40, 50}, {45, 60, 45, 45}},
      {{1, 1, 1}, {50, 80, 100}, {30, 40, 30, 30}},
  };
  for (const auto& c : cases) {
    Pass(followers, *table, c.r);
    EXPECT_EQ(columns(), c.columns) << c.r.x;
    EXPECT_EQ(rows(), c.rows) << c.r.x;
  }
  // The minimum lets the sections shrink with the table.
  Pass(followers, *table, {0.25, 0.25, 0.25});
  EXPECT_EQ(columns(), (std::vector<int>{13, 20, 25}));
  EXPECT_EQ(across->minimumSectionSize(), 5);

  // A column the user drags at twice the design keeps its share; so does a row.
  Pass(followers, *table, {2, 2, 2});
  across->resizeSection(2, 150);
  down->resizeSection(0, 100);
  Pass(followers, *table, {1, 1, 1});
  EXPECT_EQ(columns(), (std::vector<int>{50, 80, 75}));
  EXPECT_EQ(rows(), (std::vector<int>{50, 40, 30, 30}));

  // A section that the header sizes itself is left to it.
  auto* tree = new QTreeWidget(&window_);
  tree->setColumnCount(3);
  tree->header()->setStretchLastSection(true);
  tree->header()->resizeSection(0, 60);
  tree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  tree->setGeometry(0, 0, 300, 200);
  const Followers tree_followers = MakeFollowers(*tree);
  const int contents = tree->header()->sectionSize(1);
  const int length = tree->header()->length();
  Pass(tree_followers, *tree, {2, 1, 2});
  EXPECT_EQ(tree->header()->sectionSize(0), 120);
  EXPECT_EQ(tree->header()->sectionSize(1), contents);
  EXPECT_EQ(tree->header()->length(), length) << "the last section fills the view";
}

TEST_F(FollowersTest, LayoutMarginsSpacingAndFixedSpacersFollowTheBox) {
  auto* holder = new QWidget(&window_);
  auto* grid = new QGridLayout(holder);
  grid->setContentsMargins(9, 8, 7, 6);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(4);
  grid->addWidget(new QLabel("Name"), 0, 0);
  auto* row = new QHBoxLayout;  // spacing from the style
  row->addWidget(new QLineEdit);
  row->addSpacing(10);
  row->addWidget(new QPushButton("..."));
  grid->addLayout(row, 0, 1);
  auto* column = new QVBoxLayout;
  column->setSpacing(5);
  grid->addLayout(column, 1, 1);
  auto* form = new QFormLayout;
  form->setHorizontalSpacing(3);
  form->setVerticalSpacing(2);
  form->addRow("A", new QLineEdit);
  grid->addLayout(form, 2, 1);
  // The row inherits no spacing from a grid whose two spacings differ: its gap is the style's.
  ASSERT_EQ(row->spacing(), -1);
  const int style_spacing = holder->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
  const Followers followers = MakeFollowers(*holder);
  ASSERT_EQ(followers.size(), 1u);
  auto* spacer = row->itemAt(1)->spacerItem();
  ASSERT_NE(spacer, nullptr);

  const auto look = [&] {
    return std::vector<int>{grid->contentsMargins().left(),
                            grid->contentsMargins().top(),
                            grid->contentsMargins().right(),
                            grid->contentsMargins().bottom(),
                            grid->horizontalSpacing(),
                            grid->verticalSpacing(),
                            row->spacing(),
                            spacer->sizeHint().width(),
                            column->spacing(),
                            form->horizontalSpacing(),
                            form->verticalSpacing()};
  };
  Pass(followers, *holder, {2, 3, 2});
  EXPECT_EQ(look(), (std::vector<int>{18, 24, 14, 18, 12, 12, 2 * style_spacing, 20, 15, 6, 6}));
  Pass(followers, *holder, {1, 1, 1});
  EXPECT_EQ(look(), (std::vector<int>{9, 8, 7, 6, 6, 4, style_spacing, 10, 5, 3, 2}));
}

TEST_F(FollowersTest, ATreesIndentationAndAListsGridFollowTheBox) {
  auto* tree = new QTreeWidget(&window_);
  tree->setIndentation(20);
  auto* list = new QListWidget(&window_);
  list->setViewMode(QListView::IconMode);
  list->setGridSize(QSize(64, 48));
  list->setSpacing(4);
  const Followers tree_followers = MakeFollowers(*tree);
  const Followers list_followers = MakeFollowers(*list);

  Pass(tree_followers, *tree, {1.5, 3, 1.5});
  Pass(list_followers, *list, {1.5, 3, 1.5});
  EXPECT_EQ(tree->indentation(), 30);
  EXPECT_EQ(list->gridSize(), QSize(96, 72));
  EXPECT_EQ(list->spacing(), 6);
  Pass(tree_followers, *tree, {1, 1, 1});
  Pass(list_followers, *list, {1, 1, 1});
  EXPECT_EQ(tree->indentation(), 20);
  EXPECT_EQ(list->gridSize(), QSize(64, 48));
  EXPECT_EQ(list->spacing(), 4);
}

// Indicators and scroll bars follow the widget's font through a proxy of the style it uses; frame
// widths stay, and a widget with a style of its own keeps it; a style sheet of colours alone
// leaves the indicator to the style under it (adopt_sheets_test.cpp has the sheets that size it).
TEST_F(FollowersTest, IndicatorsAndScrollBarsFollowTheFontThroughTheStyleTheyUse) {
  auto* check = new QCheckBox("Keep", &window_);
  auto* list = new QListWidget(&window_);
  auto* own = new QCheckBox("Own", &window_);
  QStyle* fusion = QStyleFactory::create("Fusion");
  fusion->setParent(own);  // a widget does not own the style it is given
  own->setStyle(fusion);
  auto* sheeted = new QCheckBox("Sheet", &window_);
  sheeted->setStyleSheet("color: red");
  sheeted->ensurePolished();
  const QStyle* app = QApplication::style();
  const int indicator = app->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, check);
  const int bar = app->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list->verticalScrollBar());
  const int frame = app->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, check);
  const Followers followers = MakeFollowers(*check);
  const Followers bars = MakeFollowers(*list);
  EXPECT_TRUE(MakeFollowers(*own).empty());
  EXPECT_FALSE(MakeFollowers(*sheeted).empty());
  const QSize hint = check->sizeHint();

  Pass(followers, *check, {2, 2, 2});
  Pass(bars, *list, {2, 2, 2});
  EXPECT_EQ(check->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, check), 2 * indicator);
  EXPECT_EQ(check->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, check), frame);
  EXPECT_GT(check->sizeHint().width(), hint.width());
  QScrollBar* v = list->verticalScrollBar();
  EXPECT_EQ(v->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, v), 2 * bar);
  // Only the adopted widgets: the application's style is as it was.
  EXPECT_EQ(app->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, check), indicator);
  Pass(followers, *check, {1, 1, 1});
  EXPECT_EQ(check->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, check), indicator);
  EXPECT_EQ(check->sizeHint(), hint);
}

// A label's rich text sizes its own spans, which the label's font does not reach: they follow
// its font from the program's text, and a text the program sets later is the record from then on.
TEST_F(FollowersTest, TheFontSizesOfALabelsRichTextFollowItsFont) {
  const QString text =
      R"(<span style="font-size:11pt">Big</span> <span style='font-size: 14px'>px</span>)";
  auto* label = new QLabel(text, &window_);
  auto* plain = new QLabel("font-size:11pt, as plain text", &window_);
  plain->setTextFormat(Qt::PlainText);
  EXPECT_TRUE(MakeFollowers(*plain).empty());
  const Followers followers = MakeFollowers(*label);
  ASSERT_EQ(followers.size(), 1u);

  Pass(followers, *label, {2, 1, 2});
  EXPECT_EQ(label->text(),
            R"(<span style="font-size:22pt">Big</span> <span style='font-size: 28px'>px</span>)");
  Pass(followers, *label, {0.55, 1, 0.55});
  EXPECT_EQ(label->text(),
            R"(<span style="font-size:6.05pt">Big</span> <span style='font-size: 8px'>px</span>)");
  Pass(followers, *label, {1, 1, 1});
  EXPECT_EQ(label->text(), text);

  label->setText("<b style=\"font-size:9pt\">new</b>");
  Pass(followers, *label, {2, 2, 2});
  EXPECT_EQ(label->text(), "<b style=\"font-size:18pt\">new</b>");
}

}  // namespace
}  // namespace morvane::qt
