// The scaler's module-level state: everything it remembers about the forms it has seen, and the
// procedures that read and write it. The process has one module, which the entry points of
// modMorvane.h use; a test may make a fresh one of its own. Only the capture writes the state; the
// scaling passes only read it.
//
// Internal: forms use modMorvane.h. Tests and the stress driver read this to check invariants.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "morvane/host/result.h"
#include "morvane/host/value.h"
#include "morvane/scaler/modMorvane.h"

namespace morvane::host {
class Procedure;
}  // namespace morvane::host

namespace modMorvane {

namespace host = morvane::host;

struct Centring;

// Slots 1 to FormSlots hold ordinary forms; slot 0 exists in every table and is never given out.
// Twelve slots, kStartingSlots, are what every module starts with; a program that records more
// forms than that may ask for up to kSlotCapacity (SetFormSlots), as the adoption of a program's
// own windows does when it needs them. The tables keep room for all of them (kSlotStorage): the
// module is some 250 kilobytes, its storage for cells made only as forms are recorded.
inline constexpr int32_t kStartingSlots = 12;
inline constexpr int32_t kSlotCapacity = 1024;
inline constexpr int32_t kSlotStorage = kSlotCapacity + 1;

// One of the five per-control tables: slot 0 to FormSlots by control 0 to MaxControls. It has no
// bounds until the first capture of a form with controls, and growing them keeps every value at its
// place. Within the bounds every cell reads as a number, 0 where nothing was written; storage,
// though, is kept per slot and only as far as that slot's cells were written or made room for,
// so a form of many controls costs its own slot's cells, not thirteen slots' worth.
class ControlTable {
 public:
  // `form_slots`: the module's FormSlots, the bound of the slot dimension.
  explicit constexpr ControlTable(const int32_t& form_slots) : slots_(&form_slots) {}
  // The five tables are the module's own; a copy would read through pointers into another's.
  ControlTable(const ControlTable&) = delete;
  ControlTable& operator=(const ControlTable&) = delete;

  bool allocated() const { return columns_ > 0; }
  // Number of control positions, MaxControls + 1 once allocated, else 0.
  int32_t columns() const { return columns_; }
  // The cell, or kSubscriptOutOfRange for a slot or control outside the bounds (or no bounds yet).
  host::Result<int32_t> At(int32_t slot, int32_t control) const {
    if (!Holds(slot, control)) return host::ErrNo::kSubscriptOutOfRange;
    return static_cast<uint32_t>(control) < stored_[slot] ? cells_[slot][control] : 0;
  }
  // The cells of a slot that storage holds, for a reader that checks the bounds once for a run
  // of controls: cell i of the slot is cells[i] below `stored`, 0 from there to columns().
  struct Row {
    const int32_t* cells;
    uint32_t stored;
  };
  Row RowOf(int32_t slot) const { return Row{cells_[slot], stored_[slot]}; }
  // Writes the cell; kOutOfMemory when the slot's storage cannot reach it (storage made room for
  // ahead, as a capture makes it, is never short).
  host::Status Put(int32_t slot, int32_t control, int32_t v) {
    if (!Holds(slot, control)) return host::ErrNo::kSubscriptOutOfRange;
    std::vector<int32_t>& row = rows_[slot];
    if (static_cast<size_t>(control) >= row.size()) {
      if (host::Status s = Reach(slot, control + 1, /*exactly=*/false); !s) return s;
    }
    row[static_cast<size_t>(control)] = v;
    return host::kOk;
  }
  // Storage for controls 0 to `count` - 1 of `slot`, so that writing them cannot fail; what the
  // cells read does not change. kOutOfMemory if that cannot be had.
  host::Status MakeRoom(int32_t slot, int32_t count) {
    if (static_cast<uint32_t>(slot) > static_cast<uint32_t>(*slots_) || count < 0) {
      return host::ErrNo::kSubscriptOutOfRange;
    }
    if (static_cast<size_t>(count) <= rows_[slot].size()) return host::kOk;
    return Reach(slot, count, /*exactly=*/true);
  }
  // Re-dimensions to control 0 to `max_control`, keeping values (cells past a smaller bound are
  // gone, and read 0 if the bound grows again); kOutOfMemory for a bound no table may have, and
  // then the table is as it was.
  host::Status Redim(int32_t max_control);
  void Clear() {
    for (int32_t s = 0; s < kSlotStorage; ++s) ClearRow(s);
    columns_ = 0;
  }
  // The cells of slot `to` become those of slot `from`, which reads 0 from then on.
  void MoveRow(int32_t from, int32_t to) {
    rows_[to].swap(rows_[from]);
    Track(to);
    ClearRow(from);
  }
  // Slot `slot` reads 0 everywhere, and keeps no storage.
  void ClearRow(int32_t slot) {
    std::vector<int32_t>().swap(rows_[slot]);
    Track(slot);
  }

 private:
  // A negative index wraps to a large unsigned one: one comparison per bound. A scaling pass
  // reads five cells of every control.
  bool Holds(int32_t slot, int32_t control) const {
    return static_cast<uint32_t>(slot) <= static_cast<uint32_t>(*slots_) &&
           static_cast<uint32_t>(control) < static_cast<uint32_t>(columns_);
  }
  // Lengthens the slot's storage to `count` cells, new ones 0: to exactly that many for a
  // capture's room, with spare for one cell written at a time.
  host::Status Reach(int32_t slot, int32_t count, bool exactly);
  // After every change of a slot's storage: what At reads, kept beside the vectors so that a
  // read is two loads and a comparison (a scaling pass reads five cells of every control).
  void Track(int32_t slot) {
    cells_[slot] = rows_[slot].data();
    stored_[slot] = static_cast<uint32_t>(rows_[slot].size());
  }
  const int32_t* slots_;
  std::vector<int32_t> rows_[kSlotStorage];
  const int32_t* cells_[kSlotStorage] = {};
  uint32_t stored_[kSlotStorage] = {};
  int32_t columns_ = 0;
};

// The module: its variables under the names its procedures use, and the procedures.
class Module {
 public:
  constexpr Module() = default;
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  // The entry points of modMorvane.h, on this module.
  void ResizeForm(host::Form& frm, int32_t ResizeAll);
  void RestoreOriginalSize(host::Form& frm);
  void StoreOriginalLayout(host::Form& frm);
  void ScaleFormLayout(host::Form& frm, int32_t ResizeAll,
                       const host::Value& RestoreSize = host::Value());
  bool SetFormSlots(int32_t slots);
  // Gives back the record of the form named `name` (ForgetForm of modMorvane.h).
  bool ForgetForm(std::string_view name);
  std::optional<RecordedSize> RecordedSizeOf(const host::Form& frm) const;

  // Room in all five tables for the `n` controls of `slot` that a capture is about to record;
  // when n exceeds MaxControls, MaxControls becomes n and the tables' bound grows with it, keeping
  // every value at its place. When memory runs out (kOutOfMemory), the bound and MaxControls are
  // as they were, and so is every cell.
  host::Status MakeRoomForCapture(int32_t slot, int32_t n);

  // The controls of the form in `slot` that its capture recorded, from position 0: none for a
  // slot outside 1 to FormSlots (a form in no slot).
  int32_t RecordedControls(int32_t slot) const {
    return slot >= 1 && slot <= FormSlots ? FormControlCounts[slot] : 0;
  }

  // Whether `name` is registered: RegisteredForms holds a blank, the name and a blank, case
  // ignored. As names hold no blanks, that is whether the name equals one of the list's entries;
  // a name with a blank in it, or the empty one, never is. Linear in the list, whatever the
  // name's length.
  bool IsRegistered(std::string_view name) const;

  // The slot whose recorded name equals `name` exactly (case counts), lowest first; FormSlots + 1
  // (one past the last slot) when none does. Slot 0 is never compared.
  int32_t FindSlot(std::string_view name) const;

  // Back to the start values, as in a new process.
  void Reset();

  // The five control tables, in the order the capture records a control's cells.
  std::array<ControlTable*, 5> ControlTables() {
    return {&CtlLeft, &CtlTop, &CtlHeight, &CtlWidth, &CtlFontSize};
  }

  // The slots that forms may take: kStartingSlots unless a program asked for more. Every per-form
  // table and the slot dimension of every control table run from 0 to FormSlots.
  int32_t FormSlots = kStartingSlots;
  std::string FormNames[kSlotStorage];
  std::string RegisteredForms;
  int32_t FormWidths[kSlotStorage] = {};
  int32_t FormHeights[kSlotStorage] = {};
  // Empty until captured; an empty size counts as 0 in arithmetic.
  std::optional<host::Currency> FormFontSizes[kSlotStorage];
  // How many controls each slot's last capture recorded: cells of a slot past that count are not
  // that slot's form's, even where the tables reach further because another form had more
  // controls (two designs may share a name, and so a slot). 0 for a slot never captured.
  int32_t FormControlCounts[kSlotStorage] = {};
  int32_t MDIWidth = 0;
  int32_t MDIHeight = 0;
  ControlTable CtlLeft{FormSlots};
  ControlTable CtlTop{FormSlots};
  ControlTable CtlHeight{FormSlots};
  ControlTable CtlWidth{FormSlots};
  ControlTable CtlFontSize{FormSlots};
  // These three belong to the capture alone.
  int32_t FormIndex = 0;
  int32_t MaxControls = 0;
  int32_t FormCount = 0;

 private:
  void Register(std::string_view name);
  void RecordControl(host::Procedure& proc, host::Object* controls, int32_t i);
  // `form`: the form whose controls they are; `centre`: how far the controls placed on it move
  // (keep_aspect.h).
  void ScaleControl(host::Procedure& proc, host::Object* form, host::Object* controls, int32_t i,
                    int32_t slot, int32_t ResizeAll, double RatioX, double RatioY, double FontRatio,
                    double min_points, const Centring& centre);
  void ScaleMDIForms(int32_t ResizeAll, const host::Value& RestoreSize);
};

// The process's module, which modMorvane.h's entry points use.
Module& TheModule();

// The same on the process's module, for tests and the stress driver.
inline bool IsRegistered(std::string_view name) {
  return TheModule().IsRegistered(name);
}
inline int32_t RecordedControls(int32_t slot) {
  return TheModule().RecordedControls(slot);
}
inline void ResetRegistry() {
  TheModule().Reset();
}

}  // namespace modMorvane
