/*
 * Replays two recorded layouts of a window on that window's own widgets, after moving them to a
 * second window. The constructor fixes one slot per widget and per line, Take fills the slots for
 * one size, and TakeWidgets then moves the widgets. From there each resize event and each paint
 * picks its layout by comparing the window's size with size 1. The destructor undoes the move, so
 * the source window has to outlive this one.
 */
#include "bench/plain_form1.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyledItemDelegate>

#include "morvane/host/controls/line.h"
#include "morvane/host/controls/list_controls.h"

namespace morvane::bench {

// Rows as high as the list's font asks for at each size; the front end's list asks the model.
class PlainForm1::RowDelegate : public QStyledItemDelegate {
 public:
  int height = 0;
  QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    return {QStyledItemDelegate::sizeHint(o, i).width(), height};
  }
};

PlainForm1::PlainForm1(qt::FormWindow& window, host::Form& form) : window_(window), form_(form) {
  for (const host::ControlRef& c : form.controls().items()) {
    if (QWidget* w = window.widget(*c)) places_.push_back({w, {}, {}, {}, nullptr, nullptr});
    if (c->kind() == host::ControlKind::kLine) {
      lines_.push_back({{}, static_cast<const host::Line&>(*c).border_width()});
    }
  }
}

// Both loops do nothing if TakeWidgets never ran. The widgets must leave before the QWidget base
// destructor runs, as it deletes the children it still has.
PlainForm1::~PlainForm1() {
  for (const Place& p : places_) {
    if (p.own_rows) static_cast<QAbstractItemView*>(p.widget)->setItemDelegate(p.own_rows);
  }
  for (const Moved& m : moved_) {
    m.widget->setParent(&window_);
    m.widget->setVisible(m.shown);
  }
}

void PlainForm1::Take(int k) {
  sizes_[k] = window_.size();
  size_t place = 0, line = 0;
  for (const host::ControlRef& c : form_.controls().items()) {
    if (c->kind() == host::ControlKind::kLine) {
      const auto& l = static_cast<const host::Line&>(*c);
      lines_[line++].at[k] = QLine(l.point_px(0), l.point_px(1), l.point_px(2), l.point_px(3));
    } else if (window_.widget(*c)) {
      // Slots are matched by rank, not by lookup, so the form must still have the controls, in the
      // order, that the constructor saw.
      Place& p = places_[place++];
      p.at[k] = p.widget->geometry();
      p.font[k] = p.widget->font();
      p.row_height[k] = c->kind() == host::ControlKind::kListBox
                            ? static_cast<const host::ListBox&>(*c).row_px()
                            : 0;
    }
  }
}

void PlainForm1::TakeWidgets() {
  // Only direct children are moved; deeper widgets come along with their parents. They are listed
  // first because setParent changes the child list walked here and hides the widget, so its shown
  // state is read beforehand.
  for (QObject* o : window_.children()) {
    for (const Place& p : places_) {
      if (p.widget == o) moved_.push_back({p.widget, !p.widget->isHidden()});
    }
  }
  window_.hide();
  for (const Moved& m : moved_) {
    m.widget->setParent(this);
    m.widget->setVisible(m.shown);
  }
  for (Place& p : places_) {
    if (p.row_height[0] == 0) continue;
    auto* list = static_cast<QAbstractItemView*>(p.widget);
    row_delegates_.push_back(std::make_unique<RowDelegate>());
    p.rows = row_delegates_.back().get();
    p.rows->height = p.row_height[0];
    p.own_rows = list->itemDelegate();
    list->setItemDelegate(p.rows);
    list->doItemsLayout();
  }
  setFont(window_.font());
  setWindowTitle(window_.windowTitle());
  resize(sizes_[0]);
}

void PlainForm1::resizeEvent(QResizeEvent*) {
  // Any size other than size 1 gets the layout of size 0.
  const int k = size() == sizes_[1] ? 1 : 0;
  for (const Place& p : places_) {
    if (p.widget->geometry() != p.at[k]) p.widget->setGeometry(p.at[k]);
    if (p.widget->font() != p.font[k]) {
      p.widget->setFont(p.font[k]);
      if (p.rows) {
        // A list lays out its rows for the new font at once: left to Qt, they are laid out
        // from a timer after the first paint, and the list is painted twice.
        p.rows->height = p.row_height[k];
        static_cast<QAbstractItemView*>(p.widget)->doItemsLayout();
      }
    }
  }
}

void PlainForm1::paintEvent(QPaintEvent*) {
  const int k = size() == sizes_[1] ? 1 : 0;
  QPainter p(this);
  for (const Line& l : lines_) {
    QPen pen(palette().color(QPalette::WindowText));
    pen.setWidth(l.width);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(l.at[k]);
  }
}

}  // namespace morvane::bench
