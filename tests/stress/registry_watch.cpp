/*
 * Reads the module-wide registry directly and describes in one string each departure from its
 * rules that it finds. Check first looks at the present state alone: counts, taken and free slots,
 * then the five control tables. It then compares that state with the baseline in `last_`, and
 * replaces the baseline only at the end, so the order of calls matters and each sequence needs its
 * own watch.
 */
#include "tests/stress/registry_watch.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "morvane/scaler/registry.h"

namespace morvane::stress {

// The baseline of a new watch is empty: an empty prefix matches any RegisteredForms and a count of
// 0 skips the name loop, so the first call has no growth to judge.
struct RegistryWatch::Last {
  std::string registered;
  int32_t form_count = 0;
  int32_t max_controls = 0;
  std::array<std::string, modMorvane::kSlotStorage> names;
};

RegistryWatch::RegistryWatch() : last_(std::make_unique<Last>()) {}
// Defined here because unique_ptr can delete Last only where the type is complete.
RegistryWatch::~RegistryWatch() = default;

std::string RegistryWatch::Check(int32_t captured_max) {
  using namespace modMorvane;
  const Module& m = TheModule();
  std::ostringstream out;
  const ControlTable* tables[] = {&m.CtlLeft, &m.CtlTop, &m.CtlHeight, &m.CtlWidth, &m.CtlFontSize};
  const char* table_names[] = {"CtlLeft", "CtlTop", "CtlHeight", "CtlWidth", "CtlFontSize"};

  // A module starts with twelve slots, and a sequence may have asked for more.
  if (m.FormSlots < kStartingSlots || m.FormSlots > kSlotCapacity) {
    out << "FormSlots is " << m.FormSlots << "; ";
  }
  if (m.FormCount < 0 || m.FormCount > m.FormSlots) out << "FormCount is " << m.FormCount << "; ";
  // Starts at 0 because slot 0 is never taken and must stay empty like the slots above FormCount.
  for (int32_t s = 0; s <= m.FormSlots; ++s) {
    if (s >= 1 && s <= m.FormCount) {
      if (m.FormNames[s].empty()) out << "slot " << s << " is taken but has no name; ";
      if (m.FormControlCounts[s] < 0 || m.FormControlCounts[s] > m.MaxControls) {
        out << "slot " << s << " recorded " << m.FormControlCounts[s]
            << " controls, MaxControls is " << m.MaxControls << "; ";
      }
      continue;
    }
    if (!m.FormNames[s].empty() || m.FormWidths[s] != 0 || m.FormHeights[s] != 0 ||
        m.FormFontSizes[s].has_value() || m.FormControlCounts[s] != 0) {
      out << "slot " << s << " is not taken but holds '" << m.FormNames[s] << "' "
          << m.FormWidths[s] << " x " << m.FormHeights[s] << "; ";
    }
    for (int t = 0; t < 5; ++t) {
      for (int32_t c = 0; c < tables[t]->columns(); ++c) {
        const auto v = tables[t]->At(s, c);
        if (!v.ok() || *v != 0) {
          out << table_names[t] << "(" << s << ", " << c << ") of a slot not taken is not 0; ";
          // One cell per table and slot is enough to report.
          break;
        }
      }
    }
  }
  if (m.MaxControls < captured_max) {
    out << "MaxControls " << m.MaxControls << " is below a captured count of " << captured_max
        << "; ";
  }
  // Columns run from 0 to MaxControls: with MaxControls 3 a table must have 4, and with 0 no
  // storage at all.
  for (int t = 0; t < 5; ++t) {
    if (tables[t]->allocated() != (m.MaxControls > 0)) {
      out << table_names[t] << (tables[t]->allocated() ? " has" : " has no") << " storage with "
          << "MaxControls " << m.MaxControls << "; ";
    } else if (tables[t]->allocated() && tables[t]->columns() != m.MaxControls + 1) {
      out << table_names[t] << " has " << tables[t]->columns() << " columns, MaxControls is "
          << m.MaxControls << "; ";
    }
  }
  // A prefix test: text may be appended, but " Form1  Form2 " shrinking to " Form1 " is reported,
  // as the shorter string no longer equals the old one.
  if (m.RegisteredForms.compare(0, last_->registered.size(), last_->registered) != 0) {
    out << "RegisteredForms was '" << last_->registered << "' and is now '" << m.RegisteredForms
        << "'; ";
  }
  if (m.FormCount < last_->form_count) out << "FormCount fell from " << last_->form_count << "; ";
  if (m.MaxControls < last_->max_controls) {
    out << "MaxControls fell from " << last_->max_controls << "; ";
  }
  for (int32_t s = 1; s <= std::min(last_->form_count, m.FormSlots); ++s) {
    if (m.FormNames[s] != last_->names[static_cast<size_t>(s)]) {
      out << "slot " << s << " was '" << last_->names[static_cast<size_t>(s)] << "' and is now '"
          << m.FormNames[s] << "'; ";
    }
  }

  last_->registered = m.RegisteredForms;
  // The counts keep their highest value, so a fall is reported again at each later check until it
  // is made up; a changed name is reported once, since the names are simply overwritten.
  last_->form_count = std::max(last_->form_count, m.FormCount);
  last_->max_controls = std::max(last_->max_controls, m.MaxControls);
  for (int32_t s = 0; s <= m.FormSlots; ++s) last_->names[static_cast<size_t>(s)] = m.FormNames[s];
  return out.str();
}

}  // namespace morvane::stress
