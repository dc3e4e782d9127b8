#include "morvane/qt/form_window.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include "morvane/host/application.h"
#include "morvane/host/controls/line.h"
#include "morvane/host/controls/tab_dialog.h"
#include "morvane/qt/control_adapters.h"
#include "morvane/qt/qt_text.h"
#include "morvane/qt/sibling_group.h"
#include "morvane/qt/widget_placement.h"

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
      shown_at_[c.get()] = shown_.size();
      shown_.push_back({.control = c.get(), .view = v});
    }
  }
  // Each container paints its own lines, and a form may have many containers: each finds its
  // lines without a look at every control.
  for (const host::ControlRef& c : controls_) {
    if (c->kind() == host::ControlKind::kLine) {
      lines_in_[c->container()].push_back(static_cast<const host::Line*>(c.get()));
    }
  }
  const size_t n = shown_.size();
  pending_.reserve(n);
  std::vector<size_t> container(n, kTheForm);
  std::vector<bool> windowless(n);
  for (size_t i = 0; i < n; ++i) {
    const host::Control& c = *shown_[i].control;
    if (const host::Control* box = c.container()) {
      if (auto it = shown_at_.find(box); it != shown_at_.end()) container[i] = it->second;
    }
    windowless[i] = c.kind() == host::ControlKind::kLabel || c.kind() == host::ControlKind::kImage;
    if (c.kind() == host::ControlKind::kTabDialog) {
      tab_shown_[&c] = static_cast<const host::TabDialog&>(c).current_tab();
    }
  }
  const WidgetPlacement placed = PlaceWidgets(container, windowless);
  holder_ = placed.holder;
  for (size_t i = 0; i < n; ++i) {
    if (placed.parent[i] != holder_[i]) {
      shown_[i].flattened = true;
      shown_[holder_[i]].holds_flattened = true;
    }
  }

  // How many widgets go into each, to know which must be grouped.
  auto slot = [&](size_t p) { return p == kTheForm ? n : p; };
  std::vector<int> held(n + 1, 0);
  for (size_t p : placed.parent) ++held[slot(p)];
  std::vector<SiblingGroup*> last_group(n + 1, nullptr);
  std::vector<int> in_last_group(n + 1, 0);

  // Each widget goes into its parent before anything goes into it, and gets its font, place and
  // content at once: then no widget is told of a font or a new parent while it holds others,
  // which Qt would pass on to each of them in turn.
  for (size_t i : placed.order) {
    Shown& s = shown_[i];
    const size_t p = placed.parent[i];
    QWidget* parent = p == kTheForm ? this : &shown_[p].view->widget();
    if (const size_t k = slot(p); held[k] > SiblingGroup::kMembers) {
      if (!last_group[k] || in_last_group[k] == SiblingGroup::kMembers) {
        last_group[k] = new SiblingGroup(parent);
        in_last_group[k] = 0;
        groups_.push_back(last_group[k]);
      }
      ++in_last_group[k];
      parent = s.group = last_group[k];
    }
    if (s.flattened) {
      const Shown& h = shown_[holder_[i]];
      s.offset = h.offset + BoxOf(*h.control).topLeft();
      flattened_.push_back(i);
    }
    QWidget& w = s.view->widget();
    w.setParent(parent);
    w.setFont(s.control->font() ? fonts_.Get(*s.control->font()) : font());
    w.setGeometry(PlaceOf(s));
    s.view->ShowContent();
    SetShown(i);  // its container's state is known: it went in before
  }
  for (SiblingGroup* g : groups_) g->UpdateMask();
  ApplyTabOrder();
  // Every new widget has asked to be polished later, and some kinds then tell their container
  // that their size hint may have changed. Told once the window is shown, Qt looks through all
  // the events waiting for each of them, which with tens of thousands of widgets takes many
  // seconds; now, while the window is hidden, nobody is told.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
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

QRect FormWindow::PlaceOf(const Shown& s) {
  return BoxOf(*s.control).translated(s.offset);
}

void FormWindow::ApplyContent(host::Control& c) {
  ControlView* v = view(c);
  if (!v) return;
  ApplyingModel applying(*this);
  v->ShowContent();
  ApplyShown(shown_at_.at(&c));
  if (c.kind() == host::ControlKind::kTabDialog) {
    // Another tab is shown now: the controls of the tab hidden are hidden too.
    const int16_t tab = static_cast<const host::TabDialog&>(c).current_tab();
    if (int16_t& was = tab_shown_[&c]; was != tab) {
      was = tab;
      for (size_t i = 0; i < shown_.size(); ++i) {
        if (shown_[i].control->container() == &c) ApplyShown(i);
      }
    }
  }
  v->widget().update();
}

bool FormWindow::OwnShown(const host::Control& c) {
  // A control on a tab that is not shown stands far to the left, out of sight; it is hidden as
  // well, so that neither the focus nor a click can reach it.
  if (const host::Control* box = c.container();
      c.visible() && box && box->kind() == host::ControlKind::kTabDialog && c.tab() >= 0) {
    return c.tab() == static_cast<const host::TabDialog*>(box)->current_tab();
  }
  return c.visible();
}

bool FormWindow::SetShown(size_t i) {
  Shown& s = shown_[i];
  bool shown = OwnShown(*s.control);
  bool enabled = s.control->enabled();
  if (s.flattened) {
    // Its container does not hold its widget, and so hides and disables it here.
    const Shown& h = shown_[holder_[i]];
    shown = shown && h.shown;
    enabled = enabled && h.enabled;
  }
  QWidget& w = s.view->widget();
  w.setVisible(shown);
  w.setEnabled(enabled);
  const bool changed = shown != s.shown || enabled != s.enabled;
  if (shown != s.shown) GroupChanged(s);
  s.shown = shown;
  s.enabled = enabled;
  return changed;
}

void FormWindow::ApplyShown(size_t i) {
  if (!SetShown(i) || !shown_[i].holds_flattened) return;
  // In the order they were placed, each after its container.
  for (size_t k : flattened_) SetShown(k);
}

void FormWindow::GroupChanged(const Shown& s) {
  if (!s.group || !s.group->MarkChanged()) return;
  changed_groups_.push_back(s.group);
  PostApply();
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
  PostApply();
}

void FormWindow::PostApply() {
  if (!std::exchange(apply_posted_, true)) {
    QCoreApplication::postEvent(this, new QEvent(kApplyPendingEvent));
  }
}

void FormWindow::ApplyPending() {
  if (unloaded_ || (pending_.empty() && !repaint_pending_ && changed_groups_.empty())) return;
  ApplyingModel applying(*this);
  bool flattened_moved = false;
  // Place before font, as a widget laid out for its new size then gets its new font once. By
  // index: whatever a widget does meanwhile, the list may grow but stays valid.
  for (size_t k = 0; k < pending_.size(); ++k) {
    Shown& s = shown_[pending_[k]];
    const uint8_t what = std::exchange(s.pending, 0);
    host::Control& c = *s.control;
    QWidget& w = s.view->widget();
    if (what & kPlace) {
      if (s.holds_flattened || s.flattened) flattened_moved = true;
      // A box that rounds to the same pixels leaves the widget, and its group's mask, alone.
      if (const QRect box = BoxOf(c); !s.flattened && w.geometry() != box) {
        w.setGeometry(box);
        GroupChanged(s);
      }
    }
    if ((what & kFont) && c.font()) {
      w.setFont(fonts_.Get(*c.font()));
      s.view->FontChanged();
    }
    if (what & kRepaint) w.update();
  }
  pending_.clear();
  if (flattened_moved) {
    // Each after its container, whose place it is moved by.
    for (size_t i : flattened_) {
      Shown& s = shown_[i];
      const Shown& h = shown_[holder_[i]];
      s.offset = h.offset + BoxOf(*h.control).topLeft();
      if (QWidget& w = s.view->widget(); w.geometry() != PlaceOf(s)) {
        w.setGeometry(PlaceOf(s));
        GroupChanged(s);
      }
    }
  }
  for (SiblingGroup* g : changed_groups_) g->UpdateMask();
  changed_groups_.clear();
  if (std::exchange(repaint_pending_, false)) update();
}

void FormWindow::ApplyForm(host::Member m) {
  switch (m) {
    case host::Member::kVisible: {
      ApplyingModel applying(*this);
      if (form_->visible()) {
        // Modality can only be set on a hidden window; the model says before the window shows.
        ApplyModality();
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
      setFont(fonts_.Get(form_->font()));
      break;
    default:
      update();
      break;
  }
}

void FormWindow::ApplyModality() {
  const bool modal = form_->modal();
  // A modal form's window belongs to the window it was opened from, as the window system sees
  // it (the form itself has no owner): the window manager keeps it above that one, and
  // minimises and restores the two together, so that neither is left alone on the screen
  // while the other cannot be used. X only takes that from a window of the dialog kind, which
  // keeps its frame, its title bar's buttons and its border for resizing.
  constexpr Qt::WindowFlags kDialog = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                      Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
  const Qt::WindowFlags flags = modal ? kDialog : Qt::WindowFlags(Qt::Window);
  if (windowFlags() != flags) setWindowFlags(flags);
  setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
  QWindow* owner = modal ? OpenedFrom() : nullptr;
  if (!windowHandle() && !owner) return;
  create();
  windowHandle()->setTransientParent(owner);
}

QWindow* FormWindow::OpenedFrom() const {
  // The window the user was in; else, when the program shows the form by itself, the last
  // window of a form shown before it.
  QWidget* from = QApplication::activeWindow();
  if (!from || from == this || !from->isVisible()) {
    from = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w != this && w->isVisible() && dynamic_cast<FormWindow*>(w)) from = w;
    }
  }
  return from ? from->windowHandle() : nullptr;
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
  // A window under a modal one is minimised and restored by the window system together with
  // that one. The form takes no input meanwhile and keeps its state; the window is left as the
  // window system has it, and the form hears of it once it takes input again.
  if (blocked_ && (state == host::kMinimized) != (f.window_state() == host::kMinimized)) return;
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
    // Told when the modal one has gone, not while it goes.
    if (!blocked_)
      QMetaObject::invokeMethod(
          this, [this] { SyncFromWindow(); }, Qt::QueuedConnection);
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
  const auto it = lines_in_.find(container);
  if (it == lines_in_.end()) return;
  for (const host::Line* l : it->second) {
    if (!l->visible()) continue;
    const host::Line& line = *l;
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
  changed_groups_.clear();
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
