#include "morvane/qt/logging.h"

namespace morvane::qt {

Q_LOGGING_CATEGORY(lcMorvaneQt, "morvane.qt")

}  // namespace morvane::qt
