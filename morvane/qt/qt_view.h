// The Qt front end of the form runtime for forms built from design data: every loaded form on a
// top-level window, every control on a real widget, the modal Show on a nested event loop.
//
//   QApplication app(argc, argv);
//   qt::QtView view;     // before any form is created: it sets the model's screen and window
//                        // system
//   ... create and show forms ...
//   return app.exec();   // ends when the last form unloads
#pragma once

#include <QPointer>
#include <unordered_map>

#include "morvane/host/application.h"
#include "morvane/qt/form_window.h"
#include "morvane/qt/front_end.h"
#include "morvane/qt_export.h"

namespace morvane::qt {

class MORVANE_QT_EXPORT QtView : public host::ViewObserver {
 public:
  // Makes the front end the model's view and window system, makes the windows of the forms that
  // load, and takes over the model's modal loop and its end. A QApplication must exist.
  QtView();
  ~QtView() override;
  QtView(const QtView&) = delete;
  QtView& operator=(const QtView&) = delete;

  // The window of a loaded form, or null.
  FormWindow* window(const host::Form& f) const;

  void FormLoaded(host::Form& f) override;
  void FormUnloaded(host::Form& f) override;

 private:
  void RunModal(host::Form& f);

  std::unordered_map<const host::Form*, QPointer<FormWindow>> windows_;
};

}  // namespace morvane::qt
