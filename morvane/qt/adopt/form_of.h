// The model form behind an adopted window, for the project's own tools and tests: a program that
// uses the installed library has no use for it, and it is not installed.
#pragma once

#include <QSize>
#include <QSizeF>
#include <optional>

#include "morvane/host/form.h"
#include "morvane/qt/adopt.h"
#include "morvane/qt_export.h"

namespace morvane::qt {

// The form `adopted` made of its window; it lives as long as `adopted`.
MORVANE_QT_EXPORT host::Form& FormOf(const AdoptedForm& adopted);

// The ratios of a pass of `adopted` at a client area of `client`: its width and height over those
// of the client area it was recorded at (a top-level window has no frame of the model's, so the
// recorded size is its client area); nullopt until it is recorded.
MORVANE_QT_EXPORT std::optional<QSizeF> ClientRatios(const AdoptedForm& adopted, QSize client);

}  // namespace morvane::qt
