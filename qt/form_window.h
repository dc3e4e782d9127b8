// One form built from design data on a real window: a top-level widget whose client area is the
// form's, holding a widget for every control but the lines, which it draws itself. Each control
// kind's widget is made and filled by its adapter (qt/control_view.h); the window places them,
// gives them their fonts, and keeps the window's own size and state and the model's in step
// (qt/form_view.h). What the user does to the window (a border drag, a state change, a click,
// closing) goes to the model as the user action it is.
#pragma once

#include <QWidget>
#include <vector>

#include "morvane/host/form.h"
#include "morvane/host/member.h"
#include "morvane/qt/control_view.h"
#include "morvane/qt/form_view.h"
#include "morvane/qt/qt_fonts.h"

class QEventLoop;
class QPainter;

namespace morvane::qt {

class FormWindow : public QWidget, public FormView, public ControlViewHost {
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

  void Put(size_t i, uint8_t what) override;
  void RepaintForm() override { update(); }
  void ApplySizeLimits() override;

 private:
  void CreateWidgets();
  ControlView* view(const host::Control& c) const;
  void ApplyGeometry(host::Control& c);
  void ApplyContent(host::Control& c);
  void ApplyTabOrder();
  void EndModalLoop();

  std::vector<host::ControlRef> controls_;  // kept alive as long as their widgets
  std::vector<ControlView*> views_;         // the adapters, by place among the shown controls
  FontCache fonts_;
  bool blocked_ = false;  // by a modal window, as Qt says
  QEventLoop* modal_loop_ = nullptr;
};

}  // namespace morvane::qt
