/*
 * Defines the logging category and routes uncaught model errors to it, unless a sink is already
 * set.
 */
#include "morvane/qt/logging.h"

#include <string>

#include "morvane/host/application.h"

namespace morvane::qt {

Q_LOGGING_CATEGORY(lcMorvaneQt, "morvane.qt")

void LogUncaughtErrors() {
  host::Application& app = host::App();
  if (app.has_error_sink()) return;
  // Passing the text through %s keeps its percent signs literal.
  app.set_error_sink([](const std::string& text) { qCWarning(lcMorvaneQt, "%s", text.c_str()); });
}

}  // namespace morvane::qt
