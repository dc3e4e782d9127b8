/// @file
/// The design data that a form keeps, to build its controls anew at every load: all that the
/// design it was made from says, held compactly. Each control keeps one small record; what few
/// controls have (a picture, a tabbed dialog's settings, a constructor of its own, the coordinates
/// that a control of its kind does not use) sits aside, and equal texts and equal fonts are held
/// once. A form of a hundred thousand controls keeps its design in a third of what the design
/// data take, and the next load gets back exactly what was given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "morvane/host/design.h"
#include "morvane/host/design_fields.h"
#include "morvane/host_export.h"

namespace morvane::host {

namespace stored {

/// Where each field of a control's design is kept (design_fields.h): texts, small numbers and
/// single bytes each in an array of the record, the font as its place among the form's fonts,
/// the coordinates that the control's kind uses in the record, the rest aside.
enum class Slot : uint8_t { kText, kShort, kByte, kFont, kCoordinate, kAside };

using Fields = std::remove_cvref_t<decltype(kControlDesignFields)>;
inline constexpr size_t kFields = std::tuple_size_v<Fields>;

template <size_t I>
constexpr Slot SlotAt() {
  constexpr auto field = std::get<I>(kControlDesignFields);
  if constexpr (field.kept == Kept::kAside) {
    return Slot::kAside;
  } else if constexpr (field.kept == Kept::kCoordinate) {
    return Slot::kCoordinate;
  } else {
    using T = typename std::remove_cvref_t<decltype(field)>::Type;
    if constexpr (std::is_same_v<T, Text>) {
      return Slot::kText;
    } else if constexpr (std::is_same_v<T, int16_t>) {
      return Slot::kShort;
    } else if constexpr (std::is_same_v<T, std::optional<FontDesign>>) {
      return Slot::kFont;
    } else {
      static_assert(sizeof(T) == 1 && (std::is_enum_v<T> || std::is_same_v<T, bool>),
                    "a field of the record is a text, a small number, a byte or the font");
      return Slot::kByte;
    }
  }
}

/// How many fields before field I are kept in the same slot as it: its place there.
template <size_t I>
constexpr size_t PlaceAt() {
  return [&]<size_t... J>(std::index_sequence<J...>) {
    return ((SlotAt<J>() == SlotAt<I>() ? size_t{1} : size_t{0}) + ... + size_t{0});
  }
  (std::make_index_sequence<I>());
}

template <Slot S>
constexpr size_t CountIn() {
  return [&]<size_t... J>(std::index_sequence<J...>) {
    return ((SlotAt<J>() == S ? size_t{1} : size_t{0}) + ... + size_t{0});
  }
  (std::make_index_sequence<kFields>());
}
static_assert(CountIn<Slot::kCoordinate>() == 8, "the box and a line's ends");
static_assert(CountIn<Slot::kFont>() == 1, "one font");

/// The place in its slot of the field whose member is `M`.
template <auto M>
constexpr size_t PlaceOf() {
  return [&]<size_t... J>(std::index_sequence<J...>) {
    size_t place = SIZE_MAX;
    (
        [&] {
          constexpr auto field = std::get<J>(kControlDesignFields);
          if constexpr (std::is_same_v<decltype(field.member), decltype(M)>) {
            if (field.member == M) place = PlaceAt<J>();
          }
        }(),
        ...);
    return place;
  }
  (std::make_index_sequence<kFields>());
}

/// The fields kept aside, as a tuple of their types.
template <size_t... I>
auto AsideTuple(std::index_sequence<I...>) -> decltype(std::tuple_cat(
    std::conditional_t<SlotAt<I>() == Slot::kAside,
                       std::tuple<typename std::tuple_element_t<I, Fields>::Type>,
                       std::tuple<>>{}...));
using AsideValues = decltype(AsideTuple(std::make_index_sequence<kFields>()));

}  // namespace stored

/// The controls of a design as a form keeps them for its next load: one compact record per
/// control, what a kind does not use left out.
class MORVANE_HOST_EXPORT StoredControls {
 public:
  StoredControls() = default;
  /// The records of `controls`, in order.
  explicit StoredControls(const std::vector<ControlDesign>& controls);

  /// How many controls there are, and whether there are none.
  ///@{
  size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  ///@}
  /// Sets every field of `out` to what the design said of control `i` (reusing what `out` holds,
  /// so that one ControlDesign serves a whole load).
  void Get(size_t i, ControlDesign& out) const;
  /// The design of control `i`.
  ControlDesign operator[](size_t i) const {
    ControlDesign d;
    Get(i, d);
    return d;
  }
  /// Control `i`'s name, its container's name, its kind and its index in a control array.
  ///@{
  const Text& name(size_t i) const {
    return records_[i].texts[stored::PlaceOf<&ControlDesign::name>()];
  }
  const Text& container(size_t i) const {
    return records_[i].texts[stored::PlaceOf<&ControlDesign::container>()];
  }
  ControlKind kind(size_t i) const {
    return static_cast<ControlKind>(records_[i].bytes[stored::PlaceOf<&ControlDesign::kind>()]);
  }
  int16_t index(size_t i) const {
    return records_[i].shorts[stored::PlaceOf<&ControlDesign::index>()];
  }
  ///@}
  /// The four coordinates that the control's kind uses, as given: Left, Top, Width and Height, or
  /// a Line's X1, Y1, X2 and Y2.
  const double (&coordinates(size_t i) const)[4] { return records_[i].own; }

 private:
  /// What only some controls have; a control without an Aside has what a ControlDesign starts
  /// with here.
  struct Aside {
    double unused[4] = {0, 0, 0, 0};  ///< the four coordinates that its kind does not use
    stored::AsideValues values;
  };
  static const ControlDesign& Plain() {
    static const ControlDesign plain;
    return plain;
  }
  struct Record {
    Text texts[stored::CountIn<stored::Slot::kText>()];
    double own[4];       ///< the four coordinates that its kind uses
    uint32_t font = 0;   ///< 1 + its place in fonts_; 0: the form's font
    uint32_t aside = 0;  ///< 1 + its place in asides_; 0: nothing aside
    int16_t shorts[stored::CountIn<stored::Slot::kShort>()];
    uint8_t bytes[stored::CountIn<stored::Slot::kByte>()];
  };

  std::vector<Record> records_;
  std::vector<FontDesign> fonts_;
  std::vector<Aside> asides_;
};

/// A form's design as the form keeps it: the form's own settings as given, its controls stored.
struct MORVANE_HOST_EXPORT StoredDesign : FormSettings {
  StoredDesign() = default;
  /// Implicit: a form is made from design data.
  StoredDesign(const FormDesign& d);  ///< NOLINT

  StoredControls controls;  ///< the form's controls, in creation order
};

}  // namespace morvane::host
