#include "morvane/host/text_compare.h"

#include <array>

namespace morvane::host {
namespace {

// Every character in lower case, as a table: a keyword search folds two characters per step, and
// a look-up has no branch.
constexpr auto kFolded = [] {
  std::array<char, 256> folded{};
  for (int c = 0; c < 256; ++c) {
    folded[static_cast<size_t>(c)] = static_cast<char>((c >= 'A' && c <= 'Z') ? c + 32 : c);
  }
  return folded;
}();

constexpr char Fold(char c) {
  return kFolded[static_cast<unsigned char>(c)];
}

}  // namespace

size_t detail::FindIgnoringCase(std::string_view haystack, std::string_view needle, size_t from) {
  if (needle.empty()) return from <= haystack.size() ? from : std::string_view::npos;
  if (needle.size() > haystack.size()) return std::string_view::npos;
  // Look for the first letter in either case before comparing the rest: most places fail there.
  // The two cases of an ASCII letter differ in one bit only, so one comparison finds both.
  const char first = Fold(needle[0]);
  const char case_bit = (first >= 'a' && first <= 'z') ? 0x20 : 0;
  const size_t last = haystack.size() - needle.size();
  for (size_t i = from; i <= last; ++i) {
    if (static_cast<char>(haystack[i] | case_bit) != first) continue;
    size_t k = 1;
    while (k < needle.size() && Fold(haystack[i + k]) == Fold(needle[k])) ++k;
    if (k == needle.size()) return i;
  }
  return std::string_view::npos;
}

int32_t InStr(int32_t start, std::string_view haystack, std::string_view needle, CompareMode mode) {
  if (start < 1) return 0;
  const size_t from = static_cast<size_t>(start - 1);
  if (from > haystack.size()) return 0;
  if (needle.empty()) return start;
  const size_t at = mode == CompareMode::kBinary ? haystack.find(needle, from)
                                                 : detail::FindIgnoringCase(haystack, needle, from);
  return at == std::string_view::npos ? 0 : static_cast<int32_t>(at + 1);
}

bool TextEqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Fold(a[i]) != Fold(b[i])) return false;
  }
  return true;
}

}  // namespace morvane::host
