/// @file
/// The runtime itself: the window system, the global `Forms` collection, how events are raised and
/// what becomes of an error that leaves a handler, the modal loop, and the view that mirrors the
/// model.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "morvane/host/collection.h"
#include "morvane/host/form.h"
#include "morvane/host/notices.h"
#include "morvane/host/object.h"
#include "morvane/host/runtime.h"
#include "morvane/host/text_measure.h"
#include "morvane/host/window_system.h"
#include "morvane/host_export.h"

namespace morvane::host {

/// A front end that mirrors the model implements this. The model calls it after each change and
/// never depends on what it does.
class MORVANE_HOST_EXPORT ViewObserver {
 public:
  virtual ~ViewObserver() = default;
  /// A form was loaded, or unloaded.
  ///@{
  virtual void FormLoaded(Form&) {}
  virtual void FormUnloaded(Form&) {}
  ///@}
  /// `o` is a Form or a Control; a change of its font comes as Member::kFont.
  virtual void Changed(Object& /*o*/, Member /*m*/) {}
  /// A form's Refresh: what changed on it may be shown now.
  virtual void Refreshed(Form&) {}
};

class Application;
/// `Forms`: every loaded form, an MDI parent form included, by position from 0.
using FormsCollection = Collection<Form, Application>;

/// The runtime: the loaded forms, the view, the window system, events and their errors, the modal
/// loop. App() is the one in use.
class MORVANE_HOST_EXPORT Application final : public Runtime, public Notices {
 public:
  Application();

  /// The window system that the forms live in: the front end's, or the headless one.
  WindowSystem& window_system() const override { return *window_system_; }
  /// Null: the headless one, with the figures of a classic desktop. The front end's stays in use
  /// until it is replaced; forms keep the frames they were given.
  void set_window_system(WindowSystem* ws) { window_system_ = ws ? ws : &headless_; }

  /// What the texts of the forms need, as the front end that draws them measures it. Null: the
  /// model's own, which measures nothing.
  TextMeasure& text_measure() const { return *text_measure_; }
  /// Sets text_measure().
  void set_text_measure(TextMeasure* m) { text_measure_ = m ? m : &no_measure_; }

  /// The view. Null: nobody is watching, and the objects' notices cost one test each.
  void set_observer(ViewObserver* o) {
    observer_ = o;
    SetNotices(o ? this : nullptr);
  }
  /// The view, or null.
  ViewObserver* observer() const { return observer_; }

  /// Runs an event handler. An error that leaves it (a HostError, or memory running out) is
  /// reported as the runtime's "Run-time error 'N': text" and the program goes on.
  void RaiseEvent(const std::function<void()>& handler) override;
  /// Where uncaught errors are reported; standard error unless a test or a front end says else.
  void set_error_sink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
  /// Whether someone said where they go: a front end leaves the choice of a test or a program be.
  bool has_error_sink() const { return static_cast<bool>(sink_); }
  /// How many errors no procedure handled, so far.
  int32_t uncaught_errors() const { return uncaught_; }

  /// How a modal Show waits for its form to close. The front end runs a nested event loop; the
  /// model on its own runs posted user actions until the form is gone or none are left.
  void set_modal_loop(std::function<void(Form&)> loop) { modal_loop_ = std::move(loop); }
  /// Posts a user action for the modal loop of the model on its own to run.
  void Post(std::function<void()> action) { posted_.push_back(std::move(action)); }
  /// Runs the posted actions one by one until `done` holds or none are left.
  void RunPosted(const std::function<bool()>& done = [] { return false; });

  /// Called when the last loaded form unloads: the program ends.
  void set_on_quit(std::function<void()> f) { on_quit_ = std::move(f); }
  /// Whether the program has ended so.
  bool quit() const { return quit_; }

  /// Forms shown modally, innermost last.
  const std::vector<Form*>& modal_stack() const override { return modal_stack_; }
  /// The gate that every user input passes: whether `f` takes what a user does to its window now.
  /// A form takes none while it is hidden or unloaded, or while the window system gives the input
  /// to another window, as it does to the innermost modal form.
  bool TakesInput(const Form& f) const override;

  /// Back to the state of a new process (for tests): no forms, no observer, the default screen and
  /// the headless window system.
  void Reset();

  /// What the forms ask of the runtime, and the notices of their objects.
  int32_t loaded_forms() const override { return forms_->count(); }
  /// A form joins the loaded forms, and leaves them.
  ///@{
  void AddLoaded(Form& f) override;
  void RemoveLoaded(Form& f) override;
  ///@}
  void RunModal(Form& f) override;
  void Changed(Object& o, Member m) override {
    if (observer_) observer_->Changed(o, m);
  }
  void Refreshed(Form& f) override {
    if (observer_) observer_->Refreshed(f);
  }

 private:
  friend FormsCollection& Forms();

  Ref<FormsCollection> forms_;
  HeadlessWindowSystem headless_;
  WindowSystem* window_system_ = &headless_;
  NoTextMeasure no_measure_;
  TextMeasure* text_measure_ = &no_measure_;
  ViewObserver* observer_ = nullptr;
  std::function<void(const std::string&)> sink_;
  std::function<void(Form&)> modal_loop_;
  std::function<void()> on_quit_;
  std::deque<std::function<void()>> posted_;
  std::vector<Form*> modal_stack_;
  int32_t uncaught_ = 0;
  bool quit_ = false;
};

/// The runtime of this process (one user-interface thread). Inline: it is on every member access.
MORVANE_HOST_EXPORT inline Application& App() {
  static Application app;
  return app;
}
/// The global `Forms` collection.
inline FormsCollection& Forms() {
  return *App().forms_;
}

}  // namespace morvane::host
