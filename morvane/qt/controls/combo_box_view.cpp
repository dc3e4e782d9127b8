#include "morvane/qt/controls/combo_box_view.h"

#include <QLineEdit>

#include "morvane/qt/indicator_style.h"
#include "morvane/qt/qt_text.h"

namespace morvane::qt {

ComboBoxView::ComboBoxView(ControlViewHost& owner, host::ComboBox& combo) : combo_(combo) {
  setStyle(IndicatorStyle::Get());  // the arrow grows with the font
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  connect(this, &QComboBox::activated, this, [&owner, &combo](int i) {
    owner.TakeUserChange(combo, [&] { return owner.form().UserSelectRow(combo, i); });
  });
  connect(lineEdit(), &QLineEdit::textEdited, this, [&owner, &combo](const QString& s) {
    owner.TakeUserChange(combo, [&] { return owner.form().UserSetText(combo, FromQString(s)); });
  });
}

void ComboBoxView::ShowContent() {
  QStringList items;
  for (const host::Text& t : combo_.items()) items << ToQString(t);
  bool same = count() == items.size();
  for (int i = 0; same && i < items.size(); ++i) same = itemText(i) == items[i];
  if (!same) {
    clear();
    addItems(items);
  }
  if (currentIndex() != combo_.list_index()) setCurrentIndex(combo_.list_index());
  // Put back only when it differs: after each key the model holds what the user typed, and
  // putting it back would move the cursor to the end.
  if (const QString text = ToQString(combo_.text()); currentText() != text) setEditText(text);
}

}  // namespace morvane::qt
