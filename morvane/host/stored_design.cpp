#include "morvane/host/stored_design.h"

#include <array>
#include <bit>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace morvane::host {
namespace {

// The value bit for bit, so that what is kept is what was given (a negative zero, a NaN).
uint64_t Bits(double v) {
  return std::bit_cast<uint64_t>(v);
}

bool SameFont(const FontDesign& a, const FontDesign& b) {
  return a.name == b.name && Bits(a.size) == Bits(b.size) && a.weight == b.weight &&
         a.italic == b.italic && a.underline == b.underline && a.strikethrough == b.strikethrough &&
         a.charset == b.charset;
}

size_t FontHash(const FontDesign& f) {
  size_t h = std::hash<std::string_view>()(f.name.view());
  const auto mix = [&h](uint64_t v) {
    h ^= std::hash<uint64_t>()(v) + 0x9e3779b97f4a7c15 + (h << 6);
  };
  mix(Bits(f.size));
  mix(static_cast<uint64_t>(static_cast<uint16_t>(f.weight)) |
      static_cast<uint64_t>(f.italic) << 16 | static_cast<uint64_t>(f.underline) << 17 |
      static_cast<uint64_t>(f.strikethrough) << 18 |
      static_cast<uint64_t>(static_cast<uint16_t>(f.charset)) << 24);
  return h;
}

// The four coordinates that a control of this kind uses, and the four it does not.
template <class D>
auto Own(D& d) {
  return d.kind == ControlKind::kLine ? std::array{&d.x1, &d.y1, &d.x2, &d.y2}
                                      : std::array{&d.left, &d.top, &d.width, &d.height};
}
template <class D>
auto Unused(D& d) {
  return d.kind == ControlKind::kLine ? std::array{&d.left, &d.top, &d.width, &d.height}
                                      : std::array{&d.x1, &d.y1, &d.x2, &d.y2};
}

}  // namespace

StoredControls::StoredControls(const std::vector<ControlDesign>& controls) {
  // Equal texts and fonts are held once for the whole form: a Tag or a font face repeated on
  // many controls costs one copy. Texts never change, so sharing one is as good as a copy.
  //
  // The texts kept are the form's own copies, not the design's: when the caller lets its design
  // go, its texts go with it in one stretch, rather than leaving holes between texts of the form
  // that the next load would fill with controls and fonts in no order, and a scaling pass that
  // goes through them by position would wait on memory for each (twice the time at 100,000).
  std::unordered_map<std::string_view, Text> texts;
  auto shared = [&texts](const Text& t) -> Text {
    if (t.empty()) return t;
    auto it = texts.find(t.view());
    if (it == texts.end()) {
      const Text own(t.view());
      it = texts.emplace(own.view(), own).first;
    }
    return it->second;
  };
  std::unordered_map<size_t, std::vector<uint32_t>> fonts;  // by hash: places in fonts_
  auto font_of = [&](const FontDesign& f) -> uint32_t {
    std::vector<uint32_t>& same_hash = fonts[FontHash(f)];
    for (uint32_t k : same_hash) {
      if (SameFont(fonts_[k], f)) return k + 1;
    }
    fonts_.push_back(f);
    fonts_.back().name = shared(f.name);
    same_hash.push_back(static_cast<uint32_t>(fonts_.size() - 1));
    return static_cast<uint32_t>(fonts_.size());
  };

  records_.reserve(controls.size());
  for (const ControlDesign& d : controls) {
    Record r;
    // Names are mostly each a control's own, so they are not looked up; the elements of a
    // control array, which share one, come one after another.
    r.name = !records_.empty() && records_.back().name == d.name ? records_.back().name
                                                                 : Text(d.name.view());
    r.container = shared(d.container);
    r.caption = shared(d.caption);
    r.tag = shared(d.tag);
    const auto own = Own(d);
    for (size_t k = 0; k < 4; ++k) r.own[k] = *own[k];
    r.font = d.font ? font_of(*d.font) : 0;
    r.index = d.index;
    r.tab = d.tab;
    r.tab_index = d.tab_index;
    r.border_width = d.border_width;
    r.border_style = d.border_style;
    r.kind = d.kind;
    r.multi_line = d.multi_line;
    r.stretch = d.stretch;
    r.integral_height = d.integral_height;

    const auto unused = Unused(d);
    const ControlDesign& plain = Plain();
    bool aside = false;
    for (size_t k = 0; k < 4; ++k) aside |= Bits(*unused[k]) != 0;
    aside |= d.picture != nullptr || d.tabs != plain.tabs || d.tabs_per_row != plain.tabs_per_row ||
             d.current_tab != plain.current_tab || !d.tab_captions.empty() ||
             Bits(d.tab_height) != Bits(plain.tab_height) || static_cast<bool>(d.create);
    if (aside) {
      Aside& a = asides_.emplace_back();
      for (size_t k = 0; k < 4; ++k) a.unused[k] = *unused[k];
      a.picture = d.picture;
      a.tabs = d.tabs;
      a.tabs_per_row = d.tabs_per_row;
      a.current_tab = d.current_tab;
      for (const Text& t : d.tab_captions) a.tab_captions.push_back(shared(t));
      a.tab_height = d.tab_height;
      a.create = d.create;
      r.aside = static_cast<uint32_t>(asides_.size());
    }
    records_.push_back(std::move(r));
  }
  fonts_.shrink_to_fit();
  asides_.shrink_to_fit();
}

void StoredControls::Get(size_t i, ControlDesign& out) const {
  const Record& r = records_[i];
  out.kind = r.kind;
  out.name = r.name;
  out.index = r.index;
  out.container = r.container;
  out.tab = r.tab;
  const auto own = Own(out);
  for (size_t k = 0; k < 4; ++k) *own[k] = r.own[k];
  out.caption = r.caption;
  if (r.font) {
    out.font = fonts_[r.font - 1];
  } else {
    out.font.reset();
  }
  out.tab_index = r.tab_index;
  out.tag = r.tag;
  out.multi_line = r.multi_line;
  out.border_width = r.border_width;
  out.border_style = r.border_style;
  out.stretch = r.stretch;
  out.integral_height = r.integral_height;

  static const Aside kNothing;
  const Aside& a = r.aside ? asides_[r.aside - 1] : kNothing;
  const auto unused = Unused(out);
  for (size_t k = 0; k < 4; ++k) *unused[k] = a.unused[k];
  out.picture = a.picture;
  out.tabs = a.tabs;
  out.tabs_per_row = a.tabs_per_row;
  out.current_tab = a.current_tab;
  out.tab_captions = a.tab_captions;
  out.tab_height = a.tab_height;
  out.create = a.create;
}

StoredDesign::StoredDesign(const FormDesign& d)
    : name(d.name),
      caption(d.caption),
      tag(d.tag),
      kind(d.kind),
      client_width(d.client_width),
      client_height(d.client_height),
      font(d.font),
      controls(d.controls) {}

}  // namespace morvane::host
