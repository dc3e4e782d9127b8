// The followers of an adopted widget: none yet, so every widget follows with its geometry and its
// font alone.
#include "qt/adopt/follower.h"

namespace morvane::qt {

std::vector<std::unique_ptr<Follower>> MakeFollowers(QWidget&) {
  return {};
}

}  // namespace morvane::qt
