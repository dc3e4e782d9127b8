#include "morvane/host/control_kinds.h"

#include <algorithm>
#include <cstddef>

#include "morvane/host/controls/caption_controls.h"
#include "morvane/host/controls/file_list_box.h"
#include "morvane/host/controls/generic_control.h"
#include "morvane/host/controls/image.h"
#include "morvane/host/controls/line.h"
#include "morvane/host/controls/list_controls.h"
#include "morvane/host/controls/option_button.h"
#include "morvane/host/controls/page.h"
#include "morvane/host/controls/tab_dialog.h"
#include "morvane/host/controls/text_box.h"

namespace morvane::host {
namespace {

template <class T>
Ref<Control> Make(Form& form, const ControlDesign& d) {
  return MakeRef<T>(form, d);
}

using K = ControlKind;
constexpr int8_t kNo = KindDraws::kNone;

// In the order of ControlKind. A kind's draws are listed after those of the kinds before it:
// new places come after every place taken.
constexpr ControlKindInfo kKinds[] = {
    {.kind = K::kCommandButton,
     .type_name = "CommandButton",
     .stem = "Command",
     .has_box = true,
     .has_font = true,
     .has_tab_index = true,
     .shows_caption = true,
     .make = Make<CommandButton>,
     .draws = {.design = {0, 13}}},
    {.kind = K::kTextBox,
     .type_name = "TextBox",
     .stem = "Text",
     .has_box = true,
     .has_font = true,
     .has_tab_index = true,
     .shows_caption = true,
     .make = Make<TextBox>,
     .draws = {.design = {1, 12}, .own = 3}},
    {.kind = K::kCheckBox,
     .type_name = "CheckBox",
     .stem = "Check",
     .has_box = true,
     .has_font = true,
     .has_tab_index = true,
     .shows_caption = true,
     .make = Make<CheckBox>,
     .draws = {.design = {2, kNo}, .own = 1}},
    {.kind = K::kListBox,
     .type_name = "ListBox",
     .stem = "List",
     .has_box = true,
     .has_font = true,
     .has_tab_index = true,
     .shows_caption = false,
     .make = Make<ListBox>,
     .draws = {.design = {3, kNo}, .own = 6}},
    {.kind = K::kComboBox,
     .type_name = "ComboBox",
     .stem = "Combo",
     .has_box = true,
     .has_font = true,
     .has_tab_index = true,
     .shows_caption = true,
     .make = Make<ComboBox>,
     .draws = {.design = {4, kNo}, .own = 10}},
    {.kind = K::kFrame,
     .type_name = "Frame",
     .stem = "Frame",
     .has_box = true,
     .has_font = true,
     .has_tab_index = true,
     .shows_caption = true,
     .make = Make<Frame>,
     .draws = {.design = {5, kNo}, .own = 4}},
    {.kind = K::kLabel,
     .type_name = "Label",
     .stem = "Label",
     .has_box = true,
     .has_font = true,
     .has_tab_index = true,
     .shows_caption = true,
     .make = Make<Label>,
     .draws = {.design = {6, 11}}},
    {.kind = K::kLine,
     .type_name = "Line",
     .stem = "Line",
     .has_box = false,
     .has_font = false,
     .has_tab_index = false,
     .shows_caption = false,
     .make = Make<Line>,
     .draws = {.design = {7, 8}, .own = 7}},
    {.kind = K::kImage,
     .type_name = "Image",
     .stem = "Image",
     .has_box = true,
     .has_font = false,
     .has_tab_index = false,
     .shows_caption = false,
     .make = Make<Image>,
     .draws = {.design = {9, kNo}, .own = 9}},
    {.kind = K::kFileListBox,
     .type_name = "FileListBox",
     .stem = "File",
     .has_box = true,
     .has_font = true,
     .has_tab_index = true,
     .shows_caption = false,
     .make = Make<FileListBox>,
     .draws = {.rare = true}},
    {.kind = K::kTabDialog,
     .type_name = "SSTab",
     .stem = "SSTab",
     .has_box = true,
     .has_font = true,
     .has_tab_index = true,
     .shows_caption = false,
     .make = Make<TabDialog>,
     .draws = {.design = {10, kNo}, .own = 2}},
    {.kind = K::kOptionButton,
     .type_name = "OptionButton",
     .stem = "Option",
     .has_box = true,
     .has_font = true,
     .has_tab_index = true,
     .shows_caption = true,
     .make = Make<OptionButton>,
     .draws = {.design = {14, 15}, .own = 0}},
    {.kind = K::kGeneric,
     .type_name = "GenericControl",
     .stem = "Control",
     .has_box = true,
     .has_font = true,
     .has_tab_index = true,
     .shows_caption = false,
     .make = Make<GenericControl>,
     .draws = {.design = {16, kNo}, .own = 5}},
    {.kind = K::kPage,
     .type_name = "Page",
     .stem = "Page",
     .has_box = true,
     .has_font = true,
     .has_tab_index = true,
     .shows_caption = true,
     .make = Make<Page>,
     .draws = {.design = {17, kNo}, .own = 8}},
};

constexpr size_t kCount = static_cast<size_t>(ControlKind::kCOUNT);
static_assert(std::size(kKinds) == kCount, "every control kind has its record");

constexpr bool InKindOrder() {
  for (size_t i = 0; i < kCount; ++i) {
    if (static_cast<size_t>(kKinds[i].kind) != i) return false;
  }
  return true;
}
static_assert(InKindOrder(), "the records are in the order of ControlKind");

// The places of a draw are 0 to n - 1, each taken by one kind once: no place is left empty and
// none is shared.
template <class Places>
constexpr bool PlacesFill(Places places) {
  int taken[2 * kCount] = {};
  int n = 0;
  for (const ControlKindInfo& k : kKinds) {
    for (const int8_t p : places(k)) {
      if (p == KindDraws::kNone) continue;
      if (p < 0 || p >= static_cast<int>(std::size(taken))) return false;
      ++taken[p];
      n = std::max(n, p + 1);
    }
  }
  for (int p = 0; p < n; ++p) {
    if (taken[p] != 1) return false;
  }
  return true;
}
static_assert(PlacesFill([](const ControlKindInfo& k) { return k.draws.design; }),
              "the places of the designed kinds' draw are each taken once");
static_assert(PlacesFill([](const ControlKindInfo& k) { return std::array{k.draws.own}; }),
              "the places of the program's own kinds' draw are each taken once");

}  // namespace

const ControlKindInfo& KindInfo(ControlKind k) {
  // Design data may hold a number that is no kind: such a control is a label with the members
  // of every control with a box and a font, and a type name of no kind.
  static constexpr ControlKindInfo kNoKind{.kind = K::kCOUNT,
                                           .type_name = "Control",
                                           .stem = "Control",
                                           .has_box = true,
                                           .has_font = true,
                                           .has_tab_index = true,
                                           .shows_caption = true,
                                           .make = Make<Label>,
                                           .draws = {}};
  const auto i = static_cast<size_t>(k);
  return i < kCount ? kKinds[i] : kNoKind;
}

std::span<const ControlKindInfo> ControlKinds() {
  return kKinds;
}

}  // namespace morvane::host
