// A text box: a line editor, or a plain-text editor that wraps at its width for a multi-line
// one. What the user types becomes the control's Text.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

#include "morvane/host/controls/text_box.h"
#include "morvane/qt/control_view.h"

namespace morvane::qt {

class TextBoxView final : public WidgetView<QLineEdit> {
 public:
  TextBoxView(ControlViewHost& owner, host::TextBox& box);
  void ShowContent() override;

 private:
  host::TextBox& box_;
};

class MultiLineTextBoxView final : public WidgetView<QPlainTextEdit> {
 public:
  MultiLineTextBoxView(ControlViewHost& owner, host::TextBox& box);
  void ShowContent() override;

 private:
  host::TextBox& box_;
};

}  // namespace morvane::qt
