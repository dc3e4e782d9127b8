// The tabbed-dialog control: a strip of tabs (TabsPerRow to a row, captions in the control's own
// font, each row TabHeight high or as high as the captions need) above a panel. A click on a tab
// asks the model to show it; the model moves the controls, and the window follows.
#pragma once

#include <QWidget>

#include "morvane/host/controls/tab_dialog.h"
#include "morvane/qt/control_view.h"

namespace morvane::qt {

class TabDialogView final : public WidgetView<QWidget> {
 public:
  TabDialogView(ControlViewHost& owner, host::TabDialog& tabs);
  // Where tab `t` is drawn, in this widget's coordinates.
  QRect TabRect(int t) const;
  // The strip is drawn from the model's tabs as the widget paints.
  void ShowContent() override {}

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;

 private:
  int Rows() const;
  int RowHeight() const;
  int StripHeight() const;

  ControlViewHost& owner_;
  host::TabDialog& tabs_;
};

}  // namespace morvane::qt
