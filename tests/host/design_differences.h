// Which fields of two control designs differ, for tests that check a design kept or rebuilt.
#pragma once

#include <bit>
#include <cstdint>
#include <string>

#include "morvane/host/design.h"

namespace morvane::host::testing {

// Every field, doubles bit for bit; a constructor of its own is told by whether there is one.
inline std::string DesignDifferences(const ControlDesign& a, const ControlDesign& b) {
  // Stays empty when nothing differs; otherwise it holds each differing name followed by a space,
  // such as "name box ".
  std::string out;
  auto check = [&out](bool same, const char* field) {
    if (!same) out += std::string(field) + " ";
  };
  // With == a 0.0 would match -0.0 and a NaN would not match itself; comparing bits reverses both.
  auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
  check(a.kind == b.kind, "kind");
  check(a.name == b.name, "name");
  check(a.index == b.index, "index");
  check(a.container == b.container, "container");
  check(a.tab == b.tab, "tab");
  // Four fields share one name, so a changed width alone reads "box".
  check(bits(a.left) == bits(b.left) && bits(a.top) == bits(b.top) &&
            bits(a.width) == bits(b.width) && bits(a.height) == bits(b.height),
        "box");
  check(bits(a.x1) == bits(b.x1) && bits(a.y1) == bits(b.y1) && bits(a.x2) == bits(b.x2) &&
            bits(a.y2) == bits(b.y2),
        "ends");
  check(a.caption == b.caption, "caption");
  // A font on one side only is reported here, and the contents are compared only when both have
  // one, so "font" appears at most once.
  check(a.font.has_value() == b.font.has_value(), "font");
  if (a.font && b.font) {
    const FontDesign &f = *a.font, &g = *b.font;
    check(f.name == g.name && bits(f.size) == bits(g.size) && f.weight == g.weight &&
              f.italic == g.italic && f.underline == g.underline &&
              f.strikethrough == g.strikethrough && f.charset == g.charset,
          "font");
  }
  check(a.tab_index == b.tab_index, "tab_index");
  check(a.tag == b.tag, "tag");
  check(a.multi_line == b.multi_line, "multi_line");
  check(a.border_width == b.border_width, "border_width");
  check(a.border_style == b.border_style, "border_style");
  check(a.stretch == b.stretch, "stretch");
  check(a.integral_height == b.integral_height, "integral_height");
  check(a.picture == b.picture, "picture");
  check(a.tabs == b.tabs && a.tabs_per_row == b.tabs_per_row && a.current_tab == b.current_tab &&
            a.tab_captions == b.tab_captions && bits(a.tab_height) == bits(b.tab_height),
        "tabs");
  // Two different constructors therefore count as the same.
  check(static_cast<bool>(a.create) == static_cast<bool>(b.create), "create");
  // The fields are listed by hand above: one added to ControlDesign goes unnoticed until it has a
  // check of its own.
  return out;
}

}  // namespace morvane::host::testing
