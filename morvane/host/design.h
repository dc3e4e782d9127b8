/// @file
/// Design data: what a form and its controls look like before the program changes anything.
/// Forms are built from these plain tables when they load, and again each time they load anew.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "morvane/host/font.h"
#include "morvane/host/ref.h"
#include "morvane/host/text.h"

namespace morvane::host {

class Control;
class Form;

/// The kinds of control that design data describes, each the runtime's intrinsic control of that
/// name.
enum class ControlKind : uint8_t {
  kCommandButton,
  kTextBox,
  kCheckBox,
  kListBox,
  kComboBox,
  kFrame,
  kLabel,
  kLine,
  kImage,
  kFileListBox,
  kTabDialog,     ///< the tabbed-dialog control
  kOptionButton,  ///< one of a group of choices: the option buttons of one container
  kGeneric,       ///< a control of a kind the runtime does not know itself: a box and a font
  kPage,          ///< one page of a control that shows one page at a time: a container
  kCOUNT,         ///< the number of kinds: each has its record in control_kinds.cpp
};

/// A plain form, a child form of the MDI parent, or the MDI parent form.
enum class FormKind : uint8_t { kPlain, kMDIChild, kMDIParent };

/// Picture data as a file holds it (a Windows bitmap), shared by every image that shows it.
using PictureData = std::shared_ptr<const std::vector<uint8_t>>;

/// A control as design data describes it.
struct ControlDesign {
  /// Its kind and its Name.
  ///@{
  ControlKind kind = ControlKind::kLabel;
  Text name;
  ///@}
  int16_t index = -1;  ///< the element's index in a control array, -1 for none
  Text container;      ///< the containing control's name; empty for the form
  int16_t tab = -1;    ///< for a control on the tabbed-dialog control: the tab that holds it

  /// Position and size in twips, relative to the container's client area (a Line uses x1..y2).
  /// Position and size in twips, relative to the container's client area; a Line uses its ends
  /// x1, y1, x2, y2 instead.
  ///@{
  double left = 0, top = 0, width = 0, height = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ///@}

  Text caption;                    ///< Caption, or Text for a text box or combo box
  std::optional<FontDesign> font;  ///< none: the form's font (for controls that have one)
  /// TabIndex; -1: the next one.
  int16_t tab_index = -1;
  /// Tag: keywords the scaler reads ("AutoResize", "NoResize", "NoFontResize") among a
  /// program's own words.
  Text tag;
  /// A text box's MultiLine, a Line's BorderWidth, BorderStyle, and an image's Stretch.
  ///@{
  bool multi_line = false;
  int16_t border_width = 1;
  int16_t border_style = 0;
  bool stretch = false;
  ///@}
  /// A list box shows whole rows only and a combo box's height follows its font, as the runtime's
  /// own do; false keeps the height as given (for a view whose widget lays out its own rows).
  bool integral_height = true;
  /// An image's picture; null for none.
  PictureData picture;

  /// The tabbed-dialog control's settings.
  /// The tabbed-dialog control's Tabs, TabsPerRow, Tab (the current one) and the tabs'
  /// captions.
  ///@{
  int16_t tabs = 3;
  int16_t tabs_per_row = 3;
  int16_t current_tab = 0;
  std::vector<Text> tab_captions;
  ///@}
  double tab_height = 0;  ///< hundredths of a millimetre

  /// A custom control, of a kind the runtime does not know itself, brings its own constructor;
  /// `kind` then only says which intrinsic control it resembles (a Line, or one with a box).
  /// Such a control answers its members through a table of its own (own_members.h).
  std::function<Ref<Control>(Form&, const ControlDesign&)> create;
};

/// A form's own settings: all that its design says but its controls. A form keeps them as given
/// (stored_design.h); each is listed in design_fields.h.
struct FormSettings {
  /// The form's Name (an identifier: the scaler records the form under it), Caption, Tag and
  /// kind.
  ///@{
  Text name;
  Text caption;
  Text tag;
  FormKind kind = FormKind::kPlain;
  ///@}
  double client_width = 4800;   ///< twips
  double client_height = 3600;  ///< twips
  FontDesign font;              ///< the host's default form font unless set
};

/// A form as design data describes it: its settings and its controls. A setting of the form
/// belongs in FormSettings, where the form keeps it (a field added here instead stops the build).
struct FormDesign : FormSettings {
  std::vector<ControlDesign> controls;  ///< in creation order
};

}  // namespace morvane::host
