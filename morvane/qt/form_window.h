// One form built from design data on a real window: a top-level widget whose client area is the
// form's, holding a widget for every control but the lines, which it draws itself. Each control
// kind's widget is made and filled by its adapter (qt/control_view.h); the window places them,
// gives them their fonts, and keeps the window's own size and state and the model's in step
// (qt/form_view.h). Which widget each goes into, and in which stacking order, is
// qt/widget_placement.h's; a container with very many holds them in groups (qt/sibling_group.h).
// What the user does to the window (a border drag, a state change, a click, closing) goes to the
// model as the user action it is.
#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "morvane/host/form.h"
#include "morvane/host/member.h"
#include "morvane/qt/control_view.h"
#include "morvane/qt/form_view.h"
#include "morvane/qt/qt_fonts.h"
#include "morvane/qt_export.h"

class QEventLoop;
class QPainter;
class QWindow;

namespace morvane::host {
class Line;
}

namespace morvane::qt {

class SiblingGroup;

class MORVANE_QT_EXPORT FormWindow : public QWidget, public FormView, public ControlViewHost {
 public:
  explicit FormWindow(host::Form& form);
  ~FormWindow() override;

  host::Form& form() const override { return FormView::form(); }
  // The widget that shows `c`, or null (a Line has none). Its place and font are the model's
  // once the changes kept meanwhile are applied.
  QWidget* widget(const host::Control& c) const;

  void ApplyForm(host::Member m) override;
  void ApplyControl(host::Control& c, host::Member m) override;

  void TakeUserChange(host::Control& c, const std::function<bool()>& change) override;

  // Draws the lines whose container is `container` (null: the form) on `p`.
  void PaintLines(QPainter& p, const host::Control* container) const override;

  // The nested event loop of a modal Show runs while this window is shown; it ends when the
  // form is hidden or unloaded.
  void set_modal_loop(QEventLoop* loop) { modal_loop_ = loop; }
  // The form was unloaded: the window lets go of its controls and goes away.
  void Unloaded() override;

 protected:
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

  void ApplyDeferred(ControlWidget& r, uint8_t what) override;
  void ApplyOwn() override;
  void RepaintForm() override { update(); }
  void ApplySizeLimits() override;

 private:
  // A control with a widget, and how the window shows it.
  struct Placed : ControlWidget {
    ControlView* view = nullptr;
    Placed* holder = nullptr;            // its container's record; null for the form
    bool shown = false, enabled = true;  // as the widget is shown
    // The widget stands in a container outside its own (nested too deep), moved by `offset`.
    bool flattened = false;
    bool holds_flattened = false;
    QPoint offset = {};
    SiblingGroup* group = nullptr;  // when its parent holds too many to hold them directly
  };
  // Where the widget of `p` stands in its parent.
  static QRect PlaceOf(const Placed& p);

  void CreateWidgets();
  // Whether the model shows `c` on its own: it is visible, and not on a tab that is hidden.
  static bool OwnShown(const host::Control& c);
  // Shows or hides the widget of `p` and enables it as the model says; true if either changed.
  bool SetShown(Placed& p);
  // SetShown, and then for what stands in it outside its widget.
  void ApplyShown(Placed& p);
  // A member of a group moved or was shown or hidden: the group's mask follows in ApplyOwn.
  // MarkGroup only notes it, for a caller that is in ApplyOwn already.
  void GroupChanged(const Placed& p);
  bool MarkGroup(const Placed& p);
  ControlView* view(const host::Control& c) const;
  void ApplyContent(host::Control& c);
  // The window's kind, modality and owner for the model's modal or modeless Show.
  void ApplyModality();
  QWindow* OpenedFrom() const;
  void ApplyTabOrder();
  void EndModalLoop();

  std::vector<host::ControlRef> controls_;  // kept alive as long as their widgets
  // The lines by their container (null: the form), in design order.
  std::unordered_map<const host::Control*, std::vector<const host::Line*>> lines_in_;
  std::deque<Placed> placed_;       // where they stay: FormView reaches them by their address
  std::vector<Placed*> flattened_;  // those that are, each after its container
  std::vector<SiblingGroup*> groups_;
  // The tab that each tabbed-dialog control shows, as its controls were last shown and hidden.
  std::unordered_map<const host::Control*, int16_t> tab_shown_;
  std::vector<SiblingGroup*> changed_groups_;  // each at most once
  bool flattened_moved_ = false;  // a flattened widget's container moved since ApplyOwn
  FontCache fonts_;
  QEventLoop* modal_loop_ = nullptr;
};

}  // namespace morvane::qt
