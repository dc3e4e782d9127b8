/*
 * Hands each click to the form's UserClick inside the owner's TakeUserChange, and takes its text
 * from the model's caption whenever ShowContent runs.
 */
#include "morvane/qt/controls/command_button_view.h"

#include "morvane/qt/qt_text.h"

namespace morvane::qt {

CommandButtonView::CommandButtonView(ControlViewHost& owner, host::CaptionControl& button)
    : button_(button) {
  connect(this, &QPushButton::clicked, this, [&owner, &button] {
    owner.TakeUserChange(button, [&] { return owner.form().UserClick(button); });
  });
}

void CommandButtonView::ShowContent() {
  setText(ToQString(button_.caption()));
}

}  // namespace morvane::qt
