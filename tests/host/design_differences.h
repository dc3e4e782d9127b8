// Which fields of two designs differ, for tests that check a design kept or rebuilt.
#pragma once

#include <string>

#include "morvane/host/design.h"
#include "morvane/host/design_fields.h"

namespace morvane::host::testing {

// Every field, doubles bit for bit; a constructor of its own is told by whether there is one.
inline std::string DesignDifferences(const ControlDesign& a, const ControlDesign& b) {
  std::string out;
  fields::ForEach(kControlDesignFields, [&](const auto& field) {
    if (!fields::Same(a.*field.member, b.*field.member)) out += std::string(field.name) + " ";
  });
  return out;
}

// Which of a form's own settings differ, by the same rule; its controls are compared one by one.
inline std::string DesignDifferences(const FormSettings& a, const FormSettings& b) {
  std::string out;
  fields::ForEach(kFormSettingsFields, [&](const auto& field) {
    if (!fields::Same(a.*field.member, b.*field.member)) out += std::string(field.name) + " ";
  });
  return out;
}

}  // namespace morvane::host::testing
