// One form on a real window: a top-level widget whose client area is the form's, holding a widget
// for every control but the lines, which it draws itself. Each control kind's widget is made and
// filled by its adapter (qt/control_view.h); the window places them, gives them their fonts, and
// keeps the window's own size and state and the model's in step.
//
// The model is the single source of truth. What the user does to the window (a border drag, a
// state change, a click, closing) goes to the model as the user action it is; what the model
// changes comes back through Apply* and is put on the window under a guard, so that the window's
// own reaction to it is not taken for a user action and no loop starts.
//
// A scaling pass changes every control member by member: Height, Width, Left, Top and the font,
// each heard on its own. Put on the widgets one by one, that would move and resize each widget
// four times and lay out its text each time. Changes of place, size and font are kept instead
// and put on each widget once, all together: when the form is refreshed (a pass ends so), when
// the user action that started them returns, before the window paints, and otherwise as soon as
// the event loop runs.
#pragma once

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "morvane/host/form.h"
#include "morvane/host/member.h"
#include "morvane/qt/control_view.h"
#include "morvane/qt/qt_fonts.h"

class QEventLoop;
class QPainter;

namespace morvane::qt {

class FormWindow : public QWidget, public ControlViewHost {
 public:
  explicit FormWindow(host::Form& form);
  ~FormWindow() override;

  host::Form& form() const override { return *form_; }
  // The widget that shows `c`, or null (a Line has none). Its place and font are the model's
  // once the changes kept meanwhile are applied (see above).
  QWidget* widget(const host::Control& c) const;

  // The model changed: put the change on the window, or keep it for ApplyPending.
  void ApplyForm(host::Member m);
  void ApplyControl(host::Control& c, host::Member m);
  // Puts the kept changes on the widgets, each widget's place and font once.
  void ApplyPending();

  // Runs `action`, something the user did, on the model; what the model changed meanwhile is on
  // the widgets when it returns.
  template <class Action>
  void UserAction(Action&& action) {
    action();
    if (!unloaded_) ApplyPending();
  }

  void TakeUserChange(host::Control& c, const std::function<bool()>& change) override;

  // Draws the lines whose container is `container` (null: the form) on `p`.
  void PaintLines(QPainter& p, const host::Control* container) const override;

  // The nested event loop of a modal Show runs while this window is shown; it ends when the
  // form is hidden or unloaded.
  void set_modal_loop(QEventLoop* loop) { modal_loop_ = loop; }
  // The form was unloaded: the window lets go of its controls and goes away.
  void Unloaded();

 protected:
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  // While one lives, changes of the window come from the model and are not reported back.
  class ApplyingModel {
   public:
    explicit ApplyingModel(FormWindow& w) : w_(w) { ++w_.applying_; }
    ~ApplyingModel() { --w_.applying_; }
    ApplyingModel(const ApplyingModel&) = delete;
    ApplyingModel& operator=(const ApplyingModel&) = delete;

   private:
    FormWindow& w_;
  };

  // What the window shows for one control, and what of it waits for ApplyPending.
  enum Pending : uint8_t { kPlace = 1, kFont = 2, kRepaint = 4 };
  struct Shown {
    host::Control* control;
    ControlView* view;
    uint8_t pending = 0;
  };
  static constexpr size_t kTheForm = SIZE_MAX;  // a line drawn on the form itself changed
  void Keep(size_t shown, Pending what);

  void CreateWidgets();
  ControlView* view(const host::Control& c) const;
  void ApplyGeometry(host::Control& c);
  void ApplyContent(host::Control& c);
  void ApplySizeLimits();
  void ApplyWindowSize();
  void ApplyWindowState();
  void ApplyTabOrder();
  void EndModalLoop();
  // Tells the model what the window system did to the window, if it differs from the model.
  void SyncFromWindow();

  // A window system may answer a request for a size or a state later, and in steps. While an
  // answer is awaited, what the window shows is not reported; it is when the answer has arrived
  // or the wait has timed out. `size` invalid: any size but `from`; both invalid: any size.
  struct Awaited {
    Qt::WindowStates state;
    QSize size;
    QSize from;
  };
  static constexpr Qt::WindowStates kStates =
      Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
  void Await(Qt::WindowStates state, QSize size, QSize from);
  bool Arrived() const;

  host::FormRef form_;
  std::vector<host::ControlRef> controls_;  // kept alive as long as their widgets
  std::vector<Shown> shown_;                // the controls that have a widget, by their adapters
  std::unordered_map<const host::Control*, size_t> shown_at_;
  std::vector<size_t> pending_;   // into shown_, each at most once
  bool repaint_pending_ = false;  // the form's own drawing
  bool apply_posted_ = false;
  FontCache fonts_;
  int applying_ = 0;
  std::optional<Awaited> awaited_;
  QTimer await_timer_;
  bool unloaded_ = false;
  bool blocked_ = false;  // by a modal window, as Qt says
  QEventLoop* modal_loop_ = nullptr;
};

}  // namespace morvane::qt
