/*
 * Walks a window's widget tree depth first and writes one line of text for each widget it lists.
 * DumpWidgets prints the window itself, then DumpChildren recurses in the order of children(),
 * asking Listed whether a widget gets a line and InsidesAreQts whether to go below it. All of them
 * write to one stream over the returned string.
 */
#include "app/tools/widget_dump.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QTabBar>
#include <QTextStream>

namespace morvane::app {
namespace {

QString FontText(const QFont& font) {
  QString text = '"' + font.family() + "\" ";
  // pixelSize() is -1 for a font sized in points, so this test picks the unit that the font holds.
  if (font.pixelSize() > 0) {
    text += QString::number(font.pixelSize()) + "px";
  } else {
    text += QString::number(font.pointSizeF()) + "pt";
  }
  if (font.bold()) text += " bold";
  if (font.italic()) text += " italic";
  return text;
}

bool Listed(const QWidget& widget) {
  const QString name = widget.objectName();
  return !name.isEmpty() && !name.startsWith("qt_");
}

// Widgets whose insides Qt makes and places itself, some under names of their own (a tab bar's
// scroll buttons are "ScrollLeftButton" and "ScrollRightButton"): none of their insides is the
// form's.
bool InsidesAreQts(const QWidget& widget) {
  return qobject_cast<const QTabBar*>(&widget) || qobject_cast<const QAbstractButton*>(&widget) ||
         qobject_cast<const QLineEdit*>(&widget) ||
         qobject_cast<const QAbstractSpinBox*>(&widget) ||
         qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractSlider*>(&widget) ||
         qobject_cast<const QCalendarWidget*>(&widget);
}

void Dump(const QWidget& widget, int depth, QTextStream& out) {
  const QRect box = widget.geometry();
  // Only the top window can have an empty name here; the quotes keep its column filled.
  out << QString(2 * depth, ' ') << widget.metaObject()->className() << ' '
      << (widget.objectName().isEmpty() ? QStringLiteral("\"\"") : widget.objectName()) << ' '
      << box.x() << ',' << box.y() << ' ' << box.width() << 'x' << box.height() << ' '
      << FontText(widget.font()) << '\n';
}

void DumpChildren(const QWidget& parent, int depth, QTextStream& out) {
  if (InsidesAreQts(parent)) return;
  for (const QObject* child : parent.children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    // Layouts and other plain objects are children too. Skipping a window drops its whole subtree.
    if (!widget || widget->isWindow()) continue;
    if (Listed(*widget)) {
      Dump(*widget, depth, out);
      DumpChildren(*widget, depth + 1, out);
    } else {
      // Depth stays the same, so a named widget in the "qt_" viewport of a scroll area at depth 1
      // prints at depth 2, though its x,y count from the viewport.
      DumpChildren(*widget, depth, out);
    }
  }
}

}  // namespace

QString DumpWidgets(const QWidget& window) {
  QString text;
  QTextStream out(&text);
  Dump(window, 0, out);
  DumpChildren(window, 1, out);
  return text;
}

}  // namespace morvane::app
