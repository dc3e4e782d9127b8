/// @file
/// Conversions of values as the runtime makes them.
///
/// Whole-number conversions round to nearest with halves to even (8.5 gives 8, 9.5 gives 10,
/// -2.5 gives -2) and fail with kOverflow out of range; text that is no number fails with
/// kTypeMismatch, Null with kInvalidUseOfNull.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "morvane/host/result.h"
#include "morvane/host/rounding.h"
#include "morvane/host/value.h"
#include "morvane/host_export.h"

namespace morvane::host {

MORVANE_HOST_EXPORT Result<int16_t> ToInteger(const Value& v);
namespace detail {
MORVANE_HOST_EXPORT Result<double> OtherToDouble(const Value& v);
MORVANE_HOST_EXPORT Result<int32_t> OtherToLong(const Value& v);
}  // namespace detail
/// The number types are converted here, inline: a scaling pass does it for every value it sets.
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
MORVANE_HOST_EXPORT Result<float> ToSingle(const Value& v);
MORVANE_HOST_EXPORT Result<Currency> ToCurrency(const Value& v);
MORVANE_HOST_EXPORT Result<bool> ToBoolean(const Value& v);
MORVANE_HOST_EXPORT Result<Text> ToText(const Value& v);

/// The same for a double, the type of the scaler's products. Inline, as ToDouble: a scaling pass
/// reads every position as a whole number and sets every font size through a currency.
inline Result<int32_t> ToLong(double d) {
  if (std::isnan(d)) return ErrNo::kOverflow;
  const double r = RoundHalfEven(d);
  if (r < -2147483648.0 || r > 2147483647.0) return ErrNo::kOverflow;
  return static_cast<int32_t>(r);
}

/// A 16-bit whole number, as a state, an index or a weight is held.
inline Result<int16_t> ToInteger(double d) {
  const Result<int32_t> l = ToLong(d);
  if (!l) return l.error();
  if (*l < -32768 || *l > 32767) return ErrNo::kOverflow;
  return static_cast<int16_t>(*l);
}

inline Result<Currency> ToCurrency(double d) {
  if (std::isnan(d)) return ErrNo::kOverflow;
  const double ticks = RoundHalfEven(d * Currency::kScale);
  // The last double below 2^63 in either direction.
  if (ticks < -9.2233720368547748e18 || ticks > 9.2233720368547748e18) return ErrNo::kOverflow;
  return Currency{static_cast<int64_t>(ticks)};
}

/// A whole number from a value: the types a position is read as are converted here, inline.
inline Result<int32_t> ToLong(const Value& v) {
  switch (v.type()) {
    case VarType::kLong:
      return v.long_value();
    case VarType::kSingle:
      return ToLong(static_cast<double>(v.single()));
    case VarType::kDouble:
      return ToLong(v.dbl());
    default:
      return detail::OtherToLong(v);
  }
}

/// A number written as text (leading and trailing blanks allowed), or nullopt. One too large for
/// a double gives an infinity, one too small 0 (or the nearest tiny value).
MORVANE_HOST_EXPORT std::optional<double> ParseNumber(std::string_view s);

}  // namespace morvane::host
