// What a form asks of the runtime that holds it: to be kept among the loaded forms, to have its
// events raised (an error that leaves a handler is the runtime's to report), and to wait while it
// is shown modally. The runtime (Application) implements it and makes itself known here when it
// is made, which every program does before it loads a form; forms reach it through TheRuntime()
// and so never depend on the file above them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace morvane::host {

class Form;

class Runtime {
 public:
  // The number of loaded forms.
  virtual int32_t loaded_forms() const = 0;
  virtual void AddLoaded(Form& f) = 0;
  virtual void RemoveLoaded(Form& f) = 0;
  // Runs an event handler; an error that leaves it is reported and the program goes on.
  virtual void RaiseEvent(const std::function<void()>& handler) = 0;
  // Returns when `f`, just shown modally, is closed or hidden.
  virtual void RunModal(Form& f) = 0;
  // Forms shown modally, innermost last; only the innermost takes user input.
  virtual const std::vector<Form*>& modal_stack() const = 0;

 protected:
  ~Runtime() = default;
};

namespace detail {
extern constinit Runtime* g_runtime;
}  // namespace detail

// Called by the runtime when it is made.
inline void SetRuntime(Runtime& r) {
  detail::g_runtime = &r;
}

inline Runtime& TheRuntime() {
  return *detail::g_runtime;
}

}  // namespace morvane::host
