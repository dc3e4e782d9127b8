#include "qt/form_window.h"

#include <algorithm>
#include <utility>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>

#include "host/application.h"
#include "host/controls/caption_controls.h"
#include "host/controls/line.h"
#include "host/controls/list_controls.h"
#include "host/controls/text_box.h"
#include "host/member_access.h"
#include "qt/control_widgets.h"
#include "qt/qt_fonts.h"

namespace morvane::qt {
namespace {

QString ToQString(const host::Text& t) {
  const std::string_view v = t.view();
  return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size()));
}

// A text box keeps its lines ended by carriage return and line feed; Qt's editors by line feed.
QString ToEditorText(const host::Text& t) {
  return ToQString(t).replace("\r\n", "\n");
}
host::Text FromEditorText(QString s) {
  return host::Text(s.replace("\n", "\r\n").toStdString());
}

// A list box shows whole rows of the model's row height, so that what the user sees snaps the
// way the model's height does.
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

bool IsList(host::ControlKind k) {
  return k == host::ControlKind::kListBox || k == host::ControlKind::kFileListBox;
}

// Asks the window to put its kept changes on its widgets when the event loop next runs.
const QEvent::Type kApplyPendingEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

FormWindow::FormWindow(host::Form& form) : form_(&form) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  // A window system that does not answer in time gets no more waiting: what the window shows
  // then is what the model hears.
  await_timer_.setSingleShot(true);
  await_timer_.setInterval(300);
  connect(&await_timer_, &QTimer::timeout, this, [this] {
    awaited_.reset();
    SyncFromWindow();
  });
  // The smallest client area the model lets a sizable window have.
  setMinimumSize(host::WindowFrame::kMinWidth - host::WindowFrame::kExtraWidth, 1);
  ApplyingModel applying(*this);
  setWindowTitle(ToQString(form.caption()));
  setFont(fonts_.Get(form.font()));
  CreateWidgets();
  resize(form.client_width_px(), form.client_height_px());
}

FormWindow::~FormWindow() {
  EndModalLoop();
}

QWidget* FormWindow::widget(const host::Control& c) const {
  auto it = shown_at_.find(&c);
  return it == shown_at_.end() ? nullptr : shown_[it->second].widget;
}

void FormWindow::CreateWidgets() {
  const auto& items = form_->controls().items();
  controls_.assign(items.begin(), items.end());
  for (const host::ControlRef& c : controls_) {
    if (QWidget* w = CreateWidget(*c)) {
      shown_at_[c.get()] = shown_.size();
      shown_.push_back({c.get(), w});
    }
  }
  pending_.reserve(shown_.size());
  // Containers may come after what they hold in the design order: place children once all
  // widgets exist.
  for (const host::ControlRef& c : controls_) {
    QWidget* w = widget(*c);
    if (!w) continue;
    if (const host::Control* box = c->container()) {
      if (QWidget* parent = widget(*box)) w->setParent(parent);
    }
    ApplyGeometry(*c);
    w->setFont(c->font() ? fonts_.Get(*c->font()) : font());
    ApplyContent(*c);
  }
  ApplyTabOrder();
}

QWidget* FormWindow::CreateWidget(host::Control& c) {
  using host::ControlKind;
  switch (c.kind()) {
    case ControlKind::kLine:
      return nullptr;  // drawn by its container
    case ControlKind::kCommandButton: {
      auto* b = new QPushButton(this);
      connect(b, &QPushButton::clicked, this,
              [this, &c] { UserAction([&] { form_->UserClick(c); }); });
      return b;
    }
    case ControlKind::kCheckBox: {
      auto* b = new QCheckBox(this);
      connect(b, &QCheckBox::clicked, this, [this, &c] {
        UserAction([&] { form_->UserClick(c); });
        // The model toggles the value, or refuses the click; either way it has the last word.
        if (!unloaded_) ApplyContent(c);
      });
      return b;
    }
    case ControlKind::kTextBox: {
      auto& box = static_cast<host::TextBox&>(c);
      if (box.multi_line()) {
        auto* e = new QPlainTextEdit(this);
        e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        e->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        connect(e, &QPlainTextEdit::textChanged, this, [this, e, &box] {
          if (applying_ > 0) return;
          bool taken = false;
          UserAction([&] {
            taken = host::SetText(&box, host::Member::kText, FromEditorText(e->toPlainText())).ok();
          });
          if (!taken && !unloaded_) ApplyContent(box);
        });
        return e;
      }
      auto* e = new QLineEdit(this);
      connect(e, &QLineEdit::textEdited, this, [this, &box](const QString& s) {
        bool taken = false;
        UserAction([&] {
          taken = host::SetText(&box, host::Member::kText, host::Text(s.toStdString())).ok();
        });
        if (!taken && !unloaded_) ApplyContent(box);
      });
      return e;
    }
    case ControlKind::kListBox:
    case ControlKind::kFileListBox: {
      auto& list = static_cast<host::ListBox&>(c);
      auto* l = new QListWidget(this);
      l->setItemDelegate(new RowDelegate(list, l));
      l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      connect(l, &QListWidget::currentRowChanged, this, [this, &list](int row) {
        if (applying_ > 0) return;
        bool taken = false;
        UserAction([&] { taken = list.SetListIndex(row).ok(); });
        if (!taken && !unloaded_) ApplyContent(list);
      });
      return l;
    }
    case ControlKind::kComboBox: {
      auto& combo = static_cast<host::ComboBox&>(c);
      auto* b = new QComboBox(this);
      b->setEditable(true);
      b->setInsertPolicy(QComboBox::NoInsert);
      connect(b, &QComboBox::activated, this, [this, &combo](int i) {
        bool taken = false;
        UserAction([&] { taken = combo.SetListIndex(i).ok(); });
        if (!taken && !unloaded_) ApplyContent(combo);
      });
      connect(b->lineEdit(), &QLineEdit::textEdited, this, [this, &combo](const QString& s) {
        bool taken = false;
        UserAction([&] {
          taken = host::SetText(&combo, host::Member::kText, host::Text(s.toStdString())).ok();
        });
        if (!taken && !unloaded_) ApplyContent(combo);
      });
      return b;
    }
    case ControlKind::kFrame:
      return new FrameWidget(*this, c, this);
    case ControlKind::kLabel: {
      auto* l = new QLabel(this);
      l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      l->setWordWrap(true);
      return l;
    }
    case ControlKind::kImage:
      return new ImageWidget(static_cast<host::Image&>(c), this);
    case ControlKind::kTabDialog:
      return new TabDialogWidget(*this, static_cast<host::TabDialog&>(c), this);
  }
  return nullptr;
}

void FormWindow::ApplyTabOrder() {
  std::vector<const host::Control*> order;
  for (const host::ControlRef& c : controls_) {
    QWidget* w = widget(*c);
    if (c->tab_index() < 0 || !w || w->focusPolicy() == Qt::NoFocus) continue;
    order.push_back(c.get());
  }
  std::stable_sort(order.begin(), order.end(), [](const host::Control* a, const host::Control* b) {
    return a->tab_index() < b->tab_index();
  });
  for (size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(widget(*order[i - 1]), widget(*order[i]));
  }
}

void FormWindow::ApplyGeometry(host::Control& c) {
  QWidget* w = widget(c);
  if (!w) return;
  ApplyingModel applying(*this);
  w->setGeometry(c.box_px(host::Box::kLeft), c.box_px(host::Box::kTop), c.box_px(host::Box::kWidth),
                 c.box_px(host::Box::kHeight));
}

void FormWindow::ApplyContent(host::Control& c) {
  using host::ControlKind;
  QWidget* w = widget(c);
  if (!w) return;
  ApplyingModel applying(*this);
  switch (c.kind()) {
    case ControlKind::kCommandButton:
      static_cast<QPushButton*>(w)->setText(
          ToQString(static_cast<host::CaptionControl&>(c).caption()));
      break;
    case ControlKind::kCheckBox: {
      auto& check = static_cast<host::CheckBox&>(c);
      auto* b = static_cast<QCheckBox*>(w);
      b->setText(ToQString(check.caption()));
      b->setCheckState(check.value() == 1   ? Qt::Checked
                       : check.value() == 2 ? Qt::PartiallyChecked
                                            : Qt::Unchecked);
      break;
    }
    case ControlKind::kLabel:
      static_cast<QLabel*>(w)->setText(ToQString(static_cast<host::Label&>(c).caption()));
      break;
    case ControlKind::kFrame:
      static_cast<QGroupBox*>(w)->setTitle(ToQString(static_cast<host::Frame&>(c).caption()));
      break;
    case ControlKind::kTextBox: {
      auto& box = static_cast<host::TextBox&>(c);
      if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        const QString text = ToEditorText(box.text());
        if (e->toPlainText() != text) e->setPlainText(text);
      } else if (auto* l = qobject_cast<QLineEdit*>(w)) {
        const QString text = ToQString(box.text());
        if (l->text() != text) l->setText(text);
      }
      break;
    }
    case ControlKind::kListBox:
    case ControlKind::kFileListBox: {
      auto& list = static_cast<host::ListControl&>(c);
      auto* l = static_cast<QListWidget*>(w);
      QStringList items;
      for (const host::Text& t : list.items()) items << ToQString(t);
      bool same = l->count() == items.size();
      for (int i = 0; same && i < items.size(); ++i) same = l->item(i)->text() == items[i];
      if (!same) {
        l->clear();
        l->addItems(items);
      }
      l->doItemsLayout();  // row heights follow the font
      l->setCurrentRow(list.list_index());
      break;
    }
    case ControlKind::kComboBox: {
      auto& combo = static_cast<host::ComboBox&>(c);
      auto* b = static_cast<QComboBox*>(w);
      QStringList items;
      for (const host::Text& t : combo.items()) items << ToQString(t);
      bool same = b->count() == items.size();
      for (int i = 0; same && i < items.size(); ++i) same = b->itemText(i) == items[i];
      if (!same) {
        b->clear();
        b->addItems(items);
      }
      b->setCurrentIndex(combo.list_index());
      b->setEditText(ToQString(combo.text()));
      break;
    }
    case ControlKind::kImage:
      static_cast<ImageWidget*>(w)->Reload();
      break;
    case ControlKind::kTabDialog:
    case ControlKind::kLine:
      break;
  }
  w->setVisible(c.visible());
  w->setEnabled(c.enabled());
  w->update();
}

void FormWindow::ApplyControl(host::Control& c, host::Member m) {
  if (c.kind() == host::ControlKind::kLine) {
    // A line is part of its container's drawing.
    const auto on = c.container() ? shown_at_.find(c.container()) : shown_at_.end();
    Keep(on != shown_at_.end() ? on->second : kTheForm, kRepaint);
    return;
  }
  const auto it = shown_at_.find(&c);
  if (it == shown_at_.end()) return;
  switch (m) {
    case host::Member::kLeft:
    case host::Member::kTop:
    case host::Member::kWidth:
    case host::Member::kHeight:
      Keep(it->second, kPlace);
      break;
    case host::Member::kFont:
      Keep(it->second, kFont);
      break;
    default:
      ApplyContent(c);
      break;
  }
}

void FormWindow::Keep(size_t shown, Pending what) {
  if (unloaded_) return;
  if (shown == kTheForm) {
    repaint_pending_ = true;
  } else {
    Shown& s = shown_[shown];
    if (s.pending == 0) pending_.push_back(shown);
    s.pending |= what;
  }
  if (!std::exchange(apply_posted_, true)) {
    QCoreApplication::postEvent(this, new QEvent(kApplyPendingEvent));
  }
}

void FormWindow::ApplyPending() {
  if (unloaded_ || (pending_.empty() && !repaint_pending_)) return;
  ApplyingModel applying(*this);
  // Place before font, as a widget laid out for its new size then gets its new font once. By
  // index: whatever a widget does meanwhile, the list may grow but stays valid.
  for (size_t k = 0; k < pending_.size(); ++k) {
    Shown& s = shown_[pending_[k]];
    const uint8_t what = std::exchange(s.pending, 0);
    host::Control& c = *s.control;
    if (what & kPlace) {
      s.widget->setGeometry(c.box_px(host::Box::kLeft), c.box_px(host::Box::kTop),
                            c.box_px(host::Box::kWidth), c.box_px(host::Box::kHeight));
    }
    if ((what & kFont) && c.font()) {
      s.widget->setFont(fonts_.Get(*c.font()));
      // Rows are as high as the model says for the new font, laid out now rather than after
      // the next paint, which would paint the list twice.
      if (IsList(c.kind())) static_cast<QListWidget*>(s.widget)->doItemsLayout();
    }
    if (what & kRepaint) s.widget->update();
  }
  pending_.clear();
  if (std::exchange(repaint_pending_, false)) update();
}

void FormWindow::ApplyForm(host::Member m) {
  switch (m) {
    case host::Member::kVisible: {
      ApplyingModel applying(*this);
      if (form_->visible()) {
        // Modality can only be set on a hidden window; the model says before the window shows.
        setWindowModality(form_->modal() ? Qt::ApplicationModal : Qt::NonModal);
        ApplyWindowSize();
        show();
        ApplyWindowState();
      } else {
        hide();
        EndModalLoop();
      }
      break;
    }
    case host::Member::kWidth:
    case host::Member::kHeight:
      ApplyWindowSize();
      break;
    case host::Member::kWindowState:
      ApplyWindowState();
      break;
    case host::Member::kCaption:
      setWindowTitle(ToQString(form_->caption()));
      break;
    case host::Member::kFont:
      setFont(ToQFont(form_->font()));
      break;
    default:
      update();
      break;
  }
}

void FormWindow::ApplyWindowSize() {
  if (form_->window_state() != host::kNormal) return;
  if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  const QSize want(form_->client_width_px(), form_->client_height_px());
  if (size() == want) return;
  ApplyingModel applying(*this);
  resize(want);
  if (size() != want) Await(windowState(), want, QSize());
}

void FormWindow::ApplyWindowState() {
  Qt::WindowStates want = windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
  if (form_->window_state() == host::kMinimized) want |= Qt::WindowMinimized;
  if (form_->window_state() == host::kMaximized) want |= Qt::WindowMaximized;
  if (want == windowState()) return;
  ApplyingModel applying(*this);
  const QSize from = size();
  setWindowState(want);
  if (form_->window_state() == host::kNormal) {
    ApplyWindowSize();
    if (!awaited_ && (windowState() & kStates) != (want & kStates)) Await(want, QSize(), QSize());
  } else if (form_->window_state() == host::kMaximized) {
    // The window system chooses the maximised size; it has not answered while the size is the
    // one from before.
    if (size() == from) Await(want, QSize(), from);
  } else if ((windowState() & kStates) != (want & kStates)) {
    Await(want, QSize(), QSize());
  }
}

void FormWindow::Await(Qt::WindowStates state, QSize size, QSize from) {
  awaited_ = Awaited{state & kStates, size, from};
  await_timer_.start();
}

bool FormWindow::Arrived() const {
  if (!awaited_) return true;
  if ((windowState() & kStates) != awaited_->state) return false;
  if (awaited_->size.isValid()) return size() == awaited_->size;
  if (awaited_->from.isValid()) return size() != awaited_->from;
  return true;
}

void FormWindow::SyncFromWindow() {
  if (applying_ > 0 || unloaded_ || !isVisible()) return;
  if (awaited_) {
    // What the window shows now is a step on the way to what was asked: not the user's doing.
    if (!Arrived()) return;
    awaited_.reset();
    await_timer_.stop();
  }
  host::Form& f = *form_;
  const Qt::WindowStates ws = windowState();
  const int16_t state = (ws & Qt::WindowMinimized)                            ? host::kMinimized
                        : (ws & (Qt::WindowMaximized | Qt::WindowFullScreen)) ? host::kMaximized
                                                                              : host::kNormal;
  const int32_t outer_w = width() + host::WindowFrame::kExtraWidth;
  const int32_t outer_h = height() + host::WindowFrame::kExtraHeight;
  if (state == host::kMaximized) {
    if (state != f.window_state() || outer_w != f.width_px() || outer_h != f.height_px()) {
      UserAction([&] { f.UserSetWindowState(state, outer_w, outer_h); });
    }
  } else if (state != f.window_state()) {
    UserAction([&] { f.UserSetWindowState(state); });
  }
  if (unloaded_) return;  // a Resize handler may unload the form
  if (state == host::kNormal && f.window_state() == host::kNormal &&
      (width() != f.client_width_px() || height() != f.client_height_px())) {
    const host::Screen& s = host::App().screen();
    UserAction([&] { f.UserResize(s.ToTwips(outer_w), s.ToTwips(outer_h)); });
  }
  if (unloaded_) return;
  // The model may have refused (a modal form is above this one) or kept the size within its
  // bounds: the window shows the model's answer.
  ApplyWindowState();
  ApplyWindowSize();
}

bool FormWindow::event(QEvent* e) {
  if (e->type() == kApplyPendingEvent) {
    apply_posted_ = false;
    ApplyPending();
    return true;
  }
  // The window paints what the model has now, never a pass half applied.
  if (e->type() == QEvent::UpdateRequest) ApplyPending();
  return QWidget::event(e);
}

void FormWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  SyncFromWindow();
}

void FormWindow::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() != QEvent::WindowStateChange) return;
  const auto old = static_cast<QWindowStateChangeEvent*>(e)->oldState();
  constexpr Qt::WindowStates kSized = Qt::WindowMaximized | Qt::WindowFullScreen;
  if (applying_ == 0 && !awaited_ && ((old & kSized) != (windowState() & kSized))) {
    // Maximising or restoring changes the size too, and the window system may tell the two
    // apart; the form hears of both at once, in one Resize.
    Await(windowState(), QSize(), size());
  }
  SyncFromWindow();
}

void FormWindow::closeEvent(QCloseEvent* e) {
  // The window goes when the model unloads the form, not before: the model may refuse.
  e->ignore();
  if (!unloaded_) UserAction([&] { form_->UserClose(); });
}

void FormWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintLines(p, nullptr);
}

void FormWindow::PaintLines(QPainter& p, const host::Control* container) const {
  for (const host::ControlRef& c : controls_) {
    if (c->kind() != host::ControlKind::kLine || c->container() != container || !c->visible()) {
      continue;
    }
    const auto& line = static_cast<const host::Line&>(*c);
    QPen pen(palette().color(QPalette::WindowText));
    pen.setWidth(line.border_width());
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(line.point_px(0), line.point_px(1), line.point_px(2), line.point_px(3));
  }
}

void FormWindow::EndModalLoop() {
  if (modal_loop_) modal_loop_->quit();
  modal_loop_ = nullptr;
}

void FormWindow::Unloaded() {
  unloaded_ = true;
  for (size_t i : pending_) shown_[i].pending = 0;
  pending_.clear();
  repaint_pending_ = false;
  EndModalLoop();
  {
    ApplyingModel applying(*this);
    hide();
  }
  // Not deleted at once: the unload may come from inside one of this window's own events.
  deleteLater();
}

}  // namespace morvane::qt
