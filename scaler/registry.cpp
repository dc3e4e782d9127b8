#include "scaler/registry.h"

namespace modMorvane {

std::string FormNames[kSlotCount];
std::string RegisteredForms;
int32_t FormWidths[kSlotCount];
int32_t FormHeights[kSlotCount];
std::optional<host::Currency> FormFontSizes[kSlotCount];
int32_t MDIWidth = 0;
int32_t MDIHeight = 0;
ControlTable CtlLeft;
ControlTable CtlTop;
ControlTable CtlHeight;
ControlTable CtlWidth;
ControlTable CtlFontSize;
int32_t FormIndex = 0;
int32_t MaxControls = 0;
int32_t FormCount = 0;

host::Status ControlTable::Redim(int32_t max_control) {
  if (max_control < 0) return host::ErrNo::kSubscriptOutOfRange;
  const int32_t new_columns = max_control + 1;
  std::vector<int32_t> grown(static_cast<size_t>(kSlotCount) * static_cast<size_t>(new_columns));
  for (int32_t s = 0; s < kSlotCount; ++s) {
    for (int32_t c = 0; c < columns_ && c < new_columns; ++c) {
      grown[static_cast<size_t>(s) * new_columns + c] =
          cells_[static_cast<size_t>(s) * columns_ + c];
    }
  }
  cells_ = std::move(grown);
  columns_ = new_columns;
  return host::kOk;
}

bool IsRegistered(std::string_view) {
  return false;
}

void ResetRegistry() {}

}  // namespace modMorvane
