#include "morvane/qt/adopt/window_names.h"

#include <utility>
#include <vector>

#include "morvane/host/application.h"
#include "morvane/host/form_name.h"
#include "morvane/host/text_compare.h"
#include "morvane/scaler/modMorvane.h"

namespace morvane::qt {
namespace {

struct Named {
  std::string object_name;
  std::string class_name;
  uint64_t design;
  std::string name;
};

// Every name handed out in this process, as the scaler's registry keeps every name it records.
std::vector<Named>& Names() {
  static std::vector<Named> names;
  return names;
}

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// `text` as an identifier of at most `room` characters: what is not a letter, a digit or an
// underscore (a namespace's colons, a blank, a character outside ASCII) becomes an underscore,
// runs of them one, and a name that does not start with a letter gets an F before it.
std::string Identifier(std::string_view text, size_t room) {
  std::string out;
  for (char c : text) {
    const bool plain = IsLetter(c) || IsDigit(c);
    if (plain) {
      out += c;
    } else if (out.empty() || out.back() != '_') {
      out += '_';
    }
  }
  if (out.empty() || !IsLetter(out[0])) out.insert(out.begin(), 'F');
  if (out.size() > room) out.resize(room);
  return out;
}

// Whether `name` is taken in any letter case: by another window's name, by a loaded form that no
// window of ours has, or in the scaler's registry by one of those.
bool Taken(const std::string& name) {
  for (const Named& n : Names()) {
    if (host::TextEqualsIgnoringCase(n.name, name)) return true;
  }
  for (const host::FormRef& f : host::Forms().items()) {
    if (host::TextEqualsIgnoringCase(f->name().view(), name)) return true;
  }
  return modMorvane::IsFormRecorded(name);
}

}  // namespace

std::string WindowFormName(std::string_view object_name, std::string_view class_name,
                           uint64_t design) {
  for (const Named& n : Names()) {
    if (n.object_name == object_name && n.class_name == class_name && n.design == design) {
      return n.name;
    }
  }
  const std::string stem =
      Identifier(object_name.empty() ? class_name : object_name, host::kMaxFormNameLength);
  std::string name = stem;
  for (int k = 2; Taken(name); ++k) {
    const std::string suffix = "_" + std::to_string(k);
    name = stem.substr(0, host::kMaxFormNameLength - suffix.size()) + suffix;
  }
  Names().push_back({std::string(object_name), std::string(class_name), design, name});
  return name;
}

// FNV-1a over the parts, each ended by a byte that no name holds.
DesignKey::DesignKey(int width, int height) : hash_(14695981039346656037ull) {
  Add(std::to_string(width) + "x" + std::to_string(height));
}

void DesignKey::AddWidget(std::string_view class_name, std::string_view object_name) {
  Add(class_name);
  Add(object_name);
}

void DesignKey::Add(std::string_view bytes) {
  for (const char c : bytes) {
    hash_ = (hash_ ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  }
  hash_ = (hash_ ^ 0xffu) * 1099511628211ull;
}

}  // namespace morvane::qt
