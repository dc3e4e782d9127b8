/// @file
/// The runtime's variant value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "morvane/host/object.h"
#include "morvane/host/text.h"
#include "morvane/host_export.h"

namespace morvane::host {

/// The type a Value holds, as the runtime's VarType names them.
enum class VarType : uint8_t {
  kEmpty,
  kNull,
  kBoolean,
  kInteger,  ///< 16-bit
  kLong,     ///< 32-bit
  kSingle,
  kDouble,
  kCurrency,
  kString,
  kObject,
};

/// A fixed-point number with four decimal places: the value times 10 000 in 64 bits, so that a
/// font size of 8.25 is held exactly.
struct Currency {
  /// The value times kScale.
  int64_t ticks = 0;
  /// Ticks to the unit.
  static constexpr int64_t kScale = 10000;
  /// The value as a double.
  double ToDouble() const { return static_cast<double>(ticks) / kScale; }
  friend bool operator==(Currency a, Currency b) { return a.ticks == b.ticks; }
};

/// The runtime's variant: what a member reads and is set to, of one of the types of VarType.
class MORVANE_HOST_EXPORT Value {
 public:
  Value() = default;  ///< Empty
  /// The Null value, which is not the Empty one.
  static Value Null() {
    Value v;
    v.type_ = VarType::kNull;
    return v;
  }
  Value(bool b) : type_(VarType::kBoolean), b_(b) {}                 ///< NOLINT
  Value(int16_t i) : type_(VarType::kInteger), i16_(i) {}            ///< NOLINT
  Value(int32_t i) : type_(VarType::kLong), i32_(i) {}               ///< NOLINT
  Value(float f) : type_(VarType::kSingle), f_(f) {}                 ///< NOLINT
  Value(double d) : type_(VarType::kDouble), d_(d) {}                ///< NOLINT
  Value(Currency c) : type_(VarType::kCurrency), cy_(c.ticks) {}     ///< NOLINT
  Value(Text s) : type_(VarType::kString), s_(std::move(s)) {}       ///< NOLINT
  Value(const char* s) : Value(Text(s)) {}                           ///< NOLINT
  Value(std::string_view s) : Value(Text(s)) {}                      ///< NOLINT
  Value(const std::string& s) : Value(Text(s)) {}                    ///< NOLINT: else ambiguous
  Value(ObjectRef o) : type_(VarType::kObject), o_(std::move(o)) {}  ///< NOLINT
  template <class T>
  Value(const Ref<T>& o) : Value(ObjectRef(o)) {}  ///< NOLINT

  /// The type held, and whether it is Empty or Null.
  ///@{
  VarType type() const { return type_; }
  bool IsEmpty() const { return type_ == VarType::kEmpty; }
  bool IsNull() const { return type_ == VarType::kNull; }
  ///@}

  /// Raw contents; each is meaningful only for its own type.
  bool boolean() const { return b_; }
  /// The raw contents of an Integer, a Long, a Single, a Double, a Currency or a String.
  ///@{
  int16_t integer() const { return i16_; }
  int32_t long_value() const { return i32_; }
  float single() const { return f_; }
  double dbl() const { return d_; }
  Currency currency() const { return Currency{cy_}; }
  const Text& text() const& { return s_; }
  ///@}
  /// From a value about to go: its characters change hands without touching their count.
  Text text() && { return std::move(s_); }
  /// The referenced object, or null for an empty reference or a value that is no object.
  Object* object() const { return o_.get(); }
  /// The reference held, which may be empty.
  const ObjectRef& object_ref() const { return o_; }

 private:
  VarType type_ = VarType::kEmpty;
  union {
    bool b_;
    int16_t i16_;
    int32_t i32_;
    float f_;
    double d_;
    int64_t cy_ = 0;
  };
  Text s_;
  ObjectRef o_;
};

}  // namespace morvane::host
