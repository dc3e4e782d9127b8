#include "scaler/modMorvane.h"
#include "scaler/registry.h"

namespace modMorvane {

// Placeholders so the target links; the real passes follow.
void ResizeForm(host::Form&, int32_t) {}
void RestoreOriginalSize(host::Form&) {}
void StoreOriginalLayout(host::Form&) {}
void ScaleFormLayout(host::Form&, int32_t, const host::Value&) {}
bool IsForm(host::Object*) {
  return false;
}
bool IsMDIForm(host::Object*) {
  return false;
}
bool HasPosition(host::Object*) {
  return false;
}

}  // namespace modMorvane
