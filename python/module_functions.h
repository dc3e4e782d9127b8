// What the Python module's bindings call.
#pragma once

#include <QStringList>

namespace morvane::python {

// morvane-ui's run with `arguments`, the program's name first.
int RunUi(const QStringList& arguments);

}  // namespace morvane::python
