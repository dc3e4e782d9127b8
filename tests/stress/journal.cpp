/*
 * Builds its message once: the position prefix is never empty, so failed() holds even for an empty
 * `what`.
 */
#include "tests/stress/journal.h"

#include <sstream>

namespace morvane::stress {

void Journal::Fail(const std::string& what) {
  if (failed()) return;
  std::ostringstream out;
  out << "sequence " << sequence << ", step " << step << (calm ? " (final checks)" : "") << ": "
      << what;
  failure = out.str();
}

}  // namespace morvane::stress
