#include "scaler/registry.h"

#include <algorithm>
#include <new>
#include <utility>

#include "host/text_compare.h"

namespace modMorvane {

std::string FormNames[kSlotCount];
std::string RegisteredForms;
int32_t FormWidths[kSlotCount];
int32_t FormHeights[kSlotCount];
std::optional<host::Currency> FormFontSizes[kSlotCount];
int32_t FormControlCounts[kSlotCount];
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

namespace {

// More cells than a form could ever need, and more than the 32-bit runtimes that forms like
// these grew up on could hold: asking for them is answered as memory running out, before the
// machine is asked for gigabytes it may pretend to have.
constexpr int64_t kMaxCells = int64_t{1} << 26;

}  // namespace

host::Result<ControlTable> ControlTable::Grown(int32_t max_control) const {
  if (max_control < 0) return host::ErrNo::kSubscriptOutOfRange;
  const int64_t columns = int64_t{max_control} + 1;
  if (columns * kSlotCount > kMaxCells) return host::ErrNo::kOutOfMemory;
  ControlTable grown;
  try {
    grown.cells_.resize(static_cast<size_t>(columns * kSlotCount));
  } catch (const std::bad_alloc&) {
    return host::ErrNo::kOutOfMemory;
  }
  grown.columns_ = static_cast<int32_t>(columns);
  const int32_t kept = std::min(columns_, grown.columns_);
  for (int32_t s = 0; s < kSlotCount; ++s) {
    for (int32_t c = 0; c < kept; ++c) {
      grown.cells_[static_cast<size_t>(s) * static_cast<size_t>(grown.columns_) +
                   static_cast<size_t>(c)] =
          cells_[static_cast<size_t>(s) * static_cast<size_t>(columns_) + static_cast<size_t>(c)];
    }
  }
  return grown;
}

host::Status ControlTable::Redim(int32_t max_control) {
  host::Result<ControlTable> grown = Grown(max_control);
  if (!grown) return grown.status();
  *this = std::move(*grown);
  return host::kOk;
}

host::Status GrowControlTables(int32_t max_control) {
  // Every table is grown aside first, so that running out of memory half-way leaves five tables
  // of one shape whose bound is still MaxControls.
  ControlTable grown[std::size(kControlTables)];
  for (size_t t = 0; t < std::size(kControlTables); ++t) {
    host::Result<ControlTable> g = kControlTables[t]->Grown(max_control);
    if (!g) return g.status();
    grown[t] = std::move(*g);
  }
  MaxControls = max_control;
  for (size_t t = 0; t < std::size(kControlTables); ++t) {
    *kControlTables[t] = std::move(grown[t]);
  }
  return host::kOk;
}

bool IsRegistered(std::string_view name) {
  // The list holds each name between blanks, and names hold no blanks (the host loads no form
  // whose name is not an identifier): looking for a blank, the name and a blank is comparing the
  // name with each entry, case ignored. Entry by entry, each character of the list is looked at
  // about once, however long the name; a name with a blank, or none at all, is no entry.
  const std::string_view list = RegisteredForms;
  size_t at = 0;
  while (at < list.size()) {
    if (list[at] == ' ') {
      ++at;
      continue;
    }
    const size_t end = std::min(list.find(' ', at), list.size());
    if (end - at == name.size() && host::TextEqualsIgnoringCase(list.substr(at, end - at), name)) {
      return true;
    }
    at = end;
  }
  return false;
}

void ResetRegistry() {
  for (int32_t s = 0; s < kSlotCount; ++s) {
    FormNames[s].clear();
    FormWidths[s] = 0;
    FormHeights[s] = 0;
    FormFontSizes[s].reset();
    FormControlCounts[s] = 0;
  }
  RegisteredForms.clear();
  MDIWidth = 0;
  MDIHeight = 0;
  for (ControlTable* t : kControlTables) t->Clear();
  FormIndex = 0;
  MaxControls = 0;
  FormCount = 0;
}

}  // namespace modMorvane
