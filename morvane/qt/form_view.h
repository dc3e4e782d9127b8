// What every view of a model form shares, whoever made its widgets: a form window built from
// design data (form_window.h) or a program's own window adopted as the view of a form
// (adopt/adopted_view.h).
//
// The model is the single source of truth. What the window system does to the form's window (a
// border drag, a change of state) goes to the model; what the model changes comes back through
// Apply* and is put on the widgets under a guard, so that the widgets' own reaction to it is not
// taken for the user's or the program's and no loop starts.
//
// A scaling pass changes every control member by member: Height, Width, Left, Top and the font,
// each heard on its own. Put on the widgets one by one, that would move and resize each widget
// four times and lay out its text each time. Changes of place, size and font are kept instead
// and put on each widget once, all together: when the form is refreshed (a pass ends so), when
// the action that started them returns, before the window paints, and otherwise as soon as the
// event loop runs.
#pragma once

#include <QEvent>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "morvane/host/form.h"
#include "morvane/host/member.h"
#include "morvane/host/text_measure.h"
#include "morvane/host/window_system.h"
#include "morvane/qt/text_fit.h"
#include "morvane/qt_export.h"

namespace morvane::qt {

class MORVANE_QT_EXPORT FormView {
 public:
  // `window` is the form's window; `receiver` gets the event that asks for the kept changes to be
  // put on the widgets, and passes it to ViewEvent. `gated`: what the window system does to the
  // window is the user's doing, and passes the model's input gate (a window that the model made);
  // else it is taken whoever asked for it (a window that the program owns).
  FormView(host::Form& form, QWidget& window, QObject& receiver, bool gated);
  virtual ~FormView();
  FormView(const FormView&) = delete;
  FormView& operator=(const FormView&) = delete;

  host::Form& form() const { return *form_; }
  // The form's window; null once it is gone.
  QWidget* window() const { return window_; }

  // The frame around the client area that the view knows itself, for a window that the window
  // system does not frame (a subwindow that another window draws); nullopt leaves it to the
  // window system.
  virtual std::optional<host::WindowFrame> OwnFrame() const { return std::nullopt; }
  // The window whose frame the window system may be asked for now: null while it may not wait
  // for the window to be mapped.
  virtual QWidget* FramedWindow() const { return window(); }

  // The model changed: put the change on the widgets, or keep it for ApplyPending. The form's
  // size and state are this class's; the rest is each view's own.
  virtual void ApplyForm(host::Member m);
  virtual void ApplyControl(host::Control& c, host::Member m) = 0;
  // Puts the kept changes on the widgets, each widget's place and font once.
  void ApplyPending();
  // The form was unloaded: the view lets go of it.
  virtual void Unloaded();
  // The model's question about the text of control `c` (host/text_measure.h), measured on its
  // widget; the ratio asked for when the control has no widget.
  virtual double FittingRatio(const host::Control& c, const host::TextFitQuestion& q);

  // Runs `action`, something the user or the window system did, on the model; what the model
  // changed meanwhile is on the widgets when it returns.
  template <class Action>
  void UserAction(Action&& action) {
    action();
    if (!unloaded_) ApplyPending();
  }

 protected:
  // While one lives, changes of the widgets come from the model and are not reported back.
  class ApplyingModel {
   public:
    explicit ApplyingModel(FormView& v) : v_(v) { ++v_.applying_; }
    ~ApplyingModel() { --v_.applying_; }
    ApplyingModel(const ApplyingModel&) = delete;
    ApplyingModel& operator=(const ApplyingModel&) = delete;

   private:
    FormView& v_;
  };
  bool applying() const { return applying_ > 0; }
  bool unloaded() const { return unloaded_; }

  // What of a control's widget waits for ApplyPending.
  enum Change : uint8_t { kPlace = 1, kFont = 2, kRepaint = 4 };
  // What a change of member `m` of a control waits for: its place (its box, a line's ends) or its
  // font; 0 for any other member, which is no change of place or font.
  static uint8_t ChangeOf(host::Member m);
  // One control that the view has a widget for: each view's own record of it derives from this,
  // and is reached by its address, which stays the same as long as the view lives.
  struct ControlWidget {
    host::Control* control = nullptr;
    QWidget* widget = nullptr;  // null once the widget is gone
    uint8_t pending = 0;        // of Change
    size_t place = 0;           // among the controls with a widget, in the order they were added
  };
  // The box of `c` in pixels, in its container's client area.
  static QRect ControlBox(const host::Control& c);
  // From now on `c` has the widget `w`, and `r` is its record, which must stay where it is.
  void AddWidget(ControlWidget& r, host::Control& c, QWidget& w);
  // The record of `c`, of the view's own type `R`, or null for a control without a widget.
  template <class R>
  R* RecordOf(const host::Control& c) const {
    const auto it = by_control_.find(&c);
    return it == by_control_.end() ? nullptr : static_cast<R*>(it->second);
  }
  // Every record, in the order they were added.
  const std::vector<ControlWidget*>& widgets() const { return widgets_; }
  // The question about the text of `r`'s control measured on its widget, whose indicators
  // `grown` draws, where not null.
  double FitOn(const ControlWidget& r, const host::TextFitQuestion& q, GrowingIndicators* grown);
  // The widget of `r` is gone: nothing more is put on it.
  void Forget(ControlWidget& r);
  // Defers `what` (of Change) of `r` to ApplyPending; and what the form itself draws.
  void Defer(ControlWidget& r, uint8_t what);
  void DeferFormRepaint();
  // Applies `what` (of Change) of `r` to its widget, which exists.
  virtual void ApplyDeferred(ControlWidget& r, uint8_t what) = 0;
  // The view has changes of its own that wait, beside those of each widget: ApplyOwn applies
  // them once the widgets have taken theirs. Called from ApplyDeferred, it only notes them for
  // this pass.
  void DeferOwn();
  virtual void ApplyOwn() {}
  // What the form itself draws changed.
  virtual void RepaintForm() {}

  // The form's window. Sizes are of the client area, the window's own widget size unless the
  // view says otherwise.
  virtual QSize ClientSize() const;
  virtual void ResizeClient(QSize size);
  // The limits the window puts on a user's drag, as the model allows it; none unless the view
  // sets them.
  virtual void ApplySizeLimits() {}
  void ApplyWindowSize();
  void ApplyWindowState();
  // What the window's events mean to the model. ViewEvent takes the event that asks for the kept
  // changes, and true is returned for it; before the window paints, the changes are applied.
  bool ViewEvent(QEvent* e);
  // The window has a new size, or a new state that it had `old` before.
  void WindowResized() { SyncFromWindow(); }
  void WindowStateChanged(Qt::WindowStates old);
  // The window is gone: nothing more is done to it.
  void WindowGone() { window_ = nullptr; }
  // A modal window blocks the form's window, or has stopped blocking it, as Qt tells it.
  void SetBlocked(bool blocked);
  bool blocked() const { return blocked_; }

 private:
  // Tells the model what the window system did to the window, if it differs from the model.
  void SyncFromWindow();
  // Asks for ApplyPending when the event loop next runs.
  void PostApply();

  // A window system may answer a request for a size or a state later, and in steps. While an
  // answer is awaited, what the window shows is not reported; it is when the answer has arrived
  // or the wait has timed out. `size` invalid: any size but `from`; both invalid: any size.
  struct Awaited {
    Qt::WindowStates state;
    QSize size;
    QSize from;
    // Once it has arrived, the window takes the model's size.
    bool then_size = false;
  };
  static constexpr Qt::WindowStates kStates =
      Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
  void Await(Qt::WindowStates state, QSize size, QSize from);
  bool Arrived() const;

  host::FormRef form_;
  TextFitter fitter_;
  QPointer<QWidget> window_;
  QObject& receiver_;
  bool gated_;
  std::vector<ControlWidget*> widgets_;
  std::unordered_map<const host::Control*, ControlWidget*> by_control_;
  std::vector<ControlWidget*> pending_;  // each at most once
  bool repaint_pending_ = false;
  bool own_pending_ = false;
  bool putting_ = false;  // ApplyPending is putting the kept changes on the widgets
  bool apply_posted_ = false;
  bool blocked_ = false;
  int applying_ = 0;
  bool taking_state_ = false;  // the model is learning the window's state
  bool size_refused_ = false;  // the window did not take the model's size when last asked
  std::optional<Awaited> awaited_;
  QTimer await_timer_;
  bool unloaded_ = false;
};

}  // namespace morvane::qt
