/*
 * Tests the global scaler registry against its own rules and against a snapshot from the previous
 * check, gathering every breach into one string. Each slot is examined first, then the shape of
 * the control tables, then growth since the snapshot, which is renewed last. The snapshot belongs
 * to one watch while the registry is shared, so a registry that is reset needs a new watch.
 */
#include "tests/stress/registry_watch.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "morvane/scaler/registry.h"

namespace morvane::stress {

struct RegistryWatch::Last {
  std::string registered;
  int32_t form_count = 0;
  int32_t max_controls = 0;
  std::array<std::string, modMorvane::kSlotCount> names;
};

RegistryWatch::RegistryWatch() : last_(std::make_unique<Last>()) {}
// Defined here because unique_ptr can delete Last only where the type is complete.
RegistryWatch::~RegistryWatch() = default;

std::string RegistryWatch::Check(int32_t captured_max) {
  using namespace modMorvane;
  std::ostringstream out;
  const ControlTable* tables[] = {&CtlLeft, &CtlTop, &CtlHeight, &CtlWidth, &CtlFontSize};
  const char* table_names[] = {"CtlLeft", "CtlTop", "CtlHeight", "CtlWidth", "CtlFontSize"};

  if (FormCount < 0 || FormCount > kMaxSlot) out << "FormCount is " << FormCount << "; ";
  // With FormCount 3, slots 1 to 3 must be named, while slot 0 and those from 4 up must be blank.
  for (int32_t s = 0; s < kSlotCount; ++s) {
    if (s >= 1 && s <= FormCount) {
      if (FormNames[s].empty()) out << "slot " << s << " is taken but has no name; ";
      if (FormControlCounts[s] < 0 || FormControlCounts[s] > MaxControls) {
        out << "slot " << s << " recorded " << FormControlCounts[s] << " controls, MaxControls is "
            << MaxControls << "; ";
      }
      continue;
    }
    if (!FormNames[s].empty() || FormWidths[s] != 0 || FormHeights[s] != 0 ||
        FormFontSizes[s].has_value() || FormControlCounts[s] != 0) {
      out << "slot " << s << " is not taken but holds '" << FormNames[s] << "' " << FormWidths[s]
          << " x " << FormHeights[s] << "; ";
    }
    for (int t = 0; t < 5; ++t) {
      for (int32_t c = 0; c < tables[t]->columns(); ++c) {
        const auto v = tables[t]->At(s, c);
        if (!v.ok() || *v != 0) {
          out << table_names[t] << "(" << s << ", " << c << ") of a slot not taken is not 0; ";
          // Leaves the column loop only, so a table is reported once per slot.
          break;
        }
      }
    }
  }
  if (MaxControls < captured_max) {
    out << "MaxControls " << MaxControls << " is below a captured count of " << captured_max
        << "; ";
  }
  // Columns run from 0 to MaxControls: a maximum of 7 needs 8 columns, and a maximum of 0 no
  // storage.
  for (int t = 0; t < 5; ++t) {
    if (tables[t]->allocated() != (MaxControls > 0)) {
      out << table_names[t] << (tables[t]->allocated() ? " has" : " has no") << " storage with "
          << "MaxControls " << MaxControls << "; ";
    } else if (tables[t]->allocated() && tables[t]->columns() != MaxControls + 1) {
      out << table_names[t] << " has " << tables[t]->columns() << " columns, MaxControls is "
          << MaxControls << "; ";
    }
  }
  // The old text must be a prefix of the new one, so names may only be appended; an empty snapshot
  // matches anything.
  if (RegisteredForms.compare(0, last_->registered.size(), last_->registered) != 0) {
    out << "RegisteredForms was '" << last_->registered << "' and is now '" << RegisteredForms
        << "'; ";
  }
  if (FormCount < last_->form_count) out << "FormCount fell from " << last_->form_count << "; ";
  if (MaxControls < last_->max_controls) {
    out << "MaxControls fell from " << last_->max_controls << "; ";
  }
  for (int32_t s = 1; s <= std::min(last_->form_count, kMaxSlot); ++s) {
    if (FormNames[s] != last_->names[static_cast<size_t>(s)]) {
      out << "slot " << s << " was '" << last_->names[static_cast<size_t>(s)] << "' and is now '"
          << FormNames[s] << "'; ";
    }
  }

  last_->registered = RegisteredForms;
  // Keeping the maximum makes a fallen count fail again at later checks until it recovers, whereas
  // a changed name is reported once.
  last_->form_count = std::max(last_->form_count, FormCount);
  last_->max_controls = std::max(last_->max_controls, MaxControls);
  for (int32_t s = 0; s < kSlotCount; ++s) last_->names[static_cast<size_t>(s)] = FormNames[s];
  return out.str();
}

}  // namespace morvane::stress
