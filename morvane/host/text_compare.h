/// @file
/// Text search and comparison as the runtime does them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "morvane/host_export.h"

namespace morvane::host {

/// How texts compare: character by character, or with the case of letters ignored.
enum class CompareMode { kBinary = 0, kText = 1 };

/// 1-based position of `needle` in `haystack` from position `start`, or 0 when it is absent.
/// kText ignores the case of letters. An empty needle is found at `start`, as in the runtime.
MORVANE_HOST_EXPORT int32_t InStr(int32_t start, std::string_view haystack, std::string_view needle,
                                  CompareMode mode);
/// The same from position 1.
inline int32_t InStr(std::string_view haystack, std::string_view needle, CompareMode mode) {
  return InStr(1, haystack, needle, mode);
}

namespace detail {
/// Where `needle` first occurs in `haystack` from `from` on, case ignored, or npos.
MORVANE_HOST_EXPORT size_t FindIgnoringCase(std::string_view haystack, std::string_view needle,
                                            size_t from);
}  // namespace detail

/// Whether `needle` occurs anywhere in `haystack`, case ignored: what a keyword test needs. A tag
/// shorter than the keyword, the empty one included, is told apart here without a call.
inline bool ContainsIgnoringCase(std::string_view haystack, std::string_view needle) {
  if (needle.size() > haystack.size()) return false;
  return detail::FindIgnoringCase(haystack, needle, 0) != std::string_view::npos;
}

/// Whether `a` and `b` are equal, case ignored.
MORVANE_HOST_EXPORT bool TextEqualsIgnoringCase(std::string_view a, std::string_view b);

/// Exact, case-sensitive equality.
inline bool TextEquals(std::string_view a, std::string_view b) {
  return a == b;
}

}  // namespace morvane::host
