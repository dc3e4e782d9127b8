// Internal to the scaler: the path of ScaleFormLayout for an MDI parent form.
#pragma once

#include <cstdint>

#include "morvane/host/value.h"

namespace modMorvane {

namespace host = morvane::host;

// Resizes the other loaded forms in proportion to the MDI parent's size against its record.
void ScaleMDIForms(int32_t ResizeAll, const host::Value& RestoreSize);

}  // namespace modMorvane
