// The model form behind an adopted window, for the project's own tools and tests: a program that
// uses the installed library has no use for it, and it is not installed.
#pragma once

#include "morvane/host/form.h"
#include "morvane/qt/adopt.h"
#include "morvane/qt_export.h"

namespace morvane::qt {

// The form `adopted` made of its window; it lives as long as `adopted`.
MORVANE_QT_EXPORT host::Form& FormOf(const AdoptedForm& adopted);

}  // namespace morvane::qt
