/*
 * Checks names byte by byte against ASCII ranges, and turns a refusal into a status plus words
 * left in the error object.
 */
#include "morvane/host/form_name.h"

#include <string>

#include "morvane/host/err_object.h"
#include "morvane/host/quoted_text.h"

namespace morvane::host {
namespace {

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool IsFormName(std::string_view name) {
  // The empty test must precede name[0], which an empty view does not have; 40 characters pass, 41
  // fail.
  if (name.empty() || name.size() > kMaxFormNameLength || !IsLetter(name[0])) return false;
  for (char c : name) {
    // "Form_1" passes; a space, a hyphen or a non-ASCII byte fails.
    if (!IsLetter(c) && !IsDigit(c) && c != '_') return false;
  }
  return true;
}

Status CheckFormName(std::string_view name) {
  if (IsFormName(name)) return kOk;
  // An accepted name returns earlier, leaving the error object untouched.
  Err().LeaveWords(ErrNo::kInvalidPropertyValue,
                   "Invalid property value: the form name " + QuotedText(name) +
                       " is not a name (a letter, then letters, digits or underscores, at most " +
                       std::to_string(kMaxFormNameLength) + " characters)");
  return ErrNo::kInvalidPropertyValue;
}

}  // namespace morvane::host
