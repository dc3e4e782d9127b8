// The runtime's error object and the exception that carries an error out of a procedure.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "host/result.h"

namespace morvane::host {

// `Err`: the number of the last failure and its description. One per user-interface thread.
class ErrObject {
 public:
  int32_t Number() const { return number_; }
  // Setting 0 clears the error; any other number takes the runtime's text for it. Only the number
  // is kept: the text follows from it when asked, so raising an error costs one store.
  void SetNumber(int32_t n) { number_ = n; }
  // The runtime's own text for the number: static, so reading it copies nothing.
  std::string_view Description() const {
    return number_ == 0 ? std::string_view() : host::Description(static_cast<ErrNo>(number_));
  }
  void Raise(ErrNo n) { SetNumber(static_cast<int32_t>(n)); }
  void Clear() { SetNumber(0); }

 private:
  int32_t number_ = 0;
};

namespace detail {
// Constant-initialised, so it is ready before any other static object could use it.
extern constinit ErrObject g_err;
}  // namespace detail

// The error object of the user-interface thread.
inline ErrObject& Err() {
  return detail::g_err;
}

// Thrown only when an error passes out of a procedure whose error mode is off. Inside the
// scaler's control loops the mode is resume-next, so nothing is thrown there.
class HostError : public std::exception {
 public:
  explicit HostError(ErrNo n) : number_(n) {}
  ErrNo number() const { return number_; }
  const char* what() const noexcept override;

 private:
  ErrNo number_;
};

// The text the host prints for an error that left an event handler.
std::string UncaughtErrorText(ErrNo n);

}  // namespace morvane::host
