/*
 * Passes on the member table that Control supplies for kGeneric, without additions.
 */
#include "morvane/host/controls/generic_control.h"

namespace morvane::host {

const MemberTable& GenericControl::Members() {
  return Control::Members(ControlKind::kGeneric);
}

}  // namespace morvane::host
