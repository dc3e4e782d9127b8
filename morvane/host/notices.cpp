#include "morvane/host/notices.h"

namespace morvane::host::detail {

constinit Notices* g_notices = nullptr;

}  // namespace morvane::host::detail
