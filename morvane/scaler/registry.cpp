#include "morvane/scaler/registry.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

#include "morvane/host/form.h"
#include "morvane/host/text_compare.h"
#include "morvane/scaler/modMorvane.h"

namespace modMorvane {

namespace {

// Constant-initialised, so that a form's first resize finds it ready whenever it comes. clang
// before 15 cannot evaluate libstdc++'s std::string constructor at compile time: built with it
// (the fuzz target), the module is initialised before main as other globals are.
#if defined(__clang__) && __clang_major__ < 15
Module g_module;
#else
constinit Module g_module;
#endif

// Calls `f` with each entry of a list that holds names between blanks, in order, until `f`
// returns true; whether one did. Each character of the list is looked at about once.
template <typename F>
bool AnyEntry(std::string_view list, F f) {
  size_t at = 0;
  while (at < list.size()) {
    if (list[at] == ' ') {
      ++at;
      continue;
    }
    const size_t end = std::min(list.find(' ', at), list.size());
    if (f(list.substr(at, end - at))) return true;
    at = end;
  }
  return false;
}

}  // namespace

Module& TheModule() {
  return g_module;
}

namespace {

// More cells than a form could ever need, and more than the 32-bit runtimes that forms like
// these grew up on could hold: asking for them is answered as memory running out, before the
// machine is asked for gigabytes it may pretend to have. The bound of a table is that many
// cells for the twelve slots a process starts with, whatever number of slots it asks for later.
constexpr int64_t kMaxCells = int64_t{1} << 26;
constexpr int64_t kCellsPerSlot = kMaxCells / (kStartingSlots + 1);

}  // namespace

host::Status ControlTable::Reach(int32_t slot, int32_t count, bool exactly) {
  if (count > kCellsPerSlot) return host::ErrNo::kOutOfMemory;
  std::vector<int32_t>& row = rows_[slot];
  try {
    if (exactly && static_cast<size_t>(count) > row.capacity()) {
      // A vector grown by resize may take twice what it needs: a capture's room is one block of
      // the size asked for.
      std::vector<int32_t> grown;
      grown.reserve(static_cast<size_t>(count));
      grown.assign(row.begin(), row.end());
      grown.resize(static_cast<size_t>(count));
      row.swap(grown);
    } else {
      row.resize(static_cast<size_t>(count));
    }
  } catch (const std::bad_alloc&) {
    return host::ErrNo::kOutOfMemory;
  } catch (const std::length_error&) {
    return host::ErrNo::kOutOfMemory;
  }
  Track(slot);
  return host::kOk;
}

host::Status ControlTable::Redim(int32_t max_control) {
  if (max_control < 0) return host::ErrNo::kSubscriptOutOfRange;
  const int64_t columns = int64_t{max_control} + 1;
  if (columns > kCellsPerSlot) return host::ErrNo::kOutOfMemory;
  columns_ = static_cast<int32_t>(columns);
  for (int32_t s = 0; s < kSlotStorage; ++s) {
    if (rows_[s].size() > static_cast<size_t>(columns_)) {
      rows_[s].resize(static_cast<size_t>(columns_));
      Track(s);
    }
  }
  return host::kOk;
}

host::Status Module::MakeRoomForCapture(int32_t slot, int32_t n) {
  if (n <= 0) return host::kOk;
  // The room first: when memory runs out for any table, the bound has not moved, and storage
  // made for the others only holds cells that read 0 as they did.
  const int32_t bound = std::max(n, MaxControls);
  if (int64_t{bound} + 1 > kCellsPerSlot) return host::ErrNo::kOutOfMemory;
  for (ControlTable* t : ControlTables()) {
    if (host::Status s = t->MakeRoom(slot, n); !s) return s;
  }
  if (n > MaxControls) {
    for (ControlTable* t : ControlTables()) t->Redim(n).IgnoreError();  // cannot fail: checked
    MaxControls = n;
  }
  return host::kOk;
}

bool Module::SetFormSlots(int32_t slots) {
  if (slots < FormSlots || slots > kSlotCapacity) return false;
  FormSlots = slots;
  return true;
}

bool SetFormSlots(int32_t slots) {
  return TheModule().SetFormSlots(slots);
}

int32_t FormSlotCount() {
  return TheModule().FormSlots;
}

int32_t RecordedFormCount() {
  return TheModule().FormCount;
}

bool ForgetForm(std::string_view name) {
  return TheModule().ForgetForm(name);
}

bool Module::ForgetForm(std::string_view name) {
  if (!IsRegistered(name)) return false;
  // Off the list: every entry of that name, each between its blanks.
  std::string kept;
  kept.reserve(RegisteredForms.size());
  AnyEntry(RegisteredForms, [&](std::string_view entry) {
    if (!host::TextEqualsIgnoringCase(entry, name)) {
      kept += ' ';
      kept += entry;
      kept += ' ';
    }
    return false;
  });
  RegisteredForms = std::move(kept);
  int32_t slot = 1;
  while (slot <= FormCount && !host::TextEqualsIgnoringCase(FormNames[slot], name)) ++slot;
  if (slot > FormCount) {
    // An MDI parent: its name alone was recorded, and the size kept for its other forms.
    MDIWidth = 0;
    MDIHeight = 0;
    return true;
  }
  // The last slot taken moves into the one given back, so that slots 1 to FormCount stay the
  // ones in use, and the next form recorded takes the slot after them as before.
  const int32_t last = FormCount;
  if (slot != last) {
    FormNames[slot] = std::move(FormNames[last]);
    FormWidths[slot] = FormWidths[last];
    FormHeights[slot] = FormHeights[last];
    FormFontSizes[slot] = FormFontSizes[last];
    FormControlCounts[slot] = FormControlCounts[last];
    for (ControlTable* t : ControlTables()) t->MoveRow(last, slot);
    if (FormIndex == last) FormIndex = slot;
  }
  FormNames[last].clear();
  FormWidths[last] = 0;
  FormHeights[last] = 0;
  FormFontSizes[last].reset();
  FormControlCounts[last] = 0;
  for (ControlTable* t : ControlTables()) t->ClearRow(last);
  if (FormIndex == last) FormIndex = 0;
  FormCount = last - 1;
  return true;
}

bool IsFormRecorded(std::string_view name) {
  return TheModule().IsRegistered(name);
}

std::optional<RecordedSize> RecordedSizeOf(const host::Form& frm) {
  return TheModule().RecordedSizeOf(frm);
}

std::optional<RecordedSize> Module::RecordedSizeOf(const host::Form& frm) const {
  if (!IsRegistered(frm.name().view())) return std::nullopt;
  if (frm.kind() == host::FormKind::kMDIParent) {
    if (MDIWidth == 0 || MDIHeight == 0) return std::nullopt;
    return RecordedSize{MDIWidth, MDIHeight};
  }
  const int32_t slot = FindSlot(frm.name().view());
  if (slot > FormSlots) return std::nullopt;
  return RecordedSize{FormWidths[slot], FormHeights[slot]};
}

int32_t Module::FindSlot(std::string_view name) const {
  int32_t slot = 1;
  while (slot <= FormSlots && !host::TextEquals(name, FormNames[slot])) ++slot;
  return slot;
}

bool Module::IsRegistered(std::string_view name) const {
  // The list holds each name between blanks, and names hold no blanks (the host loads no form
  // whose name is not an identifier): looking for a blank, the name and a blank is comparing the
  // name with each entry, case ignored. Entry by entry, each character of the list is looked at
  // about once, however long the name; a name with a blank, or none at all, is no entry.
  return AnyEntry(RegisteredForms, [&](std::string_view entry) {
    return entry.size() == name.size() && host::TextEqualsIgnoringCase(entry, name);
  });
}

void Module::Reset() {
  for (int32_t s = 0; s < kSlotStorage; ++s) {
    FormNames[s].clear();
    FormWidths[s] = 0;
    FormHeights[s] = 0;
    FormFontSizes[s].reset();
    FormControlCounts[s] = 0;
  }
  RegisteredForms.clear();
  MDIWidth = 0;
  MDIHeight = 0;
  FormSlots = kStartingSlots;
  for (ControlTable* t : ControlTables()) t->Clear();
  FormIndex = 0;
  MaxControls = 0;
  FormCount = 0;
}

}  // namespace modMorvane
