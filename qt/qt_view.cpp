#include "morvane/qt/qt_view.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>

#include "morvane/host/control.h"

namespace morvane::qt {

void ConfigureScreen() {
  const QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return;
  host::TheScreen().set_dpi(s->logicalDotsPerInch());
}

QtView::QtView() {
  ConfigureScreen();
  host::App().set_window_system(&window_system_);
  host::App().set_observer(this);
  host::App().set_modal_loop([this](host::Form& f) { RunModal(f); });
  // The program ends when its last form unloads, not when Qt sees its last window close: the
  // model decides what closing means.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  host::App().set_on_quit([] { QCoreApplication::quit(); });
}

QtView::~QtView() {
  if (host::App().observer() == this) host::App().set_observer(nullptr);
  if (&host::App().window_system() == &window_system_) host::App().set_window_system(nullptr);
  host::App().set_modal_loop(nullptr);
  host::App().set_on_quit(nullptr);
  for (auto& [form, w] : windows_) delete w.data();
}

FormWindow* QtView::window(const host::Form& f) const {
  return WindowOf(&f);
}

FormWindow* QtView::WindowOf(const host::Object* form) const {
  auto it = windows_.find(form);
  return it == windows_.end() ? nullptr : it->second.data();
}

void QtView::FormLoaded(host::Form& f) {
  if (FormWindow* old = window(f)) old->Unloaded();
  windows_[&f] = new FormWindow(f);
}

void QtView::FormUnloaded(host::Form& f) {
  auto it = windows_.find(&f);
  if (it == windows_.end()) return;
  if (it->second) it->second->Unloaded();
  windows_.erase(it);
}

void QtView::Changed(host::Object& o, host::Member m) {
  if (host::Control* c = o.AsControl()) {
    if (FormWindow* w = c->form() ? window(*c->form()) : nullptr) w->ApplyControl(*c, m);
    return;
  }
  // Whatever else tells of a change is a form; a form without a window has none here.
  if (FormWindow* w = WindowOf(&o)) w->ApplyForm(m);
}

void QtView::Refreshed(host::Form& f) {
  // A scaling pass ends so: the widgets take their new places all at once.
  if (FormWindow* w = window(f)) {
    w->ApplyPending();
    w->update();
  }
}

void QtView::RunModal(host::Form& f) {
  QPointer<FormWindow> w = window(f);
  // A form already hidden or unloaded would leave nothing to end the loop.
  if (!w || !f.loaded() || !f.visible()) return;
  QEventLoop loop;
  w->set_modal_loop(&loop);
  loop.exec(QEventLoop::DialogExec);
  // The loop lives on this stack frame, so a window that survived it must forget the pointer
  // before returning.
  if (w) w->set_modal_loop(nullptr);
}

}  // namespace morvane::qt
