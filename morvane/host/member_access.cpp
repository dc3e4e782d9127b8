#include "morvane/host/member_access.h"

#include "morvane/host/convert.h"

namespace morvane::host {
namespace {

Value Boxed(NumberType t, double d) {
  switch (t) {
    case NumberType::kInteger:
      return Value(static_cast<int16_t>(d));
    case NumberType::kLong:
      return Value(static_cast<int32_t>(d));
    case NumberType::kSingle:
      return Value(static_cast<float>(d));
    case NumberType::kDouble:
      return Value(d);
    case NumberType::kCurrency:
      // A currency member hands over its ticks over 10 000 as a double; every one the host has
      // (a font's Size) is far inside the range where that gives the same ticks back.
      return Value(*ToCurrency(d));
  }
  return Value(d);
}

}  // namespace

Result<Value> GetMember(Object* o, Member m) {
  if (!o) return ErrNo::kObjectNotSet;
  return GetMember(o->members(), *o, m);
}

Status SetMember(Object* o, Member m, const Value& v) {
  if (!o) return ErrNo::kObjectNotSet;
  return SetMember(o->members(), *o, m, v);
}

Result<Value> GetMember(const MemberTable& t, Object& o, Member m) {
  const MemberAccessor& a = t[m];
  switch (a.type) {
    case MemberType::kNumber: {
      const Result<double> d = a.get.number(o, m);
      if (!d) return d.error();
      return Boxed(a.number_type, *d);
    }
    case MemberType::kText: {
      Result<Text> text = a.get.text(o, m);
      if (!text) return text.error();
      return Value(std::move(*text));
    }
    case MemberType::kObject: {
      Result<ObjectRef> r = a.get.object(o, m);
      if (!r) return r.error();
      return Value(std::move(*r));
    }
    case MemberType::kTruth: {
      const Result<bool> b = a.get.truth(o, m);
      if (!b) return b.error();
      return Value(*b);
    }
    case MemberType::kValue:
      return a.get.value(o, m);
    default:
      // Methods and property arrays are not read as properties.
      return ErrNo::kNotSupported;
  }
}

Status SetMember(const MemberTable& t, Object& o, Member m, const Value& v) {
  const MemberAccessor& a = t[m];
  // Whether a member without a setter is read-only or missing is what the object as a whole
  // answers, its own way of reading included.
  if (!a.has_setter() || a.type == MemberType::kTextArray) return detail::NotSettable(o, m);
  switch (a.type) {
    case MemberType::kNumber: {
      const Result<double> d = ToDouble(v);
      if (!d) return d.error();
      return a.set.number(o, m, *d);
    }
    case MemberType::kText: {
      const Result<Text> text = ToText(v);
      if (!text) return text.error();
      return a.set.text(o, m, *text);
    }
    case MemberType::kObject:
      // `Set x = 5`: only an object, or Nothing, goes where an object belongs.
      if (v.type() != VarType::kObject) return ErrNo::kTypeMismatch;
      return a.set.object(o, m, v.object());
    case MemberType::kTruth: {
      const Result<bool> b = ToBoolean(v);
      if (!b) return b.error();
      return a.set.truth(o, m, *b);
    }
    case MemberType::kValue:
      return a.set.value(o, m, v);
    default:
      return ErrNo::kNotSupported;
  }
}

Result<Value> CallMember(Object* o, Member m, std::span<const Value> args) {
  if (!o) return ErrNo::kObjectNotSet;
  const MemberAccessor& a = o->members()[m];
  if (a.type == MemberType::kMethod) return a.get.method(*o, m, args);
  // Item(i) of a collection reads the item.
  if (a.type == MemberType::kObjectArray) {
    if (args.empty()) return ErrNo::kArgumentNotOptional;
    return GetItem(o, m, args[0]);
  }
  return ErrNo::kNotSupported;
}

Result<Value> GetItem(Object* o, Member m, const Value& index) {
  if (!o) return ErrNo::kObjectNotSet;
  const MemberAccessor& a = o->members()[m];
  if (a.type != MemberType::kTextArray && a.type != MemberType::kObjectArray) {
    return ErrNo::kNotSupported;
  }
  const Result<int32_t> i = ToLong(index);
  if (!i) return i.error();
  if (a.type == MemberType::kTextArray) {
    Result<Text> t = a.get.text_item(*o, m, *i);
    if (!t) return t.error();
    return Value(std::move(*t));
  }
  Result<ObjectRef> r = a.get.object_item(*o, m, *i);
  if (!r) return r.error();
  return Value(std::move(*r));
}

Status SetItem(Object* o, Member m, const Value& index, const Value& v) {
  if (!o) return ErrNo::kObjectNotSet;
  const MemberAccessor& a = o->members()[m];
  // A collection's items are not set by position.
  if (a.type != MemberType::kTextArray) return ErrNo::kNotSupported;
  if (!a.set.text_item) return ErrNo::kReadOnlyProperty;
  const Result<int32_t> i = ToLong(index);
  if (!i) return i.error();
  return a.set.text_item(*o, m, *i, v);
}

Status SetText(Object* o, Member m, const Text& t) {
  if (!o) return ErrNo::kObjectNotSet;
  const MemberAccessor& a = o->members()[m];
  if (a.type == MemberType::kText && a.set.text) return a.set.text(*o, m, t);
  return SetMember(o, m, Value(t));
}

Result<Value> GetByName(Object* o, std::string_view name) {
  if (!o) return ErrNo::kObjectNotSet;
  const auto m = MemberByName(name);
  if (!m) return ErrNo::kNotSupported;
  return GetMember(o, *m);
}

Status SetByName(Object* o, std::string_view name, const Value& v) {
  if (!o) return ErrNo::kObjectNotSet;
  const auto m = MemberByName(name);
  if (!m) return ErrNo::kNotSupported;
  return SetMember(o, *m, v);
}

Result<Value> CallByName(Object* o, std::string_view name, std::span<const Value> args) {
  if (!o) return ErrNo::kObjectNotSet;
  const auto m = MemberByName(name);
  if (!m) return ErrNo::kNotSupported;
  return CallMember(o, *m, args);
}

namespace detail {

Result<double> NumberOfValue(Object& o, Member m) {
  const Result<Value> v = GetMember(&o, m);
  if (!v) return v.error();
  return ToDouble(*v);
}

Status SetNumberAsValue(Object& o, Member m, double v) {
  return SetMember(&o, m, Value(v));
}

Result<Text> TextOfValue(Object& o, Member m) {
  Result<Value> v = GetMember(&o, m);
  if (!v) return v.error();
  // A text value gives its characters over; any other is converted.
  if (v->type() == VarType::kString) return std::move(*v).text();
  return ToText(*v);
}

Result<ObjectRef> ObjectOfValue(Object& o, Member m) {
  const Result<Value> v = GetMember(&o, m);
  if (!v) return v.error();
  if (v->type() != VarType::kObject) return ErrNo::kTypeMismatch;
  return v->object_ref();
}

Result<bool> TruthOfValue(Object& o, Member m) {
  const Result<Value> v = GetMember(&o, m);
  if (!v) return v.error();
  return ToBoolean(*v);
}

Result<ObjectRef> ItemObjectOfValue(Object& o, int32_t i) {
  const Result<Value> v = GetItem(&o, Member::kItem, Value(i));
  if (!v) return v.error();
  return v->object_ref();
}

Status NotSettable(Object& o, Member m) {
  return GetMember(&o, m).ok() ? ErrNo::kReadOnlyProperty : ErrNo::kNotSupported;
}

}  // namespace detail

}  // namespace morvane::host
