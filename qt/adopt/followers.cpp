/*
 * Collects the followers made for one widget, size limits before icon size; a maker that returns
 * null adds nothing.
 */
#include "qt/adopt/follower.h"
#include "qt/adopt/follower_kinds.h"

namespace morvane::qt {

std::vector<std::unique_ptr<Follower>> MakeFollowers(QWidget& w) {
  std::vector<std::unique_ptr<Follower>> followers;
  const auto add = [&](std::unique_ptr<Follower> f) {
    if (f) followers.push_back(std::move(f));
  };
  add(MakeSizeLimitsFollower(w));
  add(MakeIconSizeFollower(w));
  return followers;
}

}  // namespace morvane::qt
