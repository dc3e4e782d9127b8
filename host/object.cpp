/*
 * Refuses reads, calls and items with 438, and builds the typed forms on the untyped ones:
 * GetNumber, GetText and GetObject go through Get, SetNumber through Set, ItemObject through
 * GetItem. A failed read hands its own error number on before any conversion is tried. The by-name
 * functions turn a name into a member id, then use the same Get, Set and Call.
 */
#include "host/object.h"

#include "host/convert.h"
#include "host/value.h"

namespace morvane::host {

Result<Value> Object::Get(Member) {
  return ErrNo::kNotSupported;
}

Status Object::Set(Member m, const Value&) {
  // A member that can be read but that this object does not let anyone set is read-only.
  return Get(m).ok() ? ErrNo::kReadOnlyProperty : ErrNo::kNotSupported;
}

Result<double> Object::GetNumber(Member m) {
  const Result<Value> v = Get(m);
  if (!v) return v.error();
  return ToDouble(*v);
}

Status Object::SetNumber(Member m, double v) {
  return Set(m, Value(v));
}

Result<Text> Object::GetText(Member m) {
  // Not const, so that the text can be moved out below.
  Result<Value> v = Get(m);
  if (!v) return v.error();
  // A text value gives its characters over; any other is converted.
  if (v->type() == VarType::kString) return std::move(*v).text();
  return ToText(*v);
}

Result<Ref<Object>> Object::GetObject(Member m) {
  const Result<Value> v = Get(m);
  if (!v) return v.error();
  // Nothing is converted here: a number or a text fails with 13.
  if (v->type() != VarType::kObject) return ErrNo::kTypeMismatch;
  return v->object_ref();
}

Result<Value> Object::Call(Member, std::span<const Value>) {
  return ErrNo::kNotSupported;
}

Result<Value> Object::GetItem(Member, const Value&) {
  return ErrNo::kNotSupported;
}

Result<Ref<Object>> Object::ItemObject(int32_t i) {
  const Result<Value> v = GetItem(Member::kItem, Value(i));
  if (!v) return v.error();
  return v->object_ref();
}

Status Object::SetItem(Member, const Value&, const Value&) {
  return ErrNo::kNotSupported;
}

Result<Value> GetByName(Object* o, std::string_view name) {
  // Tested before the name, so a null object gives 91 even when the name is unknown too.
  if (!o) return ErrNo::kObjectNotSet;
  const auto m = MemberByName(name);
  if (!m) return ErrNo::kNotSupported;
  return o->Get(*m);
}

Status SetByName(Object* o, std::string_view name, const Value& v) {
  if (!o) return ErrNo::kObjectNotSet;
  const auto m = MemberByName(name);
  if (!m) return ErrNo::kNotSupported;
  return o->Set(*m, v);
}

Result<Value> CallByName(Object* o, std::string_view name, std::span<const Value> args) {
  if (!o) return ErrNo::kObjectNotSet;
  const auto m = MemberByName(name);
  if (!m) return ErrNo::kNotSupported;
  return o->Call(*m, args);
}

}  // namespace morvane::host
