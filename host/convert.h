// Conversions of values as the runtime makes them.
//
// Whole-number conversions round to nearest with halves to even (8.5 gives 8, 9.5 gives 10,
// -2.5 gives -2) and fail with kOverflow out of range; text that is no number fails with
// kTypeMismatch, Null with kInvalidUseOfNull.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "host/result.h"
#include "host/rounding.h"
#include "host/value.h"

namespace host {

Result<int32_t> ToLong(const Value& v);
Result<int16_t> ToInteger(const Value& v);
namespace detail {
Result<double> OtherToDouble(const Value& v);
}
// The number types are converted here, inline: a scaling pass does it for every value it sets.
inline Result<double> ToDouble(const Value& v) {
  switch (v.type()) {
    case VarType::kDouble:
      return v.dbl();
    case VarType::kSingle:
      return static_cast<double>(v.single());
    case VarType::kLong:
      return static_cast<double>(v.long_value());
    default:
      return detail::OtherToDouble(v);
  }
}
Result<float> ToSingle(const Value& v);
Result<Currency> ToCurrency(const Value& v);
Result<bool> ToBoolean(const Value& v);
Result<Text> ToText(const Value& v);

// The same for a double, the type of the scaler's products.
Result<int32_t> ToLong(double d);
Result<Currency> ToCurrency(double d);

// A number written as text (leading and trailing blanks allowed), or nullopt. One too large for
// a double gives an infinity, one too small 0 (or the nearest tiny value).
std::optional<double> ParseNumber(std::string_view s);

}  // namespace host
