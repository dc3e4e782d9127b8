// The one logging category of the Qt layer, "morvane.qt": every message the library writes goes
// to it, so that QT_LOGGING_RULES (or QLoggingCategory::setFilterRules) can silence or select
// them, as "morvane.qt.warning=false".
#pragma once

#include <QLoggingCategory>

namespace morvane::qt {

Q_DECLARE_LOGGING_CATEGORY(lcMorvaneQt)

}  // namespace morvane::qt
