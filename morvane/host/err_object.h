/// @file
/// The runtime's error object and the exception that carries an error out of a procedure.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "morvane/host/result.h"
#include "morvane/host_export.h"

namespace morvane::host {

/// `Err`: the number of the last failure and its description. One per user-interface thread.
class MORVANE_HOST_EXPORT ErrObject {
 public:
  /// The number of the last failure; 0 for none.
  int32_t Number() const { return number_; }
  /// Setting 0 clears the error; any other number takes the runtime's text for it. Only the number
  /// is kept: the text follows from it when asked, so raising an error costs one store (and one
  /// test, for the rare failure that came with words of its own).
  void SetNumber(int32_t n) {
    number_ = n;
    if (has_words_) [[unlikely]]
      ForgetWords();
  }
  /// The failure's own words when it came with some, else the runtime's text for the number.
  std::string_view Description() const {
    if (has_words_ && !words_->raised.empty()) return words_->raised;
    return number_ == 0 ? std::string_view() : host::Description(static_cast<ErrNo>(number_));
  }
  /// What the failure said beyond its number; empty when nothing.
  std::string_view OwnWords() const { return has_words_ ? words_->raised : std::string_view(); }
  /// Raises `n`, with its words when an operation left some for it (LeaveWords).
  void Raise(ErrNo n) {
    if (has_words_) [[unlikely]] {
      RaiseWithPending(n);
      return;
    }
    number_ = static_cast<int32_t>(n);
  }
  /// Raises `n` described in `words`; empty words leave the number's own text.
  void Raise(ErrNo n, std::string_view words);
  /// No failure: Number() is 0.
  void Clear() { SetNumber(0); }

  /// An operation that is about to return failure `n` and can say more about it than the number
  /// does (which name it refused, say) leaves the words here. The next Raise of that number, as a
  /// procedure raises a failing statement's status, takes them as its description; anything else
  /// done with the error object first drops them, so that they never describe another failure.
  void LeaveWords(ErrNo n, std::string words);

 private:
  void ForgetWords();
  void RaiseWithPending(ErrNo n);

  struct Words {
    ErrNo pending_number = ErrNo::kNone;
    std::string pending;  ///< left for a failure not raised yet
    std::string raised;   ///< of the failure that the number is
  };

  int32_t number_ = 0;
  /// Whether either text holds anything: one test keeps the plain paths at one store.
  bool has_words_ = false;
  /// Made at the first failure with words and kept, so that the object stays constant-initialised.
  std::unique_ptr<Words> words_;
};

/// The error object of the user-interface thread: the one of the runtime state in use
/// (runtime_state.h).
MORVANE_HOST_EXPORT ErrObject& Err();

/// Thrown only when an error passes out of a procedure whose error mode is off. Inside the
/// scaler's control loops the mode is resume-next, so nothing is thrown there.
class MORVANE_HOST_EXPORT HostError : public std::exception {
 public:
  /// The failure `n`, described by the number's text.
  explicit HostError(ErrNo n) : number_(n) {}
  /// `words`: what the failure said beyond its number, as the error object held them.
  HostError(ErrNo n, std::string_view words) : number_(n), words_(words) {}
  /// The failure's number.
  ErrNo number() const { return number_; }
  /// The failure's own words, or empty: what() then gives the number's text.
  std::string_view own_words() const { return words_; }
  /// The failure's own words, or else its number's text.
  const char* what() const noexcept override;

 private:
  ErrNo number_;
  std::string words_;
};

/// Throws `n` as a HostError with the words the error object holds for it. Out of line: every
/// statement of a procedure may end here, and none of them should carry the making of one.
[[noreturn]] MORVANE_HOST_EXPORT void ThrowRaised(ErrNo n);

/// The text the host prints for an error that left an event handler: the failure's own words
/// when it had some, else the runtime's text for its number.
MORVANE_HOST_EXPORT std::string UncaughtErrorText(ErrNo n, std::string_view words = {});

}  // namespace morvane::host
