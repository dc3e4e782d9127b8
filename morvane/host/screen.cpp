/*
 * Holds one constant-initialised Screen, ready before any dynamic initialisation runs.
 */
#include "morvane/host/screen.h"

namespace morvane::host::detail {

constinit Screen g_screen;

}  // namespace morvane::host::detail
