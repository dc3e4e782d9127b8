// What a scaling pass is measured against: the pass's own work written as one loop directly over
// the model's data, with nothing read by name, no error modes and no error object. It applies
// every rule that the pass applies to the host's own kinds of control and leaves every box, line
// end, font and notice as the pass does; ReferenceDiffers checks that before any case times it.
#pragma once

#include <cstdint>
#include <string>

#include "morvane/host/form.h"

namespace morvane::bench {

// ScaleFormLayout(form, ResizeAll) for a form of the host's own kinds of control that the scaler
// has recorded, in the normal state, with a recorded size of at least one twip each way.
void ReferencePass(host::Form& form, int32_t ResizeAll);

// Two forms of `design`'s make, one scaled by the pass and one by ReferencePass over several
// pairs of ratios, from 0.05 to 3.3 times, one after another: an empty text when they leave every
// box, line end, font and notice alike at every step, else the first difference. The registry and
// the runtime are reset first.
std::string ReferenceDiffers(const host::FormDesign& design, int32_t ResizeAll,
                             const host::ScalingOptions& scaling = {});

// A small form with a control for every rule of a pass: list boxes with and without whole rows,
// combo boxes whose height follows the font or not, bitmap faces, fonts past the largest size and
// below one pixel, tags, a control at a negative Left, controls on shown and hidden pages of a
// tabbed dialog, a box too wide to scale three times, lines running left and up.
host::FormDesign RulesForm();

// ReferenceDiffers for the timed form's design, then for the large form of the same number of
// controls (app/big_form_design.h) and RulesForm under each font rule, one with a smallest font
// size, RulesForm and the large form keeping their aspect: the first difference, or an empty
// text.
std::string ReferenceDiffersOnChecks(const host::FormDesign& timed, int32_t ResizeAll);

}  // namespace morvane::bench
