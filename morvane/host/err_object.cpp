#include "morvane/host/err_object.h"

namespace morvane::host {

std::string_view Description(ErrNo n) {
  switch (n) {
    case ErrNo::kNone:
      return "";
    case ErrNo::kInvalidProcedureCall:
      return "Invalid procedure call or argument";
    case ErrNo::kOverflow:
      return "Overflow";
    case ErrNo::kOutOfMemory:
      return "Out of memory";
    case ErrNo::kSubscriptOutOfRange:
      return "Subscript out of range";
    case ErrNo::kDivisionByZero:
      return "Division by zero";
    case ErrNo::kTypeMismatch:
      return "Type mismatch";
    case ErrNo::kBadFileNameOrNumber:
      return "Bad file name or number";
    case ErrNo::kPathNotFound:
      return "Path not found";
    case ErrNo::kObjectNotSet:
      return "Object variable or With block variable not set";
    case ErrNo::kInvalidUseOfNull:
      return "Invalid use of Null";
    case ErrNo::kObjectUnloaded:
      return "Object was unloaded";
    case ErrNo::kInvalidPropertyValue:
      return "Invalid property value";
    case ErrNo::kInvalidPropertyArrayIndex:
      return "Invalid property array index";
    case ErrNo::kReadOnlyProperty:
      return "Property is read-only";
    case ErrNo::kCantSizeMinimizedOrMaximized:
      return "A form can't be moved or sized while minimized or maximized";
    case ErrNo::kFormAlreadyDisplayed:
      return "Form already displayed; can't show modally";
    case ErrNo::kCantShowNonModal:
      return "Can't show non-modal form when modal form is displayed";
    case ErrNo::kNotSupported:
      return "Object doesn't support this property or method";
    case ErrNo::kArgumentNotOptional:
      return "Argument not optional";
  }
  return "Application-defined or object-defined error";
}

void ErrObject::ForgetWords() {
  words_->raised.clear();
  words_->pending.clear();
  words_->pending_number = ErrNo::kNone;
  has_words_ = false;
}

void ErrObject::RaiseWithPending(ErrNo n) {
  const bool theirs = words_->pending_number == n && n != ErrNo::kNone;
  std::string words = theirs ? std::move(words_->pending) : std::string();
  ForgetWords();
  number_ = static_cast<int32_t>(n);
  if (!words.empty()) {
    words_->raised = std::move(words);
    has_words_ = true;
  }
}

void ErrObject::Raise(ErrNo n, std::string_view words) {
  Raise(n);
  if (words.empty() || n == ErrNo::kNone) return;
  if (!words_) words_ = std::make_unique<Words>();
  words_->raised.assign(words);
  has_words_ = true;
}

void ErrObject::LeaveWords(ErrNo n, std::string words) {
  // The words of a failure not yet raised belong to no number yet: Description stays as it is.
  if (!words_) words_ = std::make_unique<Words>();
  words_->pending_number = n;
  words_->pending = std::move(words);
  has_words_ = true;
}

void ThrowRaised(ErrNo n) {
  throw HostError(n, Err().OwnWords());
}

const char* HostError::what() const noexcept {
  if (!words_.empty()) return words_.c_str();
  return Description(number_).data();
}

std::string UncaughtErrorText(ErrNo n, std::string_view words) {
  return "Run-time error '" + std::to_string(static_cast<int32_t>(n)) +
         "': " + std::string(words.empty() ? Description(n) : words);
}

}  // namespace morvane::host
