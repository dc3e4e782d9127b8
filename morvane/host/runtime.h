/// @file
/// What a form asks of the runtime that holds it: to be kept among the loaded forms, to have its
/// events raised (an error that leaves a handler is the runtime's to report), to wait while it is
/// shown modally, and which window system it lives in. Forms reach it through TheRuntime() and so
/// never include the runtime, which sits above them; the runtime (Application) implements it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "morvane/host_export.h"

namespace morvane::host {

class Form;
class WindowSystem;

/// What the model's forms ask of the runtime that holds them (Application implements it).
class MORVANE_HOST_EXPORT Runtime {
 public:
  /// The number of loaded forms.
  virtual int32_t loaded_forms() const = 0;
  /// A form joins the loaded forms, and leaves them.
  ///@{
  virtual void AddLoaded(Form& f) = 0;
  virtual void RemoveLoaded(Form& f) = 0;
  ///@}
  /// Runs an event handler; an error that leaves it is reported and the program goes on.
  virtual void RaiseEvent(const std::function<void()>& handler) = 0;
  /// Returns when `f`, just shown modally, is closed or hidden.
  virtual void RunModal(Form& f) = 0;
  /// Forms shown modally, innermost last.
  virtual const std::vector<Form*>& modal_stack() const = 0;
  /// The window system the forms live in: their frames, their sizes, and who takes input.
  virtual WindowSystem& window_system() const = 0;
  /// The gate every user input passes: whether `f` takes what a user does to its window now.
  virtual bool TakesInput(const Form& f) const = 0;

 protected:
  ~Runtime() = default;
};

/// The runtime of this process, made on first use. Declared here, below the forms, and defined by
/// the runtime itself (application.cpp).
MORVANE_HOST_EXPORT Runtime& TheRuntime();

}  // namespace morvane::host
