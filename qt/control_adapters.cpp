/*
 * Picks the adapter class by the control's kind and creates it over the control, cast down to that
 * kind's model class. FormWindow::CreateWidgets then parents the new widget to the window or its
 * container and applies its box, font and content.
 */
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
  // Every kind has a case: the compiler names a kind added without its adapter.
  switch (c.kind()) {
    // The casts are unchecked, so kind() must agree with the object's real class.
    case ControlKind::kCommandButton:
      return new CommandButtonView(owner, static_cast<host::CaptionControl&>(c));
    case ControlKind::kCheckBox:
      return new CheckBoxView(owner, static_cast<host::CheckBox&>(c));
    // The widget class is settled here, from multi_line() at the moment the adapter is made.
    case ControlKind::kTextBox: {
      auto& box = static_cast<host::TextBox&>(c);
      if (box.multi_line()) return new MultiLineTextBoxView(owner, box);
      return new TextBoxView(owner, box);
    }
    // Both kinds share one adapter, so a file list's model must also be a host::ListBox.
    case ControlKind::kListBox:
    case ControlKind::kFileListBox:
      return new ListBoxView(owner, static_cast<host::ListBox&>(c));
    case ControlKind::kComboBox:
      return new ComboBoxView(owner, static_cast<host::ComboBox&>(c));
    case ControlKind::kFrame:
      return new FrameView(owner, static_cast<host::CaptionControl&>(c));
    case ControlKind::kLabel:
      return new LabelView(static_cast<host::CaptionControl&>(c));
    case ControlKind::kImage:
      return new ImageView(static_cast<host::Image&>(c));
    case ControlKind::kTabDialog:
      return new TabDialogView(owner, static_cast<host::TabDialog&>(c));
    case ControlKind::kOptionButton:
      return new OptionButtonView(owner, static_cast<host::OptionButton&>(c));
    case ControlKind::kGeneric:
      return new GenericControlView(owner, static_cast<host::GenericControl&>(c));
    case ControlKind::kPage:
      return new PageView(owner, static_cast<host::Page&>(c));
    case ControlKind::kLine:
      // CreateWidgets skips the null, so a line gets no entry in shown_at_, and ApplyControl turns
      // its changes into a repaint of its container.
      return nullptr;  // drawn by its container
  }
  // Reached only when kind() holds a value that no case names.
  return nullptr;
}

}  // namespace morvane::qt
