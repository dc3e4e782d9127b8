#include "morvane/qt/front_end.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include "morvane/host/control.h"
#include "morvane/qt/form_view.h"
#include "morvane/qt/logging.h"

namespace morvane::qt {

void ConfigureScreen() {
  const QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return;
  if (!host::TheScreen().set_dpi(s->logicalDotsPerInch()))
    qCWarning(lcMorvaneQt, "the screen reports no usable dots per inch; forms are measured at %g",
              host::TheScreen().dpi());
}

FrontEnd& FrontEnd::Get() {
  static FrontEnd front_end;
  return front_end;
}

FrontEnd::FrontEnd() : window_system_([this](const host::Form& f) { return view(f); }) {
  // Statics go in the reverse order of their making: the runtime, made here if no one asked for
  // it before, outlives the front end, whose destructor still talks to it.
  host::App();
}

FrontEnd::~FrontEnd() {
  // The runtime must not call a front end that is gone.
  if (host::App().observer() == this) host::App().set_observer(nullptr);
  if (&host::App().window_system() == &window_system_) host::App().set_window_system(nullptr);
  if (&host::App().text_measure() == this) host::App().set_text_measure(nullptr);
}

void FrontEnd::Install() {
  if (host::App().observer() == this && &host::App().window_system() == &window_system_ &&
      &host::App().text_measure() == this) {
    return;
  }
  ConfigureScreen();
  host::App().set_window_system(&window_system_);
  host::App().set_text_measure(this);
  host::App().set_observer(this);
}

void FrontEnd::Register(const host::Form& f, FormView& v) {
  views_[&f] = &v;
}

void FrontEnd::Unregister(const host::Form& f, const FormView& v) {
  const auto it = views_.find(&f);
  if (it != views_.end() && it->second == &v) views_.erase(it);
}

double FrontEnd::FittingRatio(const host::Control& c, const host::TextFitQuestion& q) {
  FormView* v = c.form() ? view(*c.form()) : nullptr;
  return v ? v->FittingRatio(c, q) : q.limit;
}

FormView* FrontEnd::view(const host::Form& f) const {
  const auto it = views_.find(&f);
  return it == views_.end() ? nullptr : it->second;
}

void FrontEnd::set_own_view(const host::Form& f, bool own) {
  if (own) {
    own_views_.insert(&f);
  } else {
    own_views_.erase(&f);
  }
}

void FrontEnd::FormLoaded(host::Form& f) {
  if (loader_ && !own_views_.contains(&f)) loader_->FormLoaded(f);
}

void FrontEnd::FormUnloaded(host::Form& f) {
  FormView* v = view(f);
  views_.erase(&f);
  if (own_views_.contains(&f)) {
    if (v) v->Unloaded();
  } else if (loader_) {
    loader_->FormUnloaded(f);
  }
}

void FrontEnd::Changed(host::Object& o, host::Member m) {
  if (host::Control* c = o.AsControl()) {
    if (FormView* v = c->form() ? view(*c->form()) : nullptr) v->ApplyControl(*c, m);
    return;
  }
  // Whatever else tells of a change is a form; a form without a view has none here.
  const auto it = views_.find(&o);
  if (it != views_.end()) it->second->ApplyForm(m);
}

void FrontEnd::Refreshed(host::Form& f) {
  // A scaling pass ends so: the widgets take their new places all at once.
  FormView* v = view(f);
  if (!v) return;
  const QPointer<QWidget> w = v->window();
  // A window resized since it was last painted is painted whole, and Qt then drops every region
  // it marked meanwhile. Marking them is not free: every widget moved adds its old and new boxes
  // to a region of the window that grows with each one, which costs more than the scaler's pass
  // and the widgets' own work together. So, in that case only, the window takes no updates while
  // its widgets move (what it would have painted is all painted anyway); elsewhere a pass that
  // moved a few widgets keeps Qt's own account of what to paint again.
  const QBackingStore* store =
      w && w->isWindow() && w->isVisible() && w->updatesEnabled() ? w->backingStore() : nullptr;
  const bool paused = store && store->size() != w->size();
  if (paused) w->setUpdatesEnabled(false);
  v->ApplyPending();
  if (paused && w) w->setUpdatesEnabled(true);
  if (w) w->update();
}

}  // namespace morvane::qt
