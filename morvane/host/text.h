/// @file
/// Immutable shared text: reading a Tag or a Caption shares the characters instead of copying
/// them, so a scaling pass that reads every control's Tag allocates nothing.
#pragma once

#include <string>
#include <string_view>

#include "morvane/host/ref.h"

namespace morvane::host {

/// The runtime's shared immutable text: copies share its characters, counted.
class Text {
 public:
  Text() = default;
  Text(std::string_view s) : buf_(s.empty() ? Ref<Buffer>() : MakeRef<Buffer>(s)) {}  ///< NOLINT
  Text(const char* s) : Text(std::string_view(s)) {}                                  ///< NOLINT
  Text(const std::string& s) : Text(std::string_view(s)) {}                           ///< NOLINT

  /// The characters, as a view and as a copy, and whether there are none.
  ///@{
  std::string_view view() const { return buf_ ? std::string_view(buf_->s) : std::string_view(); }
  std::string str() const { return std::string(view()); }
  bool empty() const { return !buf_; }
  ///@}
  friend bool operator==(const Text& a, const Text& b) { return a.view() == b.view(); }

 private:
  struct Buffer : RefCounted {
    explicit Buffer(std::string_view v) : s(v) {}
    std::string s;
  };
  Ref<Buffer> buf_;
};

}  // namespace morvane::host
