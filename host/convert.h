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
#include "host/value.h"

namespace host {

// Rounds to nearest, halves to even, as every whole-number conversion does.
double RoundHalfEven(double d);

Result<int32_t> ToLong(const Value& v);
Result<int16_t> ToInteger(const Value& v);
Result<double> ToDouble(const Value& v);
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
