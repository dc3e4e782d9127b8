#include "morvane/host/stored_design.h"

#include <array>
#include <bit>
#include <functional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "morvane/host/control_kinds.h"
#include "morvane/host/design_fields.h"

namespace morvane::host {
namespace {

using stored::Slot;

uint64_t Bits(double v) {
  return std::bit_cast<uint64_t>(v);
}

size_t FontHash(const FontDesign& f) {
  size_t h = 0;
  const auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15 + (h << 6); };
  fields::ForEach(kFontDesignFields, [&](const auto& field) {
    const auto& v = f.*field.member;
    using T = std::remove_cvref_t<decltype(v)>;
    if constexpr (std::is_same_v<T, Text>) {
      mix(std::hash<std::string_view>()(v.view()));
    } else if constexpr (std::is_same_v<T, double>) {
      mix(std::hash<uint64_t>()(Bits(v)));
    } else {
      mix(std::hash<T>()(v));
    }
  });
  return h;
}

// Calls `f` with each field of a control's design and the place it is kept at:
// f(field, slot, place).
template <class F>
void ForEachKept(F&& f) {
  [&]<size_t... I>(std::index_sequence<I...>) {
    (f(std::get<I>(kControlDesignFields), std::integral_constant<Slot, stored::SlotAt<I>()>(),
       std::integral_constant<size_t, stored::PlaceAt<I>()>()),
     ...);
  }
  (std::make_index_sequence<stored::kFields>());
}

// Whether a control uses coordinate `place` (0 to 7: the box, then a line's ends): the box when
// it `has_box`, else the ends. Each is at `place % 4` among the four it uses or does not.
bool Uses(bool has_box, size_t place) {
  return (place < 4) == has_box;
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
      if (fields::Same(fonts_[k], f)) return k + 1;
    }
    fonts_.push_back(f);
    fonts_.back().name = shared(f.name);
    same_hash.push_back(static_cast<uint32_t>(fonts_.size() - 1));
    return static_cast<uint32_t>(fonts_.size());
  };
  // What is kept aside is the form's own too.
  auto keep_aside = [&shared]<class T>(const T& v) -> T {
    if constexpr (std::is_same_v<T, std::vector<Text>>) {
      std::vector<Text> own;
      own.reserve(v.size());
      for (const Text& t : v) own.push_back(shared(t));
      return own;
    } else if constexpr (std::is_same_v<T, Text>) {
      return shared(v);
    } else {
      return v;
    }
  };

  const ControlDesign& plain = Plain();
  records_.reserve(controls.size());
  for (const ControlDesign& d : controls) {
    Record r;
    const bool has_box = KindInfo(d.kind).has_box;
    bool aside = false;
    ForEachKept([&](const auto& field, auto slot, auto place) {
      const auto& v = d.*field.member;
      if constexpr (slot == Slot::kText) {
        if (field.kept == Kept::kName) {
          // Names are mostly each a control's own, so they are not looked up; the elements of a
          // control array, which share one, come one after another.
          const Text* before = records_.empty() ? nullptr : &records_.back().texts[place];
          r.texts[place] = before && *before == v ? *before : Text(v.view());
        } else {
          r.texts[place] = shared(v);
        }
      } else if constexpr (slot == Slot::kShort) {
        r.shorts[place] = v;
      } else if constexpr (slot == Slot::kByte) {
        r.bytes[place] = static_cast<uint8_t>(v);
      } else if constexpr (slot == Slot::kFont) {
        r.font = v ? font_of(*v) : 0;
      } else if constexpr (slot == Slot::kCoordinate) {
        if (Uses(has_box, place)) {
          r.own[place % 4] = v;
        } else {
          aside |= Bits(v) != Bits(plain.*field.member);
        }
      } else {
        aside |= !fields::Same(v, plain.*field.member);
      }
    });
    if (aside) {
      Aside& a = asides_.emplace_back();
      ForEachKept([&](const auto& field, auto slot, auto place) {
        const auto& v = d.*field.member;
        if constexpr (slot == Slot::kCoordinate) {
          if (!Uses(has_box, place)) a.unused[place % 4] = v;
        } else if constexpr (slot == Slot::kAside) {
          std::get<place>(a.values) = keep_aside(v);
        }
      });
      r.aside = static_cast<uint32_t>(asides_.size());
    }
    records_.push_back(std::move(r));
  }
  fonts_.shrink_to_fit();
  asides_.shrink_to_fit();
}

void StoredControls::Get(size_t i, ControlDesign& out) const {
  static const Aside kNothing = [] {
    Aside a;
    ForEachKept([&](const auto& field, auto slot, auto place) {
      if constexpr (slot == Slot::kAside) std::get<place>(a.values) = Plain().*field.member;
    });
    return a;
  }();
  const Record& r = records_[i];
  const Aside& a = r.aside ? asides_[r.aside - 1] : kNothing;
  const bool has_box = KindInfo(kind(i)).has_box;
  ForEachKept([&](const auto& field, auto slot, auto place) {
    auto& v = out.*field.member;
    using T = std::remove_cvref_t<decltype(v)>;
    if constexpr (slot == Slot::kText) {
      v = r.texts[place];
    } else if constexpr (slot == Slot::kShort) {
      v = r.shorts[place];
    } else if constexpr (slot == Slot::kByte) {
      v = static_cast<T>(r.bytes[place]);
    } else if constexpr (slot == Slot::kFont) {
      if (r.font) {
        v = fonts_[r.font - 1];
      } else {
        v.reset();
      }
    } else if constexpr (slot == Slot::kCoordinate) {
      v = Uses(has_box, place) ? r.own[place % 4] : a.unused[place % 4];
    } else {
      v = std::get<place>(a.values);
    }
  });
}

StoredDesign::StoredDesign(const FormDesign& d) : FormSettings(d), controls(d.controls) {}

}  // namespace morvane::host
