// A control of a kind the runtime does not know itself, or a program's own control of a class
// that no other view knows, on a form built from design data: a sunken panel in its box, which
// holds what is placed in it.
#pragma once

#include <QFrame>

#include "morvane/host/control.h"
#include "morvane/qt/control_view.h"

namespace morvane::qt {

class GenericControlView final : public WidgetView<QFrame> {
 public:
  GenericControlView(ControlViewHost& owner, host::Control& control);
  void ShowContent() override {}

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  ControlViewHost& owner_;
  host::Control& control_;
};

}  // namespace morvane::qt
