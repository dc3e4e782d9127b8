// A page: a plain area that holds the controls placed on it and carries the lines placed on it.
#pragma once

#include <QWidget>

#include "morvane/host/controls/page.h"
#include "morvane/qt/control_view.h"

namespace morvane::qt {

class PageView final : public WidgetView<QWidget> {
 public:
  PageView(ControlViewHost& owner, host::Page& page);
  void ShowContent() override {}

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  ControlViewHost& owner_;
  host::Page& page_;
};

}  // namespace morvane::qt
