#include "scaler/modMorvane.h"
#include "scaler/registry.h"

namespace modMorvane {}  // namespace modMorvane
