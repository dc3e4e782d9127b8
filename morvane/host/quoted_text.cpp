/*
 * Builds the quoted form byte by byte, so UTF-8 sequences pass through unchanged and only control
 * bytes become escapes.
 */
#include "morvane/host/quoted_text.h"

namespace morvane::host {

std::string QuotedText(std::string_view text) {
  constexpr size_t kShown = 64;
  size_t cut = text.size();
  if (cut > kShown) {
    // With a three-byte character at bytes 63 to 65, the cut backs up from 64 to 63, dropping it
    // whole.
    cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  }
  std::string out = "\"";
  for (size_t i = 0; i < cut; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
  if (cut < text.size()) out += "... (" + std::to_string(text.size()) + " characters)";
  return out;
}

}  // namespace morvane::host
