#include "morvane/qt/controls/list_box_view.h"

#include <QStyledItemDelegate>

#include "morvane/qt/qt_text.h"

namespace morvane::qt {
namespace {

class RowDelegate : public QStyledItemDelegate {
 public:
  RowDelegate(const host::ListBox& list, QObject* parent)
      : QStyledItemDelegate(parent), list_(list) {}
  QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    return {QStyledItemDelegate::sizeHint(o, i).width(), list_.row_px()};
  }

 private:
  const host::ListBox& list_;
};

}  // namespace

ListBoxView::ListBoxView(ControlViewHost& owner, host::ListBox& list) : list_(list) {
  setItemDelegate(new RowDelegate(list, this));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Also emitted when the model's selection is put on the list; TakeUserChange knows that from
  // the user's pick.
  connect(this, &QListWidget::currentRowChanged, this, [this, &owner, &list](int row) {
    if (focusing_) return;
    owner.TakeUserChange(list, [&] { return owner.form().UserSelectRow(list, row); });
  });
}

void ListBoxView::focusInEvent(QFocusEvent* e) {
  // A list without a current row makes its first row current when it takes the focus; that is
  // no pick of the user's, and the list goes on showing the model's selection.
  focusing_ = true;
  QListWidget::focusInEvent(e);
  if (currentRow() != list_.list_index()) ShowContent();
  focusing_ = false;
}

void ListBoxView::ShowContent() {
  QStringList items;
  for (const host::Text& t : list_.items()) items << ToQString(t);
  bool same = count() == items.size();
  for (int i = 0; same && i < items.size(); ++i) same = item(i)->text() == items[i];
  if (!same) {
    clear();
    addItems(items);
  }
  doItemsLayout();  // row heights follow the font
  setCurrentRow(list_.list_index());
}

}  // namespace morvane::qt
