// One form on a real window: a top-level widget whose client area is the form's, holding a widget
// for every control but the lines, which it draws itself.
//
// The model is the single source of truth. What the user does to the window (a border drag, a
// state change, a click, closing) goes to the model as the user action it is; what the model
// changes comes back through Apply* and is put on the window under a guard, so that the window's
// own reaction to it is not taken for a user action and no loop starts.
#pragma once

#include <QTimer>
#include <QWidget>
#include <optional>
#include <unordered_map>
#include <vector>

#include "host/form.h"
#include "host/member.h"

class QEventLoop;
class QPainter;

namespace host::qt {

class FormWindow : public QWidget {
 public:
  explicit FormWindow(host::Form& form);
  ~FormWindow() override;

  host::Form& form() const { return *form_; }
  // The widget that shows `c`, or null (a Line has none).
  QWidget* widget(const host::Control& c) const;

  // The model changed: put the change on the window.
  void ApplyForm(host::Member m);
  void ApplyControl(host::Control& c, host::Member m);

  // Draws the lines whose container is `container` (null: the form) on `p`.
  void PaintLines(QPainter& p, const host::Control* container) const;

  // The nested event loop of a modal Show runs while this window is shown; it ends when the
  // form is hidden or unloaded.
  void set_modal_loop(QEventLoop* loop) { modal_loop_ = loop; }
  // The form was unloaded: the window lets go of its controls and goes away.
  void Unloaded();

 protected:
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

  void CreateWidgets();
  QWidget* CreateWidget(host::Control& c);
  void ApplyGeometry(host::Control& c);
  void ApplyContent(host::Control& c);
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
  std::unordered_map<const host::Control*, QWidget*> widgets_;
  int applying_ = 0;
  std::optional<Awaited> awaited_;
  QTimer await_timer_;
  bool unloaded_ = false;
  QEventLoop* modal_loop_ = nullptr;
};

}  // namespace host::qt
