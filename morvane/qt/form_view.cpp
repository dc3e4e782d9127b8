#include "morvane/qt/form_view.h"

#include <utility>

#include <QCoreApplication>

#include "morvane/host/control.h"

namespace morvane::qt {
namespace {

// Asks a view to put its kept changes on its widgets when the event loop next runs.
const QEvent::Type kApplyPendingEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

FormView::FormView(host::Form& form, QWidget& window, QObject& receiver, bool gated)
    : form_(&form), window_(&window), receiver_(receiver), gated_(gated) {
  // A window system that does not answer in time gets no more waiting: what the window shows
  // then is what the model hears.
  await_timer_.setSingleShot(true);
  await_timer_.setInterval(300);
  QObject::connect(&await_timer_, &QTimer::timeout, &receiver, [this] {
    const bool then_size = awaited_ && awaited_->then_size;
    awaited_.reset();
    if (then_size) ApplyWindowSize();
    SyncFromWindow();
  });
}

FormView::~FormView() = default;

QRect FormView::ControlBox(const host::Control& c) {
  return {c.box_px(host::Box::kLeft), c.box_px(host::Box::kTop), c.box_px(host::Box::kWidth),
          c.box_px(host::Box::kHeight)};
}

uint8_t FormView::ChangeOf(host::Member m) {
  switch (m) {
    case host::Member::kLeft:
    case host::Member::kTop:
    case host::Member::kWidth:
    case host::Member::kHeight:
    case host::Member::kX1:
    case host::Member::kY1:
    case host::Member::kX2:
    case host::Member::kY2:
      return kPlace;
    case host::Member::kFont:
      return kFont;
    default:
      return 0;
  }
}

void FormView::AddWidget(ControlWidget& r, host::Control& c, QWidget& w) {
  r.control = &c;
  r.widget = &w;
  r.pending = 0;
  r.place = widgets_.size();
  by_control_[&c] = &r;
  widgets_.push_back(&r);
  if (pending_.capacity() < widgets_.size()) pending_.reserve(widgets_.capacity());
}

double FormView::FittingRatio(const host::Control& c, const host::TextFitQuestion& q) {
  const ControlWidget* r = RecordOf<ControlWidget>(c);
  if (!r || !r->widget || !c.font()) return q.limit;
  return fitter_.FittingRatio(r->place, *r->widget, *c.font(), q);
}

double FormView::FitOn(const ControlWidget& r, const host::TextFitQuestion& q,
                       GrowingIndicators* grown) {
  if (!r.widget || !r.control || !r.control->font()) return q.limit;
  return fitter_.FittingRatio(r.place, *r.widget, *r.control->font(), q, grown);
}

void FormView::Forget(ControlWidget& r) {
  r.widget = nullptr;
  r.pending = 0;
}

void FormView::Defer(ControlWidget& r, uint8_t what) {
  if (unloaded_ || !r.widget || what == 0) return;
  if (r.pending == 0) pending_.push_back(&r);
  r.pending |= what;
  PostApply();
}

void FormView::DeferFormRepaint() {
  if (unloaded_) return;
  repaint_pending_ = true;
  PostApply();
}

void FormView::DeferOwn() {
  if (unloaded_) return;
  own_pending_ = true;
  if (!putting_) PostApply();
}

void FormView::PostApply() {
  if (!std::exchange(apply_posted_, true)) {
    QCoreApplication::postEvent(&receiver_, new QEvent(kApplyPendingEvent));
  }
}

void FormView::ApplyPending() {
  if (unloaded_ || (pending_.empty() && !repaint_pending_ && !own_pending_)) return;
  ApplyingModel applying(*this);
  // By index: whatever a widget does meanwhile, the list may grow but stays valid.
  putting_ = true;
  for (size_t k = 0; k < pending_.size(); ++k) {
    ControlWidget& r = *pending_[k];
    const uint8_t what = std::exchange(r.pending, 0);
    if (what && r.widget) ApplyDeferred(r, what);
  }
  putting_ = false;
  pending_.clear();
  if (std::exchange(own_pending_, false)) ApplyOwn();
  if (std::exchange(repaint_pending_, false)) RepaintForm();
  // A size the window refused while its widgets still had the fonts of before (a dialog laid out
  // by its own layout cannot be made smaller than its text): asked again now that they have
  // those of the pass.
  if (std::exchange(size_refused_, false)) ApplyWindowSize();
}

void FormView::Unloaded() {
  unloaded_ = true;
  for (ControlWidget* r : pending_) r->pending = 0;
  pending_.clear();
  repaint_pending_ = false;
  own_pending_ = false;
  awaited_.reset();
  await_timer_.stop();
}

bool FormView::ViewEvent(QEvent* e) {
  if (e->type() == kApplyPendingEvent) {
    apply_posted_ = false;
    ApplyPending();
    return true;
  }
  // The window paints what the model has now, never a pass half applied.
  if (e->type() == QEvent::UpdateRequest) ApplyPending();
  return false;
}

void FormView::ApplyForm(host::Member m) {
  switch (m) {
    case host::Member::kWidth:
    case host::Member::kHeight:
      ApplyWindowSize();
      break;
    case host::Member::kWindowState:
      ApplyWindowState();
      break;
    default:
      break;
  }
}

QSize FormView::ClientSize() const {
  return window_ ? window_->size() : QSize();
}

void FormView::ResizeClient(QSize size) {
  if (window_) window_->resize(size);
}

void FormView::ApplyWindowSize() {
  ApplySizeLimits();
  if (!window_ || form_->window_state() != host::kNormal) return;
  if (window_->windowState() & kStates) return;
  // Its normal place is not known until the window system has restored it.
  if (awaited_ && awaited_->then_size) return;
  const QSize want(form_->client_width_px(), form_->client_height_px());
  if (ClientSize() == want) return;
  ApplyingModel applying(*this);
  ResizeClient(want);
  if (ClientSize() != want) {
    size_refused_ = true;
    Await(window_->windowState(), want, QSize());
  }
}

void FormView::ApplyWindowState() {
  ApplySizeLimits();
  if (!window_) return;
  QWidget& w = *window_;
  constexpr Qt::WindowStates kSized = Qt::WindowMaximized | Qt::WindowFullScreen;
  Qt::WindowStates want = w.windowState() & ~(Qt::WindowMinimized | kSized);
  // A maximised window that is minimised stays maximised beneath, so that the window system
  // brings it back maximised; dropping the flag would restore it to its normal size instead.
  if (form_->window_state() == host::kMinimized) {
    want |= Qt::WindowMinimized | (w.windowState() & kSized);
  }
  // Full screen is maximised to the model: such a window stays as it is, not maximised as well,
  // which a window system answers in steps that a wait would never see end.
  if (form_->window_state() == host::kMaximized) {
    want |= (w.windowState() & Qt::WindowFullScreen) ? Qt::WindowFullScreen : Qt::WindowMaximized;
  }
  if (want == w.windowState()) {
    // The window is in the state already, which does not make it the model's size: a form made
    // normal again (the restore command, say) has its normal size back.
    if (form_->window_state() == host::kNormal && !taking_state_) ApplyWindowSize();
    return;
  }
  ApplyingModel applying(*this);
  const QSize from = ClientSize();
  const bool was_sized = (w.windowState() & kSized) && !(w.windowState() & Qt::WindowMinimized);
  w.setWindowState(want);
  if (form_->window_state() == host::kNormal) {
    if (was_sized && ClientSize() == from && w.isWindow()) {
      // A window system restores a maximised window to the place and size it had before; sized
      // now, Qt would ask for the new size at the maximised place, and the window would leave
      // where it stood. The model's size is asked for once the window is back in its place.
      Await(want, QSize(), from);
      awaited_->then_size = true;
      return;
    }
    ApplyWindowSize();
    if (!awaited_ && (w.windowState() & kStates) != (want & kStates)) {
      Await(want, QSize(), QSize());
    }
  } else if (form_->window_state() == host::kMaximized) {
    // The window system chooses the maximised size; it has not answered while the size is the
    // one from before.
    if (ClientSize() == from) Await(want, QSize(), from);
  } else if ((w.windowState() & kStates) != (want & kStates)) {
    Await(want, QSize(), QSize());
  }
}

void FormView::Await(Qt::WindowStates state, QSize size, QSize from) {
  awaited_ = Awaited{state & kStates, size, from};
  await_timer_.start();
}

bool FormView::Arrived() const {
  if (!awaited_) return true;
  if (!window_ || (window_->windowState() & kStates) != awaited_->state) return false;
  if (awaited_->size.isValid()) return ClientSize() == awaited_->size;
  if (awaited_->from.isValid()) return ClientSize() != awaited_->from;
  return true;
}

void FormView::WindowStateChanged(Qt::WindowStates old) {
  constexpr Qt::WindowStates kSized = Qt::WindowMaximized | Qt::WindowFullScreen;
  if (window_ && applying_ == 0 && !awaited_ && !OwnFrame() &&
      ((old & kSized) != (window_->windowState() & kSized))) {
    // Maximising or restoring changes the size too, and the window system may tell the two
    // apart; the form hears of both at once, in one Resize. A window that the view frames itself
    // (a subwindow, which its MDI area places) has no window system to wait for: its area gives it
    // its size in the same call, and a maximised one that the area resizes comes back to the
    // maximised state only after its new size, which a wait would never see arrive.
    Await(window_->windowState(), QSize(), ClientSize());
  }
  SyncFromWindow();
}

void FormView::SetBlocked(bool blocked) {
  blocked_ = blocked;
  ApplySizeLimits();
  // Told when the modal one has gone, not while it goes.
  if (!blocked_) {
    QMetaObject::invokeMethod(
        &receiver_, [this] { SyncFromWindow(); }, Qt::QueuedConnection);
  }
}

void FormView::SyncFromWindow() {
  if (applying_ > 0 || unloaded_ || !window_ || !window_->isVisible()) return;
  if (awaited_) {
    // What the window shows now is a step on the way to what was asked: not the user's doing.
    if (!Arrived()) return;
    const bool then_size = awaited_->then_size;
    awaited_.reset();
    await_timer_.stop();
    if (then_size) {
      ApplyWindowSize();
      if (awaited_) return;
    }
  }
  host::Form& f = *form_;
  const Qt::WindowStates ws = window_->windowState();
  const int16_t state = (ws & Qt::WindowMinimized)                            ? host::kMinimized
                        : (ws & (Qt::WindowMaximized | Qt::WindowFullScreen)) ? host::kMaximized
                                                                              : host::kNormal;
  // A window under a modal one is minimised and restored by the window system together with
  // that one. The form takes no input meanwhile and keeps its state; the window is left as the
  // window system has it, and the form hears of it once it takes input again.
  if (blocked_ && (state == host::kMinimized) != (f.window_state() == host::kMinimized)) return;
  const QSize client = ClientSize();
  auto take_state = [&](int32_t w, int32_t h) {
    // The model learns the window's state; the size that goes with it is the window's too.
    const bool taking = std::exchange(taking_state_, true);
    UserAction([&] {
      if (gated_) {
        f.UserSetWindowState(state, w, h);
      } else {
        f.TakeWindowState(state, w, h);
      }
    });
    taking_state_ = taking;
  };
  if (state == host::kMaximized) {
    if (state != f.window_state() || client.width() != f.client_width_px() ||
        client.height() != f.client_height_px()) {
      take_state(client.width(), client.height());
    }
  } else if (state != f.window_state()) {
    take_state(0, 0);
  }
  if (unloaded_ || !window_) return;  // a Resize handler may unload the form
  const QSize now = ClientSize();
  if (state == host::kNormal && f.window_state() == host::kNormal &&
      (now.width() != f.client_width_px() || now.height() != f.client_height_px())) {
    UserAction([&] {
      if (gated_) {
        f.UserResizeClient(now.width(), now.height());
      } else {
        f.TakeClientSize(now.width(), now.height());
      }
    });
  }
  if (unloaded_) return;
  // The model may have refused (a modal form is above this one) or kept the size within its
  // bounds: the window shows the model's answer.
  ApplyWindowState();
  ApplyWindowSize();
}

}  // namespace morvane::qt
