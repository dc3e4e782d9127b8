/*
 * Reports the version compiled into the library.
 */
#include "morvane/host/version.h"

namespace morvane {

std::string_view Version() {
  // Expanded here, since inline in the header it would give the caller's value.
  return MORVANE_VERSION;
}

}  // namespace morvane
