/// @file
/// Model forms on real windows: while a FormWindows lives, every model form that loads is shown
/// on a Qt 6 Widgets window of its own, each control on a widget; the user's resizes, clicks and
/// typing reach the model, and what the model and the scaler change comes back to the widgets.
///
/// @code
///   QApplication app(argc, argv);
///   morvane::qt::installFontSubstitutes();  // free faces for Arial, Tahoma, MS Sans Serif
///   morvane::qt::FormWindows windows;       // before any form is shown
///   ... create and show forms ...
///   return app.exec();                      // ends when the last form unloads
/// @endcode
#pragma once

#include "morvane/qt_export.h"

class QWidget;

namespace morvane::host {
class Control;
class Form;
}  // namespace morvane::host

namespace morvane::qt {

class FormWindowsPrivate;

/// The model's view in a Qt program. There is one at a time; a QApplication must exist.
class MORVANE_QT_EXPORT FormWindows {
 public:
  /// Makes the Qt front end the model's view and window system: from now on every form that loads
  /// gets a window, a modal form runs a nested event loop, and the application's event loop ends
  /// when the last form unloads.
  FormWindows();
  /// The forms' windows close with it.
  ~FormWindows();
  FormWindows(const FormWindows&) = delete;
  FormWindows& operator=(const FormWindows&) = delete;

  /// The window of a loaded form; null for a form that is not loaded.
  QWidget* window(const host::Form& form) const;
  /// The widget that shows a control of a loaded form; null when none does.
  QWidget* widget(const host::Control& control) const;

 private:
  FormWindowsPrivate* d;
};

/// Draws the faces that forms name with free ones where those are missing: "Arial" and "MS Sans
/// Serif" with Liberation Sans (Arial's metrics), "Tahoma" with DejaVu Sans Condensed.
MORVANE_QT_EXPORT void installFontSubstitutes();

}  // namespace morvane::qt
