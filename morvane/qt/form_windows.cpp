/*
 * Forwards the public calls to a QtView held behind a pointer, which keeps the view's types out of
 * the public header.
 */
#include "morvane/qt/form_windows.h"

#include "morvane/host/control.h"
#include "morvane/host/form.h"
#include "morvane/qt/form_window.h"
#include "morvane/qt/qt_fonts.h"
#include "morvane/qt/qt_view.h"

namespace morvane::qt {

class FormWindowsPrivate {
 public:
  QtView view;
};

FormWindows::FormWindows() : d(new FormWindowsPrivate) {}

// Defined where FormWindowsPrivate is complete, so that the delete runs QtView's destructor.
FormWindows::~FormWindows() {
  delete d;
}

QWidget* FormWindows::window(const host::Form& form) const {
  return d->view.window(form);
}

QWidget* FormWindows::widget(const host::Control& control) const {
  const host::Form* form = control.form();
  // Null for a control on no form, which the next line passes on.
  FormWindow* w = form ? d->view.window(*form) : nullptr;
  return w ? w->widget(control) : nullptr;
}

void installFontSubstitutes() {
  InstallFontSubstitutes();
}

}  // namespace morvane::qt
