/// @file
/// One activation of a procedure and its error mode.
///
/// Every procedure starts with the mode off: a failing statement ends the procedure and the error
/// passes to its caller (here: a HostError). After OnErrorResumeNext() a failing statement is
/// abandoned at the failing operation, the error number stays in Err, and the next statement runs.
/// A failing test counts as holding, so the block it guards runs.
///
/// A statement is written as one call that receives the outcome of the statement's operations
/// (the functions of member_access.h):
///
///   host::Procedure proc;
///   proc.OnErrorResumeNext();
///   proc.Do(host::SetNumber(ctl, Member::kHeight, 600.0));  // a failure is absorbed
///   if (proc.Test(host::GetTruth(ctl, Member::kVisible))) { ... }  // runs when the read fails
///
/// The mode lives in this object, so the caller's mode is untouched by whatever its callees switch.
#pragma once

#include <utility>

#include "morvane/host/err_object.h"
#include "morvane/host/result.h"
#include "morvane/host_export.h"

namespace morvane::host {

enum class ErrorMode { kOff, kResumeNext };

class MORVANE_HOST_EXPORT Procedure {
 public:
  Procedure() = default;
  Procedure(const Procedure&) = delete;
  Procedure& operator=(const Procedure&) = delete;

  /// Switching either mode clears the error number.
  void OnErrorResumeNext() {
    mode_ = ErrorMode::kResumeNext;
    Err().Clear();
  }
  void OnErrorGoTo0() {
    mode_ = ErrorMode::kOff;
    Err().Clear();
  }
  ErrorMode mode() const { return mode_; }

  /// One statement. Returns whether it completed.
  bool Do(Status s) {
    if (s.ok()) return true;
    Fail(s.error());
    return false;
  }

  /// A condition. Under resume-next a failing condition runs the block it guards.
  bool Test(const Result<bool>& condition) {
    if (condition.ok()) return *condition;
    Fail(condition.error());
    return true;
  }

  /// `target = value`: a failed value leaves the target as it was.
  template <class T, class U>
  bool Let(T& target, Result<U> value) {
    if (!value.ok()) {
      Fail(value.error());
      return false;
    }
    target = std::move(*value);
    return true;
  }

  /// A call of another procedure (which reports its errors by throwing HostError, as a procedure
  /// in mode off does). Under resume-next the failed call is abandoned and the caller goes on.
  template <class F>
  bool Call(F&& procedure) {
    if (mode_ == ErrorMode::kOff) {
      std::forward<F>(procedure)();
      return true;
    }
    try {
      std::forward<F>(procedure)();
      return true;
    } catch (const HostError& e) {
      Err().Raise(e.number(), e.own_words());
      return false;
    }
  }

  /// Raises `n` in this activation, as a failing statement would. Words that the failing
  /// operation left about it go with it.
  void Fail(ErrNo n) {
    Err().Raise(n);
    if (mode_ == ErrorMode::kOff) ThrowRaised(n);
  }

 private:
  ErrorMode mode_ = ErrorMode::kOff;
};

}  // namespace morvane::host
