#include "morvane/host/convert.h"

#include <locale.h>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "morvane/host/text_compare.h"

namespace morvane::host {

std::optional<double> ParseNumber(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  if (s.empty()) return std::nullopt;
  // One sign at most: from_chars takes only '-', so a '+' is stripped here, and "+-5" must not
  // pass as -5 once it is.
  if (s.front() == '+') {
    s.remove_prefix(1);
    if (s.empty() || s.front() == '-') return std::nullopt;
  }
  double d = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
  if (end != s.data() + s.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    // A number all the same: too small reads as (nearly) 0, too large as infinity, which the
    // conversions then refuse as an overflow. strtod tells the two apart, in the C locale: the
    // program's own may write the decimal point as a comma.
    static const locale_t c_numbers = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    return strtod_l(std::string(s).c_str(), nullptr, c_numbers);
  }
  if (ec != std::errc()) return std::nullopt;
  if (!std::isfinite(d)) return std::nullopt;  // "inf" and "nan" are no numbers to the runtime
  return d;
}

Result<double> detail::OtherToDouble(const Value& v) {
  switch (v.type()) {
    case VarType::kEmpty:
      return 0.0;
    case VarType::kNull:
      return ErrNo::kInvalidUseOfNull;
    case VarType::kBoolean:
      return v.boolean() ? -1.0 : 0.0;
    case VarType::kInteger:
      return static_cast<double>(v.integer());
    case VarType::kLong:
      return static_cast<double>(v.long_value());
    case VarType::kSingle:
      return static_cast<double>(v.single());
    case VarType::kDouble:
      return v.dbl();
    case VarType::kCurrency:
      return v.currency().ToDouble();
    case VarType::kString: {
      const auto d = ParseNumber(v.text().view());
      if (!d) return ErrNo::kTypeMismatch;
      if (!std::isfinite(*d)) return ErrNo::kOverflow;
      return *d;
    }
    case VarType::kObject:
      return v.object() ? ErrNo::kTypeMismatch : ErrNo::kObjectNotSet;
  }
  return ErrNo::kTypeMismatch;
}

Result<int32_t> detail::OtherToLong(const Value& v) {
  switch (v.type()) {
    case VarType::kLong:
      return v.long_value();
    case VarType::kInteger:
      return static_cast<int32_t>(v.integer());
    case VarType::kCurrency: {
      // Exact: round the ten-thousandths to a whole number, halves to even.
      const int64_t t = v.currency().ticks;
      int64_t q = t / Currency::kScale;
      const int64_t rem = t % Currency::kScale;
      const int64_t twice = 2 * (rem < 0 ? -rem : rem);
      if (twice > Currency::kScale || (twice == Currency::kScale && (q % 2 != 0))) {
        q += (t < 0 ? -1 : 1);
      }
      if (q < std::numeric_limits<int32_t>::min() || q > std::numeric_limits<int32_t>::max()) {
        return ErrNo::kOverflow;
      }
      return static_cast<int32_t>(q);
    }
    default: {
      const auto d = ToDouble(v);
      if (!d) return d.error();
      return ToLong(*d);
    }
  }
}

Result<int16_t> ToInteger(const Value& v) {
  const auto l = ToLong(v);
  if (!l) return l.error();
  if (*l < -32768 || *l > 32767) return ErrNo::kOverflow;
  return static_cast<int16_t>(*l);
}

Result<float> ToSingle(const Value& v) {
  if (v.type() == VarType::kSingle) return v.single();
  const auto d = ToDouble(v);
  if (!d) return d.error();
  if (std::isnan(*d)) return std::numeric_limits<float>::quiet_NaN();
  if (std::fabs(*d) > std::numeric_limits<float>::max()) return ErrNo::kOverflow;
  return static_cast<float>(*d);
}

Result<Currency> ToCurrency(const Value& v) {
  switch (v.type()) {
    case VarType::kCurrency:
      return v.currency();
    case VarType::kLong:
      return Currency{int64_t{v.long_value()} * Currency::kScale};
    case VarType::kInteger:
      return Currency{int64_t{v.integer()} * Currency::kScale};
    default: {
      const auto d = ToDouble(v);
      if (!d) return d.error();
      return ToCurrency(*d);
    }
  }
}

Result<bool> ToBoolean(const Value& v) {
  if (v.type() == VarType::kBoolean) return v.boolean();
  if (v.type() == VarType::kString) {
    const std::string_view s = v.text().view();
    if (TextEqualsIgnoringCase(s, "True")) return true;
    if (TextEqualsIgnoringCase(s, "False")) return false;
  }
  const auto d = ToDouble(v);
  if (!d) return d.error();
  return *d != 0.0;
}

Result<Text> ToText(const Value& v) {
  char buf[64];
  switch (v.type()) {
    case VarType::kEmpty:
      return Text();
    case VarType::kNull:
      return ErrNo::kInvalidUseOfNull;
    case VarType::kString:
      return v.text();
    case VarType::kBoolean:
      return Text(v.boolean() ? "True" : "False");
    case VarType::kInteger:
      return Text(std::to_string(v.integer()));
    case VarType::kLong:
      return Text(std::to_string(v.long_value()));
    // to_chars, not printf: a program's locale (which a Qt application takes from the user's
    // environment) may write the decimal point as a comma, which no conversion reads back.
    case VarType::kSingle:
      return Text(std::string_view(
          buf, std::to_chars(buf, buf + sizeof buf, static_cast<double>(v.single()),
                             std::chars_format::general, 7)
                   .ptr));
    case VarType::kDouble:
      return Text(std::string_view(
          buf, std::to_chars(buf, buf + sizeof buf, v.dbl(), std::chars_format::general, 15).ptr));
    case VarType::kCurrency: {
      // From the ticks themselves: a double has too few digits for the largest amounts.
      const int64_t t = v.currency().ticks;
      const uint64_t mag = t < 0 ? 0 - static_cast<uint64_t>(t) : static_cast<uint64_t>(t);
      std::string s = std::to_string(mag / Currency::kScale);
      const auto frac = static_cast<unsigned>(mag % Currency::kScale);
      if (frac != 0) {
        std::snprintf(buf, sizeof buf, ".%04u", frac);
        s += buf;
        while (s.back() == '0') s.pop_back();
      }
      if (t < 0) s.insert(s.begin(), '-');
      return Text(s);
    }
    case VarType::kObject:
      return v.object() ? ErrNo::kTypeMismatch : ErrNo::kObjectNotSet;
  }
  return ErrNo::kTypeMismatch;
}

}  // namespace morvane::host
