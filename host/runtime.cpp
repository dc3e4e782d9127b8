/*
 * Defines the runtime pointer, already null before any dynamic initialisation runs.
 */
#include "host/runtime.h"

namespace morvane::host::detail {

constinit Runtime* g_runtime = nullptr;

}  // namespace morvane::host::detail
