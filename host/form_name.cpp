#include "morvane/host/form_name.h"

#include <string>

#include "morvane/host/err_object.h"

namespace morvane::host {
namespace {

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The name as the description quotes it: a name of any length could come from design data, so
// a long one is cut (on a character boundary of UTF-8 text), and a control character is shown as
// an escape rather than written into whatever displays the message.
std::string Quoted(std::string_view name) {
  constexpr size_t kShown = 64;
  size_t cut = name.size();
  if (cut > kShown) {
    cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  }
  std::string out = "\"";
  for (size_t i = 0; i < cut; ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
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
  if (cut < name.size()) out += "... (" + std::to_string(name.size()) + " characters)";
  return out;
}

}  // namespace

bool IsFormName(std::string_view name) {
  if (name.empty() || name.size() > kMaxFormNameLength || !IsLetter(name[0])) return false;
  for (char c : name) {
    if (!IsLetter(c) && !IsDigit(c) && c != '_') return false;
  }
  return true;
}

Status CheckFormName(std::string_view name) {
  if (IsFormName(name)) return kOk;
  Err().LeaveWords(ErrNo::kInvalidPropertyValue,
                   "Invalid property value: the form name " + Quoted(name) +
                       " is not a name (a letter, then letters, digits or underscores, at most " +
                       std::to_string(kMaxFormNameLength) + " characters)");
  return ErrNo::kInvalidPropertyValue;
}

}  // namespace morvane::host
