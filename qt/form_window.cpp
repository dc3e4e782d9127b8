#include "morvane/qt/form_window.h"

#include <algorithm>
#include <utility>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>

#include "morvane/host/application.h"
#include "morvane/host/controls/line.h"
#include "morvane/qt/control_adapters.h"
#include "morvane/qt/qt_text.h"

namespace morvane::qt {
namespace {

// Asks the window to put its kept changes on its widgets when the event loop next runs.
const QEvent::Type kApplyPendingEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

QRect BoxOf(const host::Control& c) {
  return {c.box_px(host::Box::kLeft), c.box_px(host::Box::kTop), c.box_px(host::Box::kWidth),
          c.box_px(host::Box::kHeight)};
}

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
  ApplyingModel applying(*this);
  ApplySizeLimits();
  setWindowTitle(ToQString(form.caption()));
  setFont(fonts_.Get(form.font()));
  CreateWidgets();
  resize(form.client_width_px(), form.client_height_px());
}

FormWindow::~FormWindow() {
  EndModalLoop();
}

ControlView* FormWindow::view(const host::Control& c) const {
  auto it = shown_at_.find(&c);
  return it == shown_at_.end() ? nullptr : shown_[it->second].view;
}

QWidget* FormWindow::widget(const host::Control& c) const {
  ControlView* v = view(c);
  return v ? &v->widget() : nullptr;
}

void FormWindow::CreateWidgets() {
  const auto& items = form_->controls().items();
  controls_.assign(items.begin(), items.end());
  for (const host::ControlRef& c : controls_) {
    if (ControlView* v = MakeControlView(*this, *c)) {
      v->widget().setParent(this);
      shown_at_[c.get()] = shown_.size();
      shown_.push_back({c.get(), v});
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

void FormWindow::TakeUserChange(host::Control& c, const std::function<bool()>& change) {
  if (applying_ > 0) return;
  bool taken = false;
  UserAction([&] { taken = change(); });
  if (!taken && !unloaded_) ApplyContent(c);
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
  w->setGeometry(BoxOf(c));
}

void FormWindow::ApplyContent(host::Control& c) {
  ControlView* v = view(c);
  if (!v) return;
  ApplyingModel applying(*this);
  v->ShowContent();
  QWidget& w = v->widget();
  w.setVisible(c.visible());
  w.setEnabled(c.enabled());
  w.update();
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
    QWidget& w = s.view->widget();
    if (what & kPlace) w.setGeometry(BoxOf(c));
    if ((what & kFont) && c.font()) {
      w.setFont(fonts_.Get(*c.font()));
      s.view->FontChanged();
    }
    if (what & kRepaint) w.update();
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

void FormWindow::ApplySizeLimits() {
  const host::Form& f = *form_;
  QSize min, max(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (blocked_ && f.window_state() == host::kNormal && !(windowState() & kStates)) {
    // A window under a modal one takes no input, and the user cannot resize it either: the
    // window manager is told so, rather than being given its size back after a drag (which a
    // window manager in the middle of the drag may not take).
    min = max = QSize(f.client_width_px(), f.client_height_px()).expandedTo(QSize(1, 1));
  } else {
    // The smallest client area the window system lets a sizable window with the form's frame
    // have.
    const host::WindowFrame& frame = f.frame();
    min =
        QSize(std::max(1, host::App().window_system().MinimumSize(frame).width - frame.width()), 1);
  }
  if (minimumSize() == min && maximumSize() == max) return;
  ApplyingModel applying(*this);
  setMinimumSize(min);
  setMaximumSize(max);
}

void FormWindow::ApplyWindowSize() {
  ApplySizeLimits();
  if (form_->window_state() != host::kNormal) return;
  if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  const QSize want(form_->client_width_px(), form_->client_height_px());
  if (size() == want) return;
  ApplyingModel applying(*this);
  resize(want);
  if (size() != want) Await(windowState(), want, QSize());
}

void FormWindow::ApplyWindowState() {
  ApplySizeLimits();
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
  if (state == host::kMaximized) {
    if (state != f.window_state() || width() != f.client_width_px() ||
        height() != f.client_height_px()) {
      UserAction([&] { f.UserSetWindowState(state, width(), height()); });
    }
  } else if (state != f.window_state()) {
    UserAction([&] { f.UserSetWindowState(state); });
  }
  if (unloaded_) return;  // a Resize handler may unload the form
  if (state == host::kNormal && f.window_state() == host::kNormal &&
      (width() != f.client_width_px() || height() != f.client_height_px())) {
    UserAction([&] { f.UserResizeClient(width(), height()); });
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
  if (e->type() == QEvent::WindowBlocked || e->type() == QEvent::WindowUnblocked) {
    blocked_ = e->type() == QEvent::WindowBlocked;
    ApplySizeLimits();
  }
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
