/// @file
/// Error numbers of the form runtime and the value-or-error results that its operations return.
///
/// Host operations never throw for an ordinary failure (a member the object lacks, a value it
/// refuses): they return the error number, and the caller's error mode decides what happens next
/// (see procedure.h). That keeps a missing member as cheap as a comparison.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "morvane/host_export.h"

namespace morvane::host {

/// The well-known numbers of such runtimes; callers and tests compare against these.
enum class ErrNo : int32_t {
  kNone = 0,
  kOverflow = 6,
  kOutOfMemory = 7,
  kSubscriptOutOfRange = 9,
  kDivisionByZero = 11,
  kTypeMismatch = 13,
  kBadFileNameOrNumber = 52,
  kPathNotFound = 76,
  kObjectNotSet = 91,
  kInvalidUseOfNull = 94,
  kObjectUnloaded = 364,
  kInvalidPropertyValue = 380,
  kInvalidPropertyArrayIndex = 381,
  kReadOnlyProperty = 383,
  kCantSizeMinimizedOrMaximized = 384,
  kFormAlreadyDisplayed = 400,
  kCantShowNonModal = 401,
  kNotSupported = 438,
  kArgumentNotOptional = 449,
  kInvalidProcedureCall = 5,
};

/// The runtime's own text for an error number ("Overflow", "Type mismatch", ...).
MORVANE_HOST_EXPORT std::string_view Description(ErrNo n);

/// Outcome of an operation that yields no value.
class [[nodiscard]] Status {
 public:
  constexpr Status() = default;
  constexpr Status(ErrNo e) : err_(e) {}  ///< NOLINT: an error number converts implicitly.
  /// Whether it succeeded, and the error number when it did not (ErrNo::kNone when it did).
  ///@{
  constexpr bool ok() const { return err_ == ErrNo::kNone; }
  constexpr explicit operator bool() const { return ok(); }
  constexpr ErrNo error() const { return err_; }
  ///@}
  /// Dropping a failure must be a visible act.
  constexpr void IgnoreError() const {}

 private:
  ErrNo err_ = ErrNo::kNone;
};

/// Success.
inline constexpr Status kOk{};

/// A value, or the error number that kept the operation from producing one.
template <class T>
class [[nodiscard]] Result {
 public:
  static_assert(std::is_default_constructible_v<T>);
  Result(T v) : value_(std::move(v)) {}  ///< NOLINT: values convert implicitly.
  Result(ErrNo e) : err_(e) {}           ///< NOLINT: so do error numbers.
  Result(Status s) : err_(s.error()) {}  ///< NOLINT: a failed status carries over.

  /// Whether there is a value, the error number when there is none (ErrNo::kNone when there is),
  /// and that outcome as a Status.
  ///@{
  bool ok() const { return err_ == ErrNo::kNone; }
  explicit operator bool() const { return ok(); }
  ErrNo error() const { return err_; }
  Status status() const { return Status(err_); }
  ///@}

  /// The value; a default `T` when there is none.
  ///@{
  const T& value() const& { return value_; }
  T& value() & { return value_; }
  T&& value() && { return std::move(value_); }
  const T& operator*() const& { return value_; }
  T& operator*() & { return value_; }
  const T* operator->() const { return &value_; }
  T* operator->() { return &value_; }
  ///@}

  /// Dropping a failure must be a visible act.
  constexpr void IgnoreError() const {}

 private:
  T value_{};
  ErrNo err_ = ErrNo::kNone;
};

}  // namespace morvane::host
