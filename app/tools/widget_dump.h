// A window's widgets as text, one a line: what morvane-ui --dump prints, so that a form's layout
// at a size can be read, compared between two runs or checked by a test in another language.
//
//   QDialog SettingsDialog 0,0 520x380 "DejaVu Sans" 12px
//     QTabWidget tabs 10,10 500x320 "DejaVu Sans" 12px bold
//
// Each line: the widget's class, its object name, its box in its parent (x,y and WxH), its font
// (the face in double quotes, the size in pixels or in points as the font holds it, then "bold"
// and "italic" where they apply). A widget is indented two spaces under the nearest listed
// widget that holds it. Listed are the window and every widget inside it that has a name, other
// than Qt's own parts of a widget: those named "qt_..." (scroll bars, viewports, a tab widget's
// tab bar) and whatever is inside a tab bar, a button, a line edit, a spin box, a combo box, a
// slider or a calendar. A window of its own inside it (a popup) is not listed.
#pragma once

#include <QString>
#include <QWidget>

namespace morvane::app {

QString DumpWidgets(const QWidget& window);

}  // namespace morvane::app
