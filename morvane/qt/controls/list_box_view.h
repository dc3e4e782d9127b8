// A list box, and a file list box: a list of the model's entries in rows of the model's row
// height, so that what the user sees snaps the way the model's height does. Picking a row sets
// the control's ListIndex.
#pragma once

#include <QListWidget>

#include "morvane/host/controls/list_controls.h"
#include "morvane/qt/control_view.h"

namespace morvane::qt {

class ListBoxView final : public WidgetView<QListWidget> {
 public:
  ListBoxView(ControlViewHost& owner, host::ListBox& list);
  void ShowContent() override;
  // Rows are as high as the model says for the new font, laid out now rather than after the
  // next paint, which would paint the list twice.
  void FontChanged() override { doItemsLayout(); }

 protected:
  void focusInEvent(QFocusEvent* e) override;

 private:
  host::ListBox& list_;
  bool focusing_ = false;
};

}  // namespace morvane::qt
