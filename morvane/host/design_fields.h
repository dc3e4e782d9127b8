/// @file
/// Each field of a control's design, of a font's and of a form's own settings, declared once: its
/// name, the member, and how a form keeps it (stored_design.h). What goes through every field
/// (keeping a design and giving it back, telling two designs apart) goes through these lists, so
/// that a field added to the design is kept and compared as soon as it is listed here; one left out
/// of a list stops the build.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "morvane/host/design.h"
#include "morvane/host/font.h"
#include "morvane/host/text.h"

namespace morvane::host {

/// How a form keeps a field of a control's design.
enum class Kept : uint8_t {
  kRecord,      ///< in the record that every control has; equal texts held once for the form
  kName,        ///< the control's name: its own, shared only by the elements of a control array
  kCoordinate,  ///< one of the eight coordinates: the four its kind uses in the record, else aside
  kAside,       ///< aside, with what only some controls have, when it is not as a design starts
};

/// One field of a design (of `Of`, of type `T`): its name, the member it is, and where a form
/// keeps it.
template <class Of, class T>
struct Field {
  /// The field's type, its name, the member and where it is kept.
  ///@{
  using Type = T;
  std::string_view name;
  T Of::*member;
  Kept kept = Kept::kRecord;
  ///@}
};

/// The fields of a control's design. The coordinates are the box (Left, Top, Width, Height) and
/// then a line's ends (X1, Y1, X2, Y2), in that order.
inline constexpr std::tuple kControlDesignFields{
    Field<ControlDesign, ControlKind>{"kind", &ControlDesign::kind},
    Field<ControlDesign, Text>{"name", &ControlDesign::name, Kept::kName},
    Field<ControlDesign, int16_t>{"index", &ControlDesign::index},
    Field<ControlDesign, Text>{"container", &ControlDesign::container},
    Field<ControlDesign, int16_t>{"tab", &ControlDesign::tab},
    Field<ControlDesign, double>{"left", &ControlDesign::left, Kept::kCoordinate},
    Field<ControlDesign, double>{"top", &ControlDesign::top, Kept::kCoordinate},
    Field<ControlDesign, double>{"width", &ControlDesign::width, Kept::kCoordinate},
    Field<ControlDesign, double>{"height", &ControlDesign::height, Kept::kCoordinate},
    Field<ControlDesign, double>{"x1", &ControlDesign::x1, Kept::kCoordinate},
    Field<ControlDesign, double>{"y1", &ControlDesign::y1, Kept::kCoordinate},
    Field<ControlDesign, double>{"x2", &ControlDesign::x2, Kept::kCoordinate},
    Field<ControlDesign, double>{"y2", &ControlDesign::y2, Kept::kCoordinate},
    Field<ControlDesign, Text>{"caption", &ControlDesign::caption},
    Field<ControlDesign, std::optional<FontDesign>>{"font", &ControlDesign::font},
    Field<ControlDesign, int16_t>{"tab_index", &ControlDesign::tab_index},
    Field<ControlDesign, Text>{"tag", &ControlDesign::tag},
    Field<ControlDesign, bool>{"multi_line", &ControlDesign::multi_line},
    Field<ControlDesign, int16_t>{"border_width", &ControlDesign::border_width},
    Field<ControlDesign, int16_t>{"border_style", &ControlDesign::border_style},
    Field<ControlDesign, bool>{"stretch", &ControlDesign::stretch},
    Field<ControlDesign, bool>{"integral_height", &ControlDesign::integral_height},
    Field<ControlDesign, PictureData>{"picture", &ControlDesign::picture, Kept::kAside},
    Field<ControlDesign, int16_t>{"tabs", &ControlDesign::tabs, Kept::kAside},
    Field<ControlDesign, int16_t>{"tabs_per_row", &ControlDesign::tabs_per_row, Kept::kAside},
    Field<ControlDesign, int16_t>{"current_tab", &ControlDesign::current_tab, Kept::kAside},
    Field<ControlDesign, std::vector<Text>>{"tab_captions", &ControlDesign::tab_captions,
                                            Kept::kAside},
    Field<ControlDesign, double>{"tab_height", &ControlDesign::tab_height, Kept::kAside},
    Field<ControlDesign, decltype(ControlDesign::create)>{"create", &ControlDesign::create,
                                                          Kept::kAside},
};

/// The fields of a font's design.
inline constexpr std::tuple kFontDesignFields{
    Field<FontDesign, Text>{"name", &FontDesign::name},
    Field<FontDesign, double>{"size", &FontDesign::size},
    Field<FontDesign, int16_t>{"weight", &FontDesign::weight},
    Field<FontDesign, bool>{"italic", &FontDesign::italic},
    Field<FontDesign, bool>{"underline", &FontDesign::underline},
    Field<FontDesign, bool>{"strikethrough", &FontDesign::strikethrough},
    Field<FontDesign, int16_t>{"charset", &FontDesign::charset},
};

/// The fields of a form's own settings, which the form keeps as given; its controls are each a
/// ControlDesign.
inline constexpr std::tuple kFormSettingsFields{
    Field<FormSettings, Text>{"name", &FormSettings::name},
    Field<FormSettings, Text>{"caption", &FormSettings::caption},
    Field<FormSettings, Text>{"tag", &FormSettings::tag},
    Field<FormSettings, FormKind>{"kind", &FormSettings::kind},
    Field<FormSettings, double>{"client_width", &FormSettings::client_width},
    Field<FormSettings, double>{"client_height", &FormSettings::client_height},
    Field<FormSettings, FontDesign>{"font", &FormSettings::font},
};

namespace fields {

/// The number of fields of aggregate `T`: the most initializers it takes.
struct AnyValue {
  template <class U>
  operator U() const;
};
template <class T, class... A>
constexpr size_t CountOf() {
  if constexpr (requires { T{std::declval<A>()...}; }) {
    return CountOf<T, A..., AnyValue>();
  } else {
    return sizeof...(A) - 1;
  }
}

static_assert(std::tuple_size_v<decltype(kControlDesignFields)> == CountOf<ControlDesign>(),
              "every field of ControlDesign is listed in kControlDesignFields");
static_assert(std::tuple_size_v<decltype(kFontDesignFields)> == CountOf<FontDesign>(),
              "every field of FontDesign is listed in kFontDesignFields");
static_assert(std::tuple_size_v<decltype(kFormSettingsFields)> == CountOf<FormSettings>(),
              "every field of FormSettings is listed in kFormSettingsFields");
static_assert(
    CountOf<FormDesign>() == 2,
    "a form's design is its settings and its controls: a setting belongs in FormSettings");

/// Calls `f` with each field of `list`.
template <class List, class F>
constexpr void ForEach(const List& list, F&& f) {
  std::apply([&f](const auto&... field) { (f(field), ...); }, list);
}

/// Whether two values of a field are the same: numbers bit for bit (a negative zero, a NaN), a
/// picture by the data it shares, a constructor of its own by whether there is one.
inline bool Same(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}
template <class T>
bool Same(const T& a, const T& b);
inline bool Same(const FontDesign& a, const FontDesign& b) {
  bool same = true;
  ForEach(kFontDesignFields,
          [&](const auto& field) { same = same && Same(a.*field.member, b.*field.member); });
  return same;
}
inline bool Same(const FormSettings& a, const FormSettings& b) {
  bool same = true;
  ForEach(kFormSettingsFields,
          [&](const auto& field) { same = same && Same(a.*field.member, b.*field.member); });
  return same;
}
template <class T>
bool Same(const std::optional<T>& a, const std::optional<T>& b) {
  return a.has_value() == b.has_value() && (!a || Same(*a, *b));
}
template <class T>
bool Same(const std::vector<T>& a, const std::vector<T>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!Same(a[i], b[i])) return false;
  }
  return true;
}
template <class R, class... A>
bool Same(const std::function<R(A...)>& a, const std::function<R(A...)>& b) {
  return static_cast<bool>(a) == static_cast<bool>(b);
}
template <class T>
bool Same(const T& a, const T& b) {
  return a == b;
}

}  // namespace fields
}  // namespace morvane::host
