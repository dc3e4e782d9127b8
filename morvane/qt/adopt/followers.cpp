#include "morvane/qt/adopt/follower.h"
#include "morvane/qt/adopt/follower_kinds.h"

namespace morvane::qt {

std::vector<std::unique_ptr<Follower>> MakeFollowers(QWidget& w) {
  std::vector<std::unique_ptr<Follower>> followers;
  const auto add = [&](std::unique_ptr<Follower> f) {
    if (f) followers.push_back(std::move(f));
  };
  // In this order before the geometry: the style sheet first, as putting it on the widget sets
  // the minimum and maximum sizes that its widths and heights imply, and the widget's own limits
  // then have the last word; the layout's margins last, just before the layout runs in the new
  // box.
  add(MakeStyleSheetFollower(w));
  add(MakeSizeLimitsFollower(w));
  add(MakeLayoutFollower(w));
  add(MakeIconSizeFollower(w));
  add(MakeHeaderFollower(w));
  add(MakeItemViewFollower(w));
  add(MakeRichTextFollower(w));
  add(MakeMenuFollower(w));
  add(MakeStyleFollower(w));
  return followers;
}

}  // namespace morvane::qt
