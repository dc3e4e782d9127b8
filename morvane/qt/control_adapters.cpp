#include "morvane/qt/control_adapters.h"

#include "morvane/qt/controls/check_box_view.h"
#include "morvane/qt/controls/combo_box_view.h"
#include "morvane/qt/controls/command_button_view.h"
#include "morvane/qt/controls/frame_view.h"
#include "morvane/qt/controls/generic_control_view.h"
#include "morvane/qt/controls/image_view.h"
#include "morvane/qt/controls/label_view.h"
#include "morvane/qt/controls/list_box_view.h"
#include "morvane/qt/controls/option_button_view.h"
#include "morvane/qt/controls/page_view.h"
#include "morvane/qt/controls/tab_dialog_view.h"
#include "morvane/qt/controls/text_box_view.h"

namespace morvane::qt {

ControlView* MakeControlView(ControlViewHost& owner, host::Control& c) {
  using host::ControlKind;
  // By the kind, and then by the class: a program's own control may say it is of a kind without
  // being of that kind's class, and is shown as a plain panel in its box.
  switch (c.kind()) {
    case ControlKind::kCommandButton:
      if (auto* x = dynamic_cast<host::CaptionControl*>(&c))
        return new CommandButtonView(owner, *x);
      break;
    case ControlKind::kCheckBox:
      if (auto* x = dynamic_cast<host::CheckBox*>(&c)) return new CheckBoxView(owner, *x);
      break;
    case ControlKind::kTextBox:
      if (auto* x = dynamic_cast<host::TextBox*>(&c)) {
        if (x->multi_line()) return new MultiLineTextBoxView(owner, *x);
        return new TextBoxView(owner, *x);
      }
      break;
    case ControlKind::kListBox:
    case ControlKind::kFileListBox:
      if (auto* x = dynamic_cast<host::ListBox*>(&c)) return new ListBoxView(owner, *x);
      break;
    case ControlKind::kComboBox:
      if (auto* x = dynamic_cast<host::ComboBox*>(&c)) return new ComboBoxView(owner, *x);
      break;
    case ControlKind::kFrame:
      if (auto* x = dynamic_cast<host::CaptionControl*>(&c)) return new FrameView(owner, *x);
      break;
    case ControlKind::kLabel:
      if (auto* x = dynamic_cast<host::CaptionControl*>(&c)) return new LabelView(*x);
      break;
    case ControlKind::kImage:
      if (auto* x = dynamic_cast<host::Image*>(&c)) return new ImageView(*x);
      break;
    case ControlKind::kTabDialog:
      if (auto* x = dynamic_cast<host::TabDialog*>(&c)) return new TabDialogView(owner, *x);
      break;
    case ControlKind::kOptionButton:
      if (auto* x = dynamic_cast<host::OptionButton*>(&c)) return new OptionButtonView(owner, *x);
      break;
    case ControlKind::kPage:
      if (auto* x = dynamic_cast<host::Page*>(&c)) return new PageView(owner, *x);
      break;
    case ControlKind::kGeneric:
      break;
    case ControlKind::kLine:
      // Drawn by its container; one that is no line is drawn by no one.
      return nullptr;
  }
  return new GenericControlView(owner, c);
}

}  // namespace morvane::qt
