// The front end of one control kind: an adapter that makes the widget showing a control, puts the
// model's content on it, and takes what the user does to it back to the model.
//
// The window does what every kind shares: it places the widget at the control's box, gives it
// the control's font, shows, hides, enables and repaints it, all under the guard that keeps the
// widget's reaction from being taken for the user's. An adapter takes a user's change to the
// model through FormWindow::TakeUserChange, which runs it as a user action, through the input
// gate, and shows the model's content again when the model did not take the change as given.
//
// A new control kind needs its model in host/controls/ and its adapter in qt/controls/, made in
// MakeControlView.
#pragma once

#include <QWidget>

#include "host/control.h"

namespace morvane::qt {

class FormWindow;

class ControlView {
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

// The adapter for `c` on `window`, a child widget of the window; null for a control that its
// container draws (a Line).
ControlView* MakeControlView(FormWindow& window, host::Control& c);

}  // namespace morvane::qt
