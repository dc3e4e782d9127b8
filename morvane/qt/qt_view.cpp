/*
 * Connects the model's application to Qt: the constructor installs the hooks, load and unload
 * notices create and retire form windows, and RunModal blocks in a nested event loop. The map
 * holds weak pointers, since a window may be destroyed before its entry goes.
 */
#include "morvane/qt/qt_view.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>

namespace morvane::qt {

QtView::QtView() {
  FrontEnd& front_end = FrontEnd::Get();
  front_end.Install();
  front_end.set_loader(this);
  host::App().set_modal_loop([this](host::Form& f) { RunModal(f); });
  // The program ends when its last form unloads, not when Qt sees its last window close: the
  // model decides what closing means.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  host::App().set_on_quit([] { QCoreApplication::quit(); });
}

QtView::~QtView() {
  FrontEnd& front_end = FrontEnd::Get();
  // Another view may have become the loader since; its registration is left alone.
  if (front_end.loader() == this) front_end.set_loader(nullptr);
  host::App().set_modal_loop(nullptr);
  host::App().set_on_quit(nullptr);
  for (auto& [form, w] : windows_) delete w.data();
}

FormWindow* QtView::window(const host::Form& f) const {
  auto it = windows_.find(&f);
  return it == windows_.end() ? nullptr : it->second.data();
}

void QtView::FormLoaded(host::Form& f) {
  // A form loaded again has its former window told first, before the entry is overwritten.
  if (FormWindow* old = window(f)) old->Unloaded();
  windows_[&f] = new FormWindow(f);
}

void QtView::FormUnloaded(host::Form& f) {
  auto it = windows_.find(&f);
  if (it == windows_.end()) return;
  if (it->second) it->second->Unloaded();
  windows_.erase(it);
}

void QtView::RunModal(host::Form& f) {
  // Guarded, because the window can be destroyed while the nested loop runs.
  QPointer<FormWindow> w = window(f);
  if (!w || !f.loaded() || !f.visible()) return;
  QEventLoop loop;
  w->set_modal_loop(&loop);
  loop.exec(QEventLoop::DialogExec);
  if (w) w->set_modal_loop(nullptr);
}

}  // namespace morvane::qt
