#include "app/tools/widget_dump.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QWidget>

namespace morvane::app {
namespace {

// The window, then each named widget under the nearest listed one that holds it: an unnamed
// container is passed through, Qt's own parts of a widget (a scroll area's viewport, its scroll
// bars, a tab bar's scroll buttons) and a window of its own (a menu) are left out. Fonts as they
// are held: in pixels or in points, bold and italic.
TEST(WidgetDump, ListsTheNamedWidgetsUnderTheirParentsWithBoxAndFont) {
  QWidget window;
  window.setObjectName("Main");
  window.setGeometry(0, 0, 300, 200);
  QFont points("DejaVu Sans");
  points.setPointSizeF(9.5);
  window.setFont(points);

  auto* button = new QPushButton(&window);
  button->setObjectName("okButton");
  button->setGeometry(10, 20, 80, 24);
  QFont pixels("Liberation Serif");
  pixels.setPixelSize(13);
  pixels.setBold(true);
  pixels.setItalic(true);
  button->setFont(pixels);

  auto* plain = new QWidget(&window);  // no name: its child is listed under the window
  plain->setGeometry(100, 50, 150, 100);
  auto* label = new QLabel(plain);
  label->setObjectName("nameLabel");
  label->setGeometry(5, 6, 70, 20);

  auto* scroll = new QScrollArea(&window);
  scroll->setObjectName("scroll");
  scroll->setGeometry(0, 150, 120, 50);
  new QMenu(&window);  // a popup: a window of its own
  // A tab bar's scroll buttons are Qt's, though named "ScrollLeftButton" and "ScrollRightButton".
  auto* bar = new QTabBar(&window);
  bar->setObjectName("bar");
  bar->setGeometry(150, 0, 100, 20);
  ASSERT_TRUE(bar->findChild<QWidget*>("ScrollLeftButton"));

  EXPECT_EQ(DumpWidgets(window).toStdString(),
            "QWidget Main 0,0 300x200 \"DejaVu Sans\" 9.5pt\n"
            "  QPushButton okButton 10,20 80x24 \"Liberation Serif\" 13px bold italic\n"
            "  QLabel nameLabel 5,6 70x20 \"DejaVu Sans\" 9.5pt\n"
            "  QScrollArea scroll 0,150 120x50 \"DejaVu Sans\" 9.5pt\n"
            "  QTabBar bar 150,0 100x20 \"DejaVu Sans\" 9.5pt\n");

  window.setObjectName("");
  EXPECT_TRUE(DumpWidgets(window).startsWith("QWidget \"\" 0,0 300x200"));
}

}  // namespace
}  // namespace morvane::app
