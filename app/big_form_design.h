// A large form for people to look at: any number of controls of every kind the runtime has, laid
// out in a grid of tiles that repeat, so that a drag on its border can be felt on a big form.
#pragma once

#include <cstdint>

#include "morvane/host/design.h"

namespace morvane::app {

// The range of `controls` that BigFormDesign accepts. Past the upper end no screen shows the
// controls at a size anyone can read, and making their windows takes seconds.
inline constexpr int32_t kBigFormMinControls = 1;
inline constexpr int32_t kBigFormMaxControls = 10000;

struct BigFormOptions {
  host::PictureData picture;  // the picture of every image; none: empty images
  // The largest client area the form may take, in twips (0: no limit in that direction). A form
  // that would be larger is laid out smaller, fonts included, so that all of it is on the screen.
  double fit_width = 0;
  double fit_height = 0;
};

// The form "BigForm" with exactly `controls` controls (kept within the range above). The first is
// the "Restore Original Size" button, Command1, and the second a label saying what to do; then
// come tiles of 31 controls each, the last one cut short where the count ends:
//   - a column of command buttons, text boxes, check boxes, combo boxes and labels;
//   - a multi-line text box, a list box (filled when the form loads, by its handler), an image
//     and two crossing lines, one of them running from right to left;
//   - a frame holding a check box, a text box and a label;
//   - a file list box;
//   - a tabbed-dialog control with three tabs of four controls each, tab 0 shown, so that the
//     controls of tabs 1 and 2 sit at a negative Left.
// The tiles fill a grid whose shape is chosen to fit the area asked for, or to be about 16:10.
// Every control has an Arial font of its own; the lines are members of one control array, Line1.
host::FormDesign BigFormDesign(int32_t controls, const BigFormOptions& options = {});

}  // namespace morvane::app
