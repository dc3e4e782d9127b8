/// @file
/// @file
/// The control kinds that the runtime knows, one record each: what the kind is called, what every
/// control of it has, and how a control of it is made. Everything that differs from kind to kind
/// and is not the kind's own class reads it here: the type name, the members every control of the
/// kind has, making a control from design data, the names a form's designer gives, the random
/// designs of the stress driver. A new kind is its class with its member table
/// (morvane/host/controls/) and its record in control_kinds.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "morvane/host/design.h"
#include "morvane/host/ref.h"
#include "morvane/host_export.h"

namespace morvane::host {

class Control;
class Form;

/// Where a kind stands in the random designs that the stress driver makes. A draw picks one of
/// its places at random, so a kind of two places comes twice as often as a kind of one; places,
/// not a count, so that adding a kind appends places and every other kind keeps the places it
/// had, and a seed still makes the form it made before.
struct KindDraws {
  static constexpr int8_t kNone = -1;
  /// Its places in the draw of a designed control's kind: none, one or two.
  std::array<int8_t, 2> design = {kNone, kNone};
  /// Drawn on its own, once in a hundred designed controls, instead (a file list box reads a
  /// directory each time it loads).
  bool rare = false;
  /// Its place in the draw of a program's own control of a kind the runtime knows, made as a
  /// plain control of that kind: kNone for a kind never made so.
  int8_t own = kNone;
};

struct ControlKindInfo {
  ControlKind kind;
  std::string_view type_name;  ///< what TypeName says of a control of the kind
  /// What a form's designer names a control of the kind: the stem and a number ("Command1").
  std::string_view stem;
  bool has_box;        ///< Left, Top, Width and Height; else a line's X1, Y1, X2 and Y2
  bool has_font;       ///< Font
  bool has_tab_index;  ///< a place in the tab order
  /// Whether its design's caption is the text it shows (its Caption, or a text box's Text).
  bool shows_caption;
  /// Makes a control of the kind's own class from design data.
  Ref<Control> (*make)(Form& form, const ControlDesign& d);
  KindDraws draws;
};

/// The record of kind `k`.
MORVANE_HOST_EXPORT const ControlKindInfo& KindInfo(ControlKind k);
/// Every kind's record, in the order of ControlKind.
MORVANE_HOST_EXPORT std::span<const ControlKindInfo> ControlKinds();

}  // namespace morvane::host
