// What the Python module's bindings call beyond the adoption API itself.
#pragma once

#include <QStringList>
#include <QWidget>

#include "morvane/qt/adopt.h"
#include "morvane/qt/qt_fonts.h"

namespace morvane::python {

// adopt() with the options of Python's morvane.adopt(), which has checked them. `font_rule` is a
// FontRule's value, or -1 to leave the rule to the window's property; `keep_aspect` false leaves
// the aspect to the window's property too.
qt::AdoptedForm* Adopt(QWidget* window, qreal zoom, bool has_resize_all, int resize_all,
                       int font_rule, bool keep_aspect);

// The AdoptedForm that `window` holds, or null.
qt::AdoptedForm* AdoptedFormOf(QWidget* window);

// morvane-ui's run with `arguments`, the program's name first.
int RunUi(const QStringList& arguments);

}  // namespace morvane::python
