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
#include <vector>

#include "morvane/host/design.h"
#include "morvane/host_export.h"

namespace morvane::host {

class MORVANE_HOST_EXPORT StoredControls {
 public:
  StoredControls() = default;
  explicit StoredControls(const std::vector<ControlDesign>& controls);

  size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  /// Sets every field of `out` to what the design said of control `i` (reusing what `out` holds,
  /// so that one ControlDesign serves a whole load).
  void Get(size_t i, ControlDesign& out) const;
  ControlDesign operator[](size_t i) const {
    ControlDesign d;
    Get(i, d);
    return d;
  }
  const Text& name(size_t i) const { return records_[i].name; }
  const Text& container(size_t i) const { return records_[i].container; }
  ControlKind kind(size_t i) const { return records_[i].kind; }
  int16_t index(size_t i) const { return records_[i].index; }
  /// The four coordinates that the control's kind uses, as given: Left, Top, Width and Height, or
  /// a Line's X1, Y1, X2 and Y2.
  const double (&coordinates(size_t i) const)[4] { return records_[i].own; }

 private:
  /// What only some controls have; a control without an Aside has what a ControlDesign starts
  /// with here.
  struct Aside {
    double unused[4] = {0, 0, 0, 0};  ///< x1..y2 of a control with a box, left..height of a Line
    PictureData picture;
    int16_t tabs = Plain().tabs;
    int16_t tabs_per_row = Plain().tabs_per_row;
    int16_t current_tab = Plain().current_tab;
    std::vector<Text> tab_captions;
    double tab_height = Plain().tab_height;
    std::function<Ref<Control>(Form&, const ControlDesign&)> create;
  };
  static const ControlDesign& Plain() {
    static const ControlDesign plain;
    return plain;
  }
  struct Record {
    Text name;
    Text container;
    Text caption;
    Text tag;
    double own[4];       ///< left..height of a control with a box, x1..y2 of a Line
    uint32_t font = 0;   ///< 1 + its place in fonts_; 0: the form's font
    uint32_t aside = 0;  ///< 1 + its place in asides_; 0: nothing aside
    int16_t index;
    int16_t tab;
    int16_t tab_index;
    int16_t border_width;
    int16_t border_style;
    ControlKind kind;
    bool multi_line;
    bool stretch;
    bool integral_height;
  };

  std::vector<Record> records_;
  std::vector<FontDesign> fonts_;
  std::vector<Aside> asides_;
};

/// A form's design as the form keeps it: the form's own settings as given, its controls stored.
struct MORVANE_HOST_EXPORT StoredDesign {
  StoredDesign() = default;
  /// Implicit: a form is made from design data.
  StoredDesign(const FormDesign& d);  ///< NOLINT

  Text name;
  Text caption;
  Text tag;
  FormKind kind = FormKind::kPlain;
  double client_width = 4800;
  double client_height = 3600;
  FontDesign font;
  StoredControls controls;
};

}  // namespace morvane::host
