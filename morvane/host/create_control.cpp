#include "morvane/host/create_control.h"

#include <string>

#include "morvane/host/err_object.h"
#include "morvane/host/quoted_text.h"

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

ControlRef Create(Form& form, const ControlDesign& d) {
  if (d.create) return d.create(form, d);
  switch (d.kind) {
    case ControlKind::kCommandButton:
      return MakeRef<CommandButton>(form, d);
    case ControlKind::kCheckBox:
      return MakeRef<CheckBox>(form, d);
    case ControlKind::kLabel:
      return MakeRef<Label>(form, d);
    case ControlKind::kFrame:
      return MakeRef<Frame>(form, d);
    case ControlKind::kTextBox:
      return MakeRef<TextBox>(form, d);
    case ControlKind::kListBox:
      return MakeRef<ListBox>(form, d);
    case ControlKind::kComboBox:
      return MakeRef<ComboBox>(form, d);
    case ControlKind::kLine:
      return MakeRef<Line>(form, d);
    case ControlKind::kImage:
      return MakeRef<Image>(form, d);
    case ControlKind::kFileListBox:
      return MakeRef<FileListBox>(form, d);
    case ControlKind::kTabDialog:
      return MakeRef<TabDialog>(form, d);
    case ControlKind::kOptionButton:
      return MakeRef<OptionButton>(form, d);
    case ControlKind::kGeneric:
      return MakeRef<GenericControl>(form, d);
    case ControlKind::kPage:
      return MakeRef<Page>(form, d);
  }
  return MakeRef<Label>(form, d);
}

}  // namespace

Result<ControlRef> CreateControl(Form& form, const ControlDesign& d, const FontDesign& form_font) {
  ControlRef c;
  if (d.font || !Control::HasFont(d.kind)) {
    c = Create(form, d);
  } else {
    ControlDesign with_font = d;
    with_font.font = form_font;
    c = Create(form, with_font);
  }
  if (c) return c;
  std::string name(d.name.view());
  if (d.index >= 0) name += "(" + std::to_string(d.index) + ")";
  Err().LeaveWords(ErrNo::kInvalidPropertyValue,
                   "Invalid property value: the control " + QuotedText(name) +
                       " has a constructor of its own that made no control");
  return ErrNo::kInvalidPropertyValue;
}

}  // namespace morvane::host
