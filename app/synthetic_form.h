// Forms of any size with a realistic mix of controls, for measuring the scaler: the controls
// overlap freely, since only their numbers matter.
#pragma once

#include <cstdint>

#include "morvane/host/design.h"

namespace morvane::app {

// A form of `controls` controls: a tabbed-dialog control first, then buttons, text boxes, check
// boxes, labels, frames, combo boxes, lines and images in turn, so that about a third have no
// font (lines and images); one in ten sits on a hidden tab (negative Left); tags carry the
// keywords in any case, inside longer words, and sometimes "NoResize" or "NoFontResize".
host::FormDesign SyntheticForm(int32_t controls);

}  // namespace morvane::app
