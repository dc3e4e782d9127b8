/*
 * Shows a command button's caption and passes its clicks to the form's UserClick.
 */
#include "qt/controls/command_button_view.h"

#include "qt/form_window.h"
#include "qt/qt_text.h"

namespace morvane::qt {

CommandButtonView::CommandButtonView(FormWindow& window, host::CaptionControl& button)
    : WidgetView(&window), button_(button) {
  // Captured by reference: window and button must outlive the connection.
  connect(this, &QPushButton::clicked, this, [&window, &button] {
    window.TakeUserChange(button, [&] { return window.form().UserClick(button); });
  });
}

void CommandButtonView::ShowContent() {
  setText(ToQString(button_.caption()));
}

}  // namespace morvane::qt
