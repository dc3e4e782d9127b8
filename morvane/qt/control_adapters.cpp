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
      if (auto* x = c.As<host::CaptionControl>()) return new CommandButtonView(owner, *x);
      break;
    case ControlKind::kCheckBox:
      if (auto* x = c.As<host::CheckBox>()) return new CheckBoxView(owner, *x);
      break;
    case ControlKind::kTextBox:
      if (auto* x = c.As<host::TextBox>()) {
        if (x->multi_line()) return new MultiLineTextBoxView(owner, *x);
        return new TextBoxView(owner, *x);
      }
      break;
    case ControlKind::kListBox:
    case ControlKind::kFileListBox:
      if (auto* x = c.As<host::ListBox>()) return new ListBoxView(owner, *x);
      break;
    case ControlKind::kComboBox:
      if (auto* x = c.As<host::ComboBox>()) return new ComboBoxView(owner, *x);
      break;
    case ControlKind::kFrame:
      if (auto* x = c.As<host::CaptionControl>()) return new FrameView(owner, *x);
      break;
    case ControlKind::kLabel:
      if (auto* x = c.As<host::CaptionControl>()) return new LabelView(*x);
      break;
    case ControlKind::kImage:
      if (auto* x = c.As<host::Image>()) return new ImageView(*x);
      break;
    case ControlKind::kTabDialog:
      if (auto* x = c.As<host::TabDialog>()) return new TabDialogView(owner, *x);
      break;
    case ControlKind::kOptionButton:
      if (auto* x = c.As<host::OptionButton>()) return new OptionButtonView(owner, *x);
      break;
    case ControlKind::kPage:
      if (auto* x = c.As<host::Page>()) return new PageView(owner, *x);
      break;
    case ControlKind::kGeneric:
    case ControlKind::kCOUNT:
      break;
    case ControlKind::kLine:
      // Drawn by its container; one that is no line is drawn by no one.
      return nullptr;
  }
  return new GenericControlView(owner, c);
}

}  // namespace morvane::qt
