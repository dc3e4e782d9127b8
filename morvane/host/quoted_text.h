/// @file
/// A text from design data as an error's description quotes it.
#pragma once

#include <string>
#include <string_view>

#include "morvane/host_export.h"

namespace morvane::host {

/// `text` in double quotes. A text of any length could come from design data, so a long one is
/// cut (on a character boundary of UTF-8 text) and its length said, and a control character is
/// shown as an escape rather than written into whatever displays the message.
MORVANE_HOST_EXPORT std::string QuotedText(std::string_view text);

}  // namespace morvane::host
