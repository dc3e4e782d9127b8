/// @file
/// Making the control that a design describes, of its kind: the form calls this for each control
/// when it loads, so the control kinds need not know the form.
#pragma once

#include "morvane/host/control.h"
#include "morvane/host/design.h"
#include "morvane/host/font.h"
#include "morvane/host/result.h"
#include "morvane/host_export.h"

namespace morvane::host {

/// The control `d` describes, on `form`: a program's own kind when the design brings its own
/// `create`, else the intrinsic kind. A control with a font whose design gives none gets a copy of
/// `form_font`, the form's font at that moment. kInvalidPropertyValue (380), with words that name
/// the control, when the design's own `create` makes none.
MORVANE_HOST_EXPORT Result<ControlRef> CreateControl(Form& form, const ControlDesign& d,
                                                     const FontDesign& form_font);

}  // namespace morvane::host
