// The Qt front end as the model knows it: the one view of the model in a Qt program, whichever
// windows show its forms (windows built from design data, a program's own windows adopted as
// forms), and the window system the forms live in.
//
// Each form's view registers here; the model's notices of a form or of one of its controls go to
// that view. Loading and unloading of a form whose windows are built from its design go to the
// loader (QtView), which makes and ends those windows.
#pragma once

#include <unordered_map>
#include <unordered_set>

#include "morvane/host/application.h"
#include "morvane/qt/qt_window_system.h"
#include "morvane/qt_export.h"

namespace morvane::qt {

class FormView;

// Gives the model the figures of the primary screen: its logical DPI.
MORVANE_QT_EXPORT void ConfigureScreen();

class MORVANE_QT_EXPORT FrontEnd final : public host::ViewObserver, public host::TextMeasure {
 public:
  // The front end of this process, made on first use. A QApplication must exist.
  static FrontEnd& Get();
  ~FrontEnd() override;

  // Makes it the model's view, window system and measure of texts, and gives the model the screen's
  // figures, unless it is already (a runtime reset since takes both back).
  void Install();

  void Register(const host::Form& f, FormView& v);
  // Only while `v` is the registered view of `f`.
  void Unregister(const host::Form& f, const FormView& v);
  // The view of a loaded form, or null.
  FormView* view(const host::Form& f) const;

  // Who makes the windows of the forms that load from their design; null: nobody.
  void set_loader(host::ViewObserver* loader) { loader_ = loader; }
  host::ViewObserver* loader() const { return loader_; }
  // A form whose view is not the loader's to make: its loads and unloads are not told to it.
  void set_own_view(const host::Form& f, bool own);

  void FormLoaded(host::Form& f) override;
  void FormUnloaded(host::Form& f) override;
  void Changed(host::Object& o, host::Member m) override;
  void Refreshed(host::Form& f) override;
  // Asks the view of the control's form.
  double FittingRatio(const host::Control& c, const host::TextFitQuestion& q) override;

 private:
  FrontEnd();

  std::unordered_map<const host::Object*, FormView*> views_;
  std::unordered_set<const host::Form*> own_views_;
  host::ViewObserver* loader_ = nullptr;
  QtWindowSystem window_system_;
};

}  // namespace morvane::qt
