/*
 * Hands on CaptionControl's member table unchanged.
 */
#include "morvane/host/controls/page.h"

namespace morvane::host {

const MemberTable& Page::Members() {
  return CaptionControl::Members();
}

}  // namespace morvane::host
