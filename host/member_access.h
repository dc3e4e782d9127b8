// The ways to a member of a host object. Each goes through the table of the object's kind
// (member_table.h), so a member has one implementation however it is reached:
// - typed, as the scaler reads and sets members: a number stays a double, a text is shared;
// - with a Value, by id or by name, as programs and late binding do.
// A member whose type is not the one asked for is read as its value and converted, as ToDouble,
// ToText and ToBoolean convert; a number set on such a member arrives as a Double value.
//
// An empty reference fails with kObjectNotSet (91), a member the kind lacks with kNotSupported
// (438), a member it has but will not change while the program runs with kReadOnlyProperty (383).
// None of these costs an allocation or an exception.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "host/member.h"
#include "host/object.h"
#include "host/result.h"
#include "host/text.h"
#include "host/value.h"

namespace morvane::host {

// With a Value.
Result<Value> GetMember(Object* o, Member m);
Status SetMember(Object* o, Member m, const Value& v);
Result<Value> CallMember(Object* o, Member m, std::span<const Value> args = {});
// Property arrays such as List(i) and TabCaption(i), and a collection's Item(i).
Result<Value> GetItem(Object* o, Member m, const Value& index);
Status SetItem(Object* o, Member m, const Value& index, const Value& v);

// The same as a given table answers them: a program's own kind of object (own_members.h) leaves
// to the table of the kind it derives from what it does not answer itself.
Result<Value> GetMember(const MemberTable& t, Object& o, Member m);
Status SetMember(const MemberTable& t, Object& o, Member m, const Value& v);

// By name at run time: the name becomes its id (MemberByName), then as above. A name that no
// object has fails with kNotSupported.
Result<Value> GetByName(Object* o, std::string_view name);
Status SetByName(Object* o, std::string_view name, const Value& v);
Result<Value> CallByName(Object* o, std::string_view name, std::span<const Value> args = {});

namespace detail {
// The typed ways for a member of another type than the one asked for, through its value.
Result<double> NumberOfValue(Object& o, Member m);
Status SetNumberAsValue(Object& o, Member m, double v);
Result<Text> TextOfValue(Object& o, Member m);
Result<ObjectRef> ObjectOfValue(Object& o, Member m);
Result<bool> TruthOfValue(Object& o, Member m);
Result<ObjectRef> ItemObjectOfValue(Object& o, int32_t i);
// What setting a member without a setter answers: read-only when it can be read, else missing.
Status NotSettable(Object& o, Member m);
}  // namespace detail

// Typed. Inline: a scaling pass goes through these a dozen times per control.
inline Result<double> GetNumber(Object* o, Member m) {
  if (!o) return ErrNo::kObjectNotSet;
  const MemberAccessor& a = o->members()[m];
  if (a.type == MemberType::kNumber) return a.get.number(*o, m);
  if (a.type == MemberType::kNone) return ErrNo::kNotSupported;
  return detail::NumberOfValue(*o, m);
}

inline Status SetNumber(Object* o, Member m, double v) {
  if (!o) return ErrNo::kObjectNotSet;
  const MemberAccessor& a = o->members()[m];
  if (a.type == MemberType::kNumber) {
    if (a.set.number) return a.set.number(*o, m, v);
    return detail::NotSettable(*o, m);
  }
  if (a.type == MemberType::kNone) return ErrNo::kNotSupported;
  return detail::SetNumberAsValue(*o, m, v);
}

// A Tag or a Name shares the characters the object holds.
inline Result<Text> GetText(Object* o, Member m) {
  if (!o) return ErrNo::kObjectNotSet;
  const MemberAccessor& a = o->members()[m];
  if (a.type == MemberType::kText) return a.get.text(*o, m);
  if (a.type == MemberType::kNone) return ErrNo::kNotSupported;
  return detail::TextOfValue(*o, m);
}

Status SetText(Object* o, Member m, const Text& t);

// The object a member holds; an empty reference for Nothing, kTypeMismatch for a member that
// holds no object.
inline Result<ObjectRef> GetObject(Object* o, Member m) {
  if (!o) return ErrNo::kObjectNotSet;
  const MemberAccessor& a = o->members()[m];
  if (a.type == MemberType::kObject) return a.get.object(*o, m);
  if (a.type == MemberType::kNone) return ErrNo::kNotSupported;
  return detail::ObjectOfValue(*o, m);
}

inline Result<bool> GetTruth(Object* o, Member m) {
  if (!o) return ErrNo::kObjectNotSet;
  const MemberAccessor& a = o->members()[m];
  if (a.type == MemberType::kTruth) return a.get.truth(*o, m);
  if (a.type == MemberType::kNone) return ErrNo::kNotSupported;
  return detail::TruthOfValue(*o, m);
}

// The object at position `i` of a collection, as Item(i) gives it: an empty reference for an
// item that is no object.
inline Result<ObjectRef> ItemObject(Object* collection, int32_t i) {
  if (!collection) return ErrNo::kObjectNotSet;
  const MemberAccessor& a = collection->members()[Member::kItem];
  if (a.type == MemberType::kObjectArray) return a.get.object_item(*collection, Member::kItem, i);
  return detail::ItemObjectOfValue(*collection, i);
}

}  // namespace morvane::host
