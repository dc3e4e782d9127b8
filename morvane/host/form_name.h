/// @file
/// What a form may be called. Code finds a form by its Name, and the layout scaler records and
/// looks forms up by it, so a name must be one that code can write: an identifier.
#pragma once

#include <cstddef>
#include <string_view>

#include "morvane/host/result.h"
#include "morvane/host_export.h"

namespace morvane::host {

inline constexpr size_t kMaxFormNameLength = 40;

/// A letter, then letters, digits or underscores, at most kMaxFormNameLength characters in all
/// (letters and digits of the ASCII range).
MORVANE_HOST_EXPORT bool IsFormName(std::string_view name);

/// kOk for a form name; else kInvalidPropertyValue (380), with words for the error object that
/// quote the name refused.
MORVANE_HOST_EXPORT Status CheckFormName(std::string_view name);

}  // namespace morvane::host
