// The one logging category of the Qt layer, "morvane.qt": every message the library writes goes
// to it, so that QT_LOGGING_RULES (or QLoggingCategory::setFilterRules) can silence or select
// them, as "morvane.qt.warning=false".
#pragma once

#include <QLoggingCategory>

namespace morvane::qt {

Q_DECLARE_LOGGING_CATEGORY(lcMorvaneQt)

// Sends the model's uncaught errors ("Run-time error 'N': text") to the category as warnings,
// unless a program or a test already said where they go. Without it the model writes them
// straight to standard error, where no logging rule or message handler reaches them.
void LogUncaughtErrors();

}  // namespace morvane::qt
