/*
 * Gives wrong or failing answers to member reads and writes, as chosen by behaviour settings. A
 * geometry member's index selects both its behaviour and its stored double: OddControl::Take
 * writes that double, and Answer passes it through Reading on the way out. OddForm sends its real
 * size through the same function while armed. StubbornFont instead replaces one entry of a font's
 * member table. A nullopt from Answer or Take means the object has no answer of its own for that
 * member.
 */
#include "tests/stress/odd_objects.h"

#include <cmath>
#include <limits>
#include <string>

#include "morvane/host/convert.h"

namespace morvane::stress {
namespace {

using host::ErrNo;
using host::Member;
using host::Value;

// Only kNormal and kNumericText use `v`: the first narrows it to a single, the second prints six
// decimals, so 12.5 reads as "12.500000".
host::Result<Value> Reading(OddRead r, double v) {
  switch (r) {
    case OddRead::kNormal:
      return Value(static_cast<float>(v));
    case OddRead::kMissing:
      return ErrNo::kNotSupported;
    case OddRead::kNaN:
      return Value(std::numeric_limits<float>::quiet_NaN());
    case OddRead::kInfinite:
      return Value(-std::numeric_limits<double>::infinity());
    case OddRead::kHuge:
      return Value(3e9);
    case OddRead::kText:
      return Value("abc");
    case OddRead::kNumericText:
      return Value(host::Text(std::to_string(v)));
    case OddRead::kNull:
      return Value::Null();
    case OddRead::kEmpty:
      return Value();
  }
  return ErrNo::kNotSupported;
}

}  // namespace

// The order must match `values_` in the constructor; indexes below 4 are the box, the rest a
// Line's end points.
int OddMemberIndex(Member m) {
  switch (m) {
    case Member::kLeft:
      return 0;
    case Member::kTop:
      return 1;
    case Member::kWidth:
      return 2;
    case Member::kHeight:
      return 3;
    case Member::kX1:
      return 4;
    case Member::kY1:
      return 5;
    case Member::kX2:
      return 6;
    case Member::kY2:
      return 7;
    default:
      return -1;
  }
}

OddControl::OddControl(host::Form& form, const host::ControlDesign& d, const OddBehaviour& b)
    : OwnMembers(form, d), behaviour_(b) {
  values_ = {d.left, d.top, d.width, d.height, d.x1, d.y1, d.x2, d.y2};
  for (double& v : values_) {
    // With the finite check in Take, this keeps every stored value finite, so odd readings come
    // from Reading alone.
    if (!std::isfinite(v)) v = 0;
  }
  // For the other font kinds `odd_font_` stays null, and Answer never returns it.
  if (b.font == OddFont::kStubborn) {
    odd_font_ = host::MakeRef<StubbornFont>(d.font ? *d.font : form.font().design());
  } else if (b.font == OddFont::kOwn) {
    odd_font_ = host::MakeRef<host::Font>(d.font ? *d.font : form.font().design());
  }
}

std::optional<host::Result<Value>> OddControl::Answer(Member m) {
  const int i = OddMemberIndex(m);
  if (i >= 0) {
    // A Line has only the end points, anything else only the box, as the intrinsic ones.
    if (has_box() != (i < 4)) return ErrNo::kNotSupported;
    return Reading(behaviour_.read[static_cast<size_t>(i)], values_[static_cast<size_t>(i)]);
  }
  if (m == Member::kFont) {
    switch (behaviour_.font) {
      case OddFont::kOwn:
      case OddFont::kStubborn:
        return Value(odd_font_);
      case OddFont::kMissing:
        return ErrNo::kNotSupported;
      case OddFont::kNotAnObject:
        return Value(int32_t{12});
      case OddFont::kNothing:
        return Value(host::ObjectRef());
    }
  }
  // Any setting besides kNormal and kMissing reads as Null, kText included.
  if (m == Member::kTag && behaviour_.tag != OddRead::kNormal) {
    if (behaviour_.tag == OddRead::kMissing) return ErrNo::kNotSupported;
    return Value::Null();
  }
  return std::nullopt;
}

std::optional<host::Status> OddControl::Take(Member m, const Value& v) {
  const int i = OddMemberIndex(m);
  if (i < 0) return std::nullopt;
  // X1 on a boxed control has index 4, so true != false refuses it before its write behaviour
  // counts.
  if (has_box() != (i < 4)) return ErrNo::kNotSupported;
  switch (behaviour_.write[static_cast<size_t>(i)]) {
    case OddWrite::kAccept:
      break;
    case OddWrite::kRefuse:
      return ErrNo::kInvalidPropertyValue;
    case OddWrite::kReadOnly:
      return ErrNo::kReadOnlyProperty;
    case OddWrite::kMissing:
      return ErrNo::kNotSupported;
  }
  // A value that fails to convert or is not finite leaves the stored one as it was.
  const auto d = host::ToDouble(v);
  if (!d) return d.error();
  if (!std::isfinite(*d)) return ErrNo::kInvalidPropertyValue;
  values_[static_cast<size_t>(i)] = *d;
  return host::kOk;
}

namespace {

const host::MemberTable& StubbornMembers() {
  static const host::MemberTable table = [] {
    // Working on a copy keeps the rest of the Size accessor and leaves the ordinary font's table
    // alone.
    host::MemberAccessor size = host::Font::Members()[Member::kSize];
    size.set.number = [](host::Object&, Member, double) -> host::Status {
      return ErrNo::kReadOnlyProperty;
    };
    return host::MemberTable(host::Font::Members(), {{Member::kSize, size}});
  }();
  return table;
}

}  // namespace

StubbornFont::StubbornFont(const host::FontDesign& d) : host::Font(d) {
  set_members(StubbornMembers());
}

std::optional<host::Result<Value>> OddForm::Answer(Member m) {
  if (armed_ && (m == Member::kWidth || m == Member::kHeight)) {
    const auto real = BaseGet(m);
    // A failed real read is passed on as it is, not replaced by the fault.
    if (!real) return real;
    const auto d = host::ToDouble(*real);
    return Reading(fault_, d ? *d : 0.0);
  }
  return std::nullopt;
}

}  // namespace morvane::stress
