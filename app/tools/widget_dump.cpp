#include "app/tools/widget_dump.h"

#include <QFont>
#include <QTextStream>

namespace morvane::app {
namespace {

QString FontText(const QFont& font) {
  QString text = '"' + font.family() + "\" ";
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

void Dump(const QWidget& widget, int depth, QTextStream& out) {
  const QRect box = widget.geometry();
  out << QString(2 * depth, ' ') << widget.metaObject()->className() << ' '
      << (widget.objectName().isEmpty() ? QStringLiteral("\"\"") : widget.objectName()) << ' '
      << box.x() << ',' << box.y() << ' ' << box.width() << 'x' << box.height() << ' '
      << FontText(widget.font()) << '\n';
}

void DumpChildren(const QWidget& parent, int depth, QTextStream& out) {
  for (const QObject* child : parent.children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    if (!widget || widget->isWindow()) continue;
    if (Listed(*widget)) {
      Dump(*widget, depth, out);
      DumpChildren(*widget, depth + 1, out);
    } else {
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
