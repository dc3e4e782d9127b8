// The scaler's module-level state: everything it remembers about the forms it has seen, for the
// life of the process. Only the capture writes it; the scaling passes only read it.
//
// Internal: forms use modMorvane.h. Tests and the stress driver read this to check invariants.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/result.h"
#include "host/value.h"

namespace modMorvane {

namespace host = morvane::host;

// Slots 1 to kMaxSlot hold ordinary forms; slot 0 exists in every table and is never given out.
inline constexpr int32_t kMaxSlot = 12;
inline constexpr int32_t kSlotCount = kMaxSlot + 1;

// One of the five per-control tables: slot 0 to 12 by control 0 to MaxControls. It has no storage
// until the first capture of a form with controls; growing it keeps every value at its place.
class ControlTable {
 public:
  bool allocated() const { return !cells_.empty(); }
  // Number of control positions, MaxControls + 1 once allocated, else 0.
  int32_t columns() const { return columns_; }
  // The cell, or kSubscriptOutOfRange for a slot or control outside the table (or no storage).
  host::Result<int32_t> At(int32_t slot, int32_t control) const {
    if (!Holds(slot, control)) return host::ErrNo::kSubscriptOutOfRange;
    return cells_[static_cast<size_t>(slot) * static_cast<size_t>(columns_) +
                  static_cast<size_t>(control)];
  }
  host::Status Put(int32_t slot, int32_t control, int32_t v) {
    if (!Holds(slot, control)) return host::ErrNo::kSubscriptOutOfRange;
    cells_[static_cast<size_t>(slot) * static_cast<size_t>(columns_) +
           static_cast<size_t>(control)] = v;
    return host::kOk;
  }
  // Re-dimensions to control 0 to `max_control`, keeping values; kOutOfMemory if that fails, and
  // then the table is as it was.
  host::Status Redim(int32_t max_control);
  // A copy re-dimensioned that way, or kOutOfMemory.
  host::Result<ControlTable> Grown(int32_t max_control) const;
  void Clear() {
    cells_.clear();
    cells_.shrink_to_fit();
    columns_ = 0;
  }

 private:
  // A negative index wraps to a large unsigned one: one comparison per bound. A scaling pass
  // reads five cells of every control.
  bool Holds(int32_t slot, int32_t control) const {
    return static_cast<uint32_t>(slot) < static_cast<uint32_t>(kSlotCount) &&
           static_cast<uint32_t>(control) < static_cast<uint32_t>(columns_);
  }
  std::vector<int32_t> cells_;
  int32_t columns_ = 0;
};

extern std::string FormNames[kSlotCount];
extern std::string RegisteredForms;
extern int32_t FormWidths[kSlotCount];
extern int32_t FormHeights[kSlotCount];
// Empty until captured; an empty size counts as 0 in arithmetic.
extern std::optional<host::Currency> FormFontSizes[kSlotCount];
// How many controls each slot's last capture recorded: cells of a slot past that count are not
// that slot's form's, even where the tables reach further because another form had more
// controls (two designs may share a name, and so a slot). 0 for a slot never captured.
extern int32_t FormControlCounts[kSlotCount];
extern int32_t MDIWidth;
extern int32_t MDIHeight;
extern ControlTable CtlLeft;
extern ControlTable CtlTop;
extern ControlTable CtlHeight;
extern ControlTable CtlWidth;
extern ControlTable CtlFontSize;
// These three belong to the capture alone.
extern int32_t FormIndex;
extern int32_t MaxControls;
extern int32_t FormCount;

// The five control tables, in the order the capture records a control's cells.
inline ControlTable* const kControlTables[] = {&CtlLeft, &CtlTop, &CtlHeight, &CtlWidth,
                                               &CtlFontSize};

// Sets MaxControls to `max_control` and re-dimensions all five control tables to it, keeping
// every value at its place. When memory runs out for any of them (kOutOfMemory), nothing has
// changed: the five tables keep one shape, and MaxControls stays their bound.
host::Status GrowControlTables(int32_t max_control);

// The controls of the form in `slot` that its capture recorded, from position 0: none for a
// slot outside 1 to 12 (a form in no slot).
inline int32_t RecordedControls(int32_t slot) {
  return slot >= 1 && slot <= kMaxSlot ? FormControlCounts[slot] : 0;
}

// Whether `name` is registered: RegisteredForms holds a blank, the name and a blank, case ignored.
// As names hold no blanks, that is whether the name equals one of the list's entries; a name
// with a blank in it, or the empty one, never is. Linear in the list, whatever the name's length.
bool IsRegistered(std::string_view name);

// Back to the start values, as in a new process (for tests and the stress driver).
void ResetRegistry();

}  // namespace modMorvane
