// The arrows of an adopted window's spin and combo boxes and scroll bars: their buttons grow with
// the widget's font, in the style the widget uses, and the style's own arrow is drawn in them
// larger.
#include <QApplication>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QImage>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>

#include "morvane/qt/adopt/adopted_style.h"
#include "tests/qt/adopt_fixture.h"

namespace morvane::qt::testing {
namespace {

// A widget's initStyleOption is protected: reached through a pointer to the member.
template <class Widget, class Option>
Option OptionOf(const Widget& w) {
  struct Access : Widget {
    static void Init(const Widget& w, Option& o) { (w.*(&Access::initStyleOption))(&o); }
  };
  Option o;
  Access::Init(w, o);
  return o;
}

// The rectangle of a spin or combo box's arrow, and of the field beside it, as its style
// measures them, or as the application's style does.
struct ArrowRects {
  QRect arrow, field;
};
ArrowRects RectsOf(const QWidget& w, const QStyle& style) {
  if (const auto* c = qobject_cast<const QComboBox*>(&w)) {
    const auto o = OptionOf<QComboBox, QStyleOptionComboBox>(*c);
    return {style.subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxArrow, &w),
            style.subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, &w)};
  }
  const auto& s = static_cast<const QAbstractSpinBox&>(w);
  const auto o = OptionOf<QAbstractSpinBox, QStyleOptionSpinBox>(s);
  return {style.subControlRect(QStyle::CC_SpinBox, &o, QStyle::SC_SpinBoxUp, &w),
          style.subControlRect(QStyle::CC_SpinBox, &o, QStyle::SC_SpinBoxEditField, &w)};
}
ArrowRects RectsOf(const QWidget& w) {
  return RectsOf(w, *w.style());
}

// The width the style gives the box around contents 50 pixels wide.
int ContentsWidth(const QWidget& w, const QStyle& style) {
  if (const auto* c = qobject_cast<const QComboBox*>(&w)) {
    const auto o = OptionOf<QComboBox, QStyleOptionComboBox>(*c);
    return style.sizeFromContents(QStyle::CT_ComboBox, &o, QSize(50, 20), &w).width();
  }
  const auto o =
      OptionOf<QAbstractSpinBox, QStyleOptionSpinBox>(static_cast<const QAbstractSpinBox&>(w));
  return style.sizeFromContents(QStyle::CT_SpinBox, &o, QSize(50, 20), &w).width();
}

// The width of what is drawn dark in `r` of the widget: the arrow, on a light button.
int InkWidth(QWidget& w, QRect r) {
  const QImage image = w.grab().toImage();
  int left = r.right() + 1, right = r.left() - 1;
  for (int y = std::max(0, r.top()); y <= std::min(r.bottom(), image.height() - 1); ++y) {
    for (int x = std::max(0, r.left()); x <= std::min(r.right(), image.width() - 1); ++x) {
      if (qGray(image.pixel(x, y)) < 128) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  return std::max(0, right - left + 1);
}

TEST_F(AdoptTest, SpinAndComboBoxArrowsGrowWithTheFontAndAreAsTheStylesOwnAtTheDesignSize) {
  QDialog dialog;
  dialog.setObjectName("Arrows");
  dialog.setProperty(kFontRuleProperty, "width");
  dialog.resize(300, 200);
  auto* spin = Make<QSpinBox>(&dialog, "spin", {10, 10, 90, 24});
  auto* real = Make<QDoubleSpinBox>(&dialog, "real", {10, 40, 90, 24});
  auto* when = Make<QDateTimeEdit>(&dialog, "when", {10, 70, 140, 24});
  auto* pick = Make<QComboBox>(&dialog, "pick", {150, 10, 120, 24});
  pick->addItems({"Red", "Green"});
  auto* typed = Make<QComboBox>(&dialog, "typed", {150, 40, 120, 24});
  typed->setEditable(true);
  // Left alone: a widget with a style of its own, and one under a style sheet that sizes its
  // buttons (the sheet's lengths follow by themselves).
  auto* own = Make<QSpinBox>(&dialog, "own", {10, 100, 90, 24});
  QStyle* fusion = QStyleFactory::create("Fusion");
  fusion->setParent(own);
  own->setStyle(fusion);
  auto* sheeted = Make<QComboBox>(&dialog, "sheeted", {150, 70, 120, 24});
  sheeted->setStyleSheet(
      "QComboBox { border: 1px solid gray; } QComboBox::drop-down { width: 20px; }");
  const std::vector<QWidget*> grow = {spin, real, when, pick, typed};
  const std::vector<QWidget*> all = {spin, real, when, pick, typed, own, sheeted};
  std::map<QWidget*, ArrowRects> design;
  std::map<QWidget*, int> ink;
  AdoptedForm* adopted = adopt(&dialog);
  ShowAndSettle(dialog);
  for (QWidget* w : all) design[w] = RectsOf(*w);
  for (QWidget* w : std::vector<QWidget*>{spin, pick}) ink[w] = InkWidth(*w, design[w].arrow);
  ASSERT_GT(ink[spin], 0);
  ASSERT_GT(ink[pick], 0);

  dialog.resize(600, 400);
  Settle();
  for (QWidget* w : grow) {
    SCOPED_TRACE(w->objectName().toStdString());
    const ArrowRects now = RectsOf(*w);
    EXPECT_NEAR(now.arrow.width(), 2 * design[w].arrow.width(), 2);
    // The field gives the arrow its room and ends where it begins, as at the design size.
    EXPECT_EQ(now.arrow.left() - now.field.right(),
              design[w].arrow.left() - design[w].field.right());
    EXPECT_NEAR(now.field.width(), 2 * design[w].field.width(), 8);  // frames stay
    // The application's style, asked about the same widget, knows nothing of it.
    EXPECT_EQ(RectsOf(*w, *QApplication::style()).arrow.width(), design[w].arrow.width());
    // Its size from contents makes room for the wider arrow, beside the style's own.
    EXPECT_EQ(ContentsWidth(*w, *w->style()) - ContentsWidth(*w, *QApplication::style()),
              now.arrow.width() - design[w].arrow.width());
  }
  // A line edit that a spin box or an editable combo box holds is its field.
  EXPECT_EQ(spin->findChild<QLineEdit*>()->geometry(), RectsOf(*spin).field);
  EXPECT_EQ(typed->lineEdit()->geometry(), RectsOf(*typed).field);
  // The style's arrow itself is drawn twice as large.
  for (QWidget* w : std::vector<QWidget*>{spin, pick}) {
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_NEAR(InkWidth(*w, RectsOf(*w).arrow), 2 * ink[w], 2);
  }
  EXPECT_EQ(RectsOf(*own).arrow.width(), design[own].arrow.width());
  EXPECT_EQ(dynamic_cast<const AdoptedStyle*>(sheeted->style()), nullptr);
  EXPECT_NEAR(RectsOf(*sheeted).arrow.width(), 2 * design[sheeted].arrow.width(), 1);

  adopted->restoreOriginalSize();
  Settle();
  for (QWidget* w : all) {
    SCOPED_TRACE(w->objectName().toStdString());
    const ArrowRects back = RectsOf(*w);
    EXPECT_EQ(back.arrow, design[w].arrow);
    EXPECT_EQ(back.field, design[w].field);
  }
  for (QWidget* w : std::vector<QWidget*>{spin, pick})
    EXPECT_EQ(InkWidth(*w, design[w].arrow), ink[w]);
}

// The box of what is drawn dark in `r` of an image of the widget: the arrow, on a light button.
QRect InkIn(const QImage& image, QRect r) {
  QRect ink;
  for (int y = std::max(0, r.top()); y <= std::min(r.bottom(), image.height() - 1); ++y) {
    for (int x = std::max(0, r.left()); x <= std::min(r.right(), image.width() - 1); ++x) {
      if (qGray(image.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

// The bar's name, or its view's, and which way it runs.
std::string NameOf(const QScrollBar& bar) {
  const QWidget* w = &bar;
  while (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) w = w->parentWidget();
  return (w->objectName() + (bar.orientation() == Qt::Vertical ? " vertical" : " horizontal"))
      .toStdString();
}

// A scroll bar's buttons as its style measures them, and the arrows drawn in them.
struct BarButtons {
  QRect add, sub, add_ink, sub_ink;
};
BarButtons ButtonsOf(QScrollBar& bar) {
  const auto o = OptionOf<QScrollBar, QStyleOptionSlider>(bar);
  BarButtons b;
  b.add = bar.style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarAddLine, &bar);
  b.sub = bar.style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSubLine, &bar);
  const QImage image = bar.grab().toImage();
  b.add_ink = InkIn(image, b.add);
  b.sub_ink = InkIn(image, b.sub);
  return b;
}

// The scroll bars of views and a plain one: their buttons grow with the extent, the style's arrow
// is drawn in them as much larger, and the bar is drawn with the extent it is measured with (the
// style reads both at the same dots per inch). Back at the design size, what the style draws.
TEST_F(AdoptTest, ScrollBarArrowsGrowWithTheirButtonsAndAreAsTheStylesOwnAtTheDesignSize) {
  QDialog dialog;
  dialog.setObjectName("Bars");
  dialog.setProperty(kFontRuleProperty, "width");
  dialog.resize(300, 200);
  auto* list = Make<QListWidget>(&dialog, "list", {10, 10, 120, 80});
  auto* text = Make<QTextEdit>(&dialog, "text", {140, 10, 120, 80});
  text->setLineWrapMode(QTextEdit::NoWrap);
  auto* plain = Make<QScrollBar>(&dialog, "plain", {10, 170, 200, 16});
  plain->setOrientation(Qt::Horizontal);
  // Left alone: a view under a style sheet that styles its bars, and a bar of its own style.
  auto* sheeted = Make<QListWidget>(&dialog, "sheeted", {10, 95, 120, 70});
  sheeted->setStyleSheet("QScrollBar:vertical { width: 12px; }");
  auto* own = Make<QListWidget>(&dialog, "own", {140, 95, 120, 70});
  QStyle* fusion = QStyleFactory::create("Fusion");
  fusion->setParent(own);
  own->verticalScrollBar()->setStyle(fusion);
  QStringList lines;
  for (int i = 0; i < 40; ++i) lines << QString("line %1 of a text too long for its box").arg(i);
  for (QListWidget* l : {list, sheeted, own}) l->addItems(lines);
  text->setPlainText(lines.join('\n'));
  const std::vector<QScrollBar*> grow = {list->verticalScrollBar(), text->verticalScrollBar(),
                                         text->horizontalScrollBar(), plain};
  const std::vector<QScrollBar*> kept = {sheeted->verticalScrollBar(), own->verticalScrollBar()};
  AdoptedForm* adopted = adopt(&dialog);
  ShowAndSettle(dialog);
  std::map<QScrollBar*, BarButtons> design;
  std::map<QScrollBar*, QImage> drawn;
  for (QScrollBar* bar : grow) {
    design[bar] = ButtonsOf(*bar);
    drawn[bar] = bar->grab().toImage();
    ASSERT_FALSE(design[bar].add_ink.isEmpty());
    ASSERT_FALSE(design[bar].sub_ink.isEmpty());
  }
  for (QScrollBar* bar : kept) design[bar] = ButtonsOf(*bar);
  const int extent = list->verticalScrollBar()->width();

  dialog.resize(600, 400);
  Settle();
  EXPECT_EQ(list->verticalScrollBar()->width(), 2 * extent);
  for (QScrollBar* bar : grow) {
    SCOPED_TRACE(NameOf(*bar));
    const BarButtons now = ButtonsOf(*bar);
    for (const auto& [rect, was] :
         {std::pair{now.add, design[bar].add}, {now.sub, design[bar].sub}})
      EXPECT_NEAR(rect.width() * rect.height(), 4 * was.width() * was.height(), 4 * rect.width());
    for (const auto& [ink, rect, was] : {std::tuple{now.add_ink, now.add, design[bar].add_ink},
                                         {now.sub_ink, now.sub, design[bar].sub_ink}}) {
      EXPECT_NEAR(ink.width(), 2 * was.width(), 2);
      EXPECT_NEAR(ink.height(), 2 * was.height(), 2);
      // In the middle of the button the bar is measured with, not of one longer still.
      EXPECT_NEAR(ink.center().x(), rect.center().x(), 2);
      EXPECT_NEAR(ink.center().y(), rect.center().y(), 2);
    }
  }
  for (QScrollBar* bar : kept) {
    EXPECT_EQ(dynamic_cast<const AdoptedStyle*>(bar->style()), nullptr);
    EXPECT_EQ(ButtonsOf(*bar).add_ink.size(), design[bar].add_ink.size());
  }
  EXPECT_EQ(ButtonsOf(*own->verticalScrollBar()).add.size(),
            design[own->verticalScrollBar()].add.size());

  adopted->restoreOriginalSize();
  Settle();
  for (QScrollBar* bar : grow) {
    EXPECT_EQ(bar->style(), QApplication::style());
    EXPECT_EQ(bar->grab().toImage(), drawn[bar]) << NameOf(*bar);
  }
}

}  // namespace
}  // namespace morvane::qt::testing
