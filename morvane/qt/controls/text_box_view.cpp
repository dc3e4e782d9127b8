#include "morvane/qt/controls/text_box_view.h"

#include "morvane/qt/qt_text.h"

namespace morvane::qt {
namespace {

// A text box keeps its lines ended by carriage return and line feed; Qt's editors by line feed.
QString ToEditorText(const host::Text& t) {
  return ToQString(t).replace("\r\n", "\n");
}
host::Text FromEditorText(QString s) {
  return FromQString(s.replace("\n", "\r\n"));
}

}  // namespace

TextBoxView::TextBoxView(ControlViewHost& owner, host::TextBox& box) : box_(box) {
  connect(this, &QLineEdit::textEdited, this, [&owner, &box](const QString& s) {
    owner.TakeUserChange(box, [&] { return owner.form().UserSetText(box, FromQString(s)); });
  });
}

void TextBoxView::ShowContent() {
  const QString shown = ToQString(box_.text());
  if (text() != shown) setText(shown);
}

MultiLineTextBoxView::MultiLineTextBoxView(ControlViewHost& owner, host::TextBox& box) : box_(box) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Tab and Shift+Tab go to the next and previous control, as in every other control, rather
  // than into the text.
  setTabChangesFocus(true);
  // Also emitted when the model's text is put on the editor; TakeUserChange knows that from the
  // user's typing.
  connect(this, &QPlainTextEdit::textChanged, this, [this, &owner, &box] {
    owner.TakeUserChange(
        box, [&] { return owner.form().UserSetText(box, FromEditorText(toPlainText())); });
  });
}

void MultiLineTextBoxView::ShowContent() {
  const QString shown = ToEditorText(box_.text());
  if (toPlainText() != shown) setPlainText(shown);
}

}  // namespace morvane::qt
