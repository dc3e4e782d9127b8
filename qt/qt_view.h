// The Qt front end of the form runtime: every loaded form on a top-level window, every control
// on a real widget, the modal Show on a nested event loop.
//
//   QApplication app(argc, argv);
//   qt::QtView view;     // before any form is created: it sets the model's screen and window
//   system
//   ... create and show forms ...
//   return app.exec();        // ends when the last form unloads
#pragma once

#include <QPointer>
#include <unordered_map>

#include "morvane/host/application.h"
#include "morvane/qt/form_window.h"
#include "morvane/qt/qt_window_system.h"

namespace morvane::qt {

// Gives the model the figures of the primary screen: its logical DPI.
void ConfigureScreen();

class QtView : public host::ViewObserver {
 public:
  // Becomes the model's view and window system and takes over its modal loop and its end. A
  // QApplication must exist.
  QtView();
  ~QtView() override;
  QtView(const QtView&) = delete;
  QtView& operator=(const QtView&) = delete;

  // The window of a loaded form, or null.
  FormWindow* window(const host::Form& f) const;

  void FormLoaded(host::Form& f) override;
  void FormUnloaded(host::Form& f) override;
  void Changed(host::Object& o, host::Member m) override;
  void Refreshed(host::Form& f) override;

 private:
  void RunModal(host::Form& f);
  // The window of a loaded form, or null; the model tells of changes by the object, so the
  // windows are found by it.
  FormWindow* WindowOf(const host::Object* form) const;

  std::unordered_map<const host::Object*, QPointer<FormWindow>> windows_;
  QtWindowSystem window_system_{[this](const host::Form& f) { return window(f); }};
};

}  // namespace morvane::qt
