// The front end of one control kind: an adapter that makes the widget showing a control, puts the
// model's content on it, and takes what the user does to it back to the model.
//
// The window does what every kind shares: it puts the widget in its container, places it at the
// control's box, gives it the control's font, shows, hides, enables and repaints it, all under the
// guard that keeps the widget's reaction from being taken for the user's. An adapter takes a
// user's change to the model through its host's TakeUserChange, which runs it as a user action,
// through the input gate, and shows the model's content again when the model did not take the
// change as given.
//
// A new control kind needs its model in morvane/host/controls/ and its adapter in
// morvane/qt/controls/, with its record in morvane/qt/kind_views.cpp.
#pragma once

#include <QWidget>
#include <functional>

#include "morvane/host/control.h"
#include "morvane/host/form.h"
#include "morvane/qt_export.h"

class QPainter;

namespace morvane::qt {

// What an adapter asks of the window that holds its widget.
class MORVANE_QT_EXPORT ControlViewHost {
 public:
  virtual host::Form& form() const = 0;
  // Takes a change that the user made on the widget of `c` into the model, as a user action:
  // `change` gives it to the model and says whether the model took it as the widget shows it;
  // when not (a modal form is up, the value is refused or changed), the widget shows the model's
  // content again. A widget's signal while the window applies the model is no user's change.
  virtual void TakeUserChange(host::Control& c, const std::function<bool()>& change) = 0;
  // Draws the lines whose container is `container` (a frame or the tabbed-dialog control) on `p`.
  virtual void PaintLines(QPainter& p, const host::Control* container) const = 0;

 protected:
  ~ControlViewHost() = default;
};

class MORVANE_QT_EXPORT ControlView {
 public:
  virtual ~ControlView() = default;
  virtual QWidget& widget() = 0;
  // Puts the model's content on the widget: caption, text, entries and selection, value,
  // picture. Its place, font, visibility and enabled state are the window's to set.
  virtual void ShowContent() = 0;
  // The widget has just been given a new font; what it lays out by the font follows now.
  virtual void FontChanged() {}
};

// The adapter that is its own widget: a Qt widget of class `Widget` and its ControlView.
template <class Widget>
class WidgetView : public Widget, public ControlView {
 public:
  using Widget::Widget;
  QWidget& widget() final { return *this; }
};

}  // namespace morvane::qt
