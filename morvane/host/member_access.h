/// @file
/// The ways to a member of a host object. Each goes through the table of the object's kind
/// (member_table.h), so a member has one implementation however it is reached:
/// - typed, as the scaler reads and sets members: a number stays a double, a text is shared;
/// - with a Value, by id or by name, as programs and late binding do.
/// A member whose type is not the one asked for is read as its value and converted, as ToDouble,
/// ToText and ToBoolean convert; a number set on such a member arrives as a Double value.
///
/// An empty reference fails with kObjectNotSet (91), a member the kind lacks with kNotSupported
/// (438), a member it has but will not change while the program runs with kReadOnlyProperty (383).
/// None of these costs an allocation or an exception.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "morvane/host/member.h"
#include "morvane/host/object.h"
#include "morvane/host/result.h"
#include "morvane/host/text.h"
#include "morvane/host/value.h"
#include "morvane/host_export.h"

namespace morvane::host {

/// With a Value.
MORVANE_HOST_EXPORT Result<Value> GetMember(Object* o, Member m);
MORVANE_HOST_EXPORT Status SetMember(Object* o, Member m, const Value& v);
MORVANE_HOST_EXPORT Result<Value> CallMember(Object* o, Member m, std::span<const Value> args = {});
/// Property arrays such as List(i) and TabCaption(i), and a collection's Item(i).
MORVANE_HOST_EXPORT Result<Value> GetItem(Object* o, Member m, const Value& index);
MORVANE_HOST_EXPORT Status SetItem(Object* o, Member m, const Value& index, const Value& v);

/// The same as a given table answers them: a program's own kind of object (own_members.h) leaves
/// to the table of the kind it derives from what it does not answer itself.
MORVANE_HOST_EXPORT Result<Value> GetMember(const MemberTable& t, Object& o, Member m);
MORVANE_HOST_EXPORT Status SetMember(const MemberTable& t, Object& o, Member m, const Value& v);

/// By name at run time: the name becomes its id (MemberByName), then as above. A name that no
/// object has fails with kNotSupported.
MORVANE_HOST_EXPORT Result<Value> GetByName(Object* o, std::string_view name);
MORVANE_HOST_EXPORT Status SetByName(Object* o, std::string_view name, const Value& v);
MORVANE_HOST_EXPORT Result<Value> CallByName(Object* o, std::string_view name,
                                             std::span<const Value> args = {});

namespace detail {
/// The typed ways for a member of another type than the one asked for, through its value.
MORVANE_HOST_EXPORT Result<double> NumberOfValue(Object& o, Member m);
MORVANE_HOST_EXPORT Status SetNumberAsValue(Object& o, Member m, double v);
MORVANE_HOST_EXPORT Result<Text> TextOfValue(Object& o, Member m);
MORVANE_HOST_EXPORT Result<ObjectRef> ObjectOfValue(Object& o, Member m);
MORVANE_HOST_EXPORT Result<bool> TruthOfValue(Object& o, Member m);
MORVANE_HOST_EXPORT Result<ObjectRef> ItemObjectOfValue(Object& o, int32_t i);
/// What setting a member without a setter answers: read-only when it can be read, else missing.
MORVANE_HOST_EXPORT Status NotSettable(Object& o, Member m);
}  // namespace detail

/// Typed. Inline: a scaling pass goes through these a dozen times per control.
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

/// A Tag or a Name shares the characters the object holds.
inline Result<Text> GetText(Object* o, Member m) {
  if (!o) return ErrNo::kObjectNotSet;
  const MemberAccessor& a = o->members()[m];
  if (a.type == MemberType::kText) return a.get.text(*o, m);
  if (a.type == MemberType::kNone) return ErrNo::kNotSupported;
  return detail::TextOfValue(*o, m);
}

MORVANE_HOST_EXPORT Status SetText(Object* o, Member m, const Text& t);

/// The object a member holds; an empty reference for Nothing, kTypeMismatch for a member that
/// holds no object.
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

/// The object at position `i` of a collection, as Item(i) gives it: an empty reference for an
/// item that is no object.
inline Result<ObjectRef> ItemObject(Object* collection, int32_t i) {
  if (!collection) return ErrNo::kObjectNotSet;
  const MemberAccessor& a = collection->members()[Member::kItem];
  if (a.type == MemberType::kObjectArray) return a.get.object_item(*collection, Member::kItem, i);
  return detail::ItemObjectOfValue(*collection, i);
}

// The typed ways for a caller that knows some of the accessors it will meet: accessors of the
// host's own kinds, named in their headers, such as Control::SetBoxTwips. When the member's
// accessor in its kind's table is one of `Known`, it is called directly and inlines into the
// caller; any other goes as above. A scaling pass reads and sets every control's members so.
namespace detail {
template <auto First, auto... Rest, class Fn, class... Args>
inline auto CallKnowing(Fn fn, Args&&... args) {
  if (fn == First) return First(std::forward<Args>(args)...);
  if constexpr (sizeof...(Rest) > 0) {
    return CallKnowing<Rest...>(fn, std::forward<Args>(args)...);
  } else {
    return fn(std::forward<Args>(args)...);
  }
}
}  // namespace detail

template <MemberAccessor::NumberGetter... Known>
inline Result<double> GetNumberKnowing(Object* o, Member m) {
  if (o && o->members()[m].type == MemberType::kNumber) {
    return detail::CallKnowing<Known...>(o->members()[m].get.number, *o, m);
  }
  return GetNumber(o, m);
}

template <MemberAccessor::NumberSetter... Known>
inline Status SetNumberKnowing(Object* o, Member m, double v) {
  if (o && o->members()[m].type == MemberType::kNumber && o->members()[m].set.number) {
    return detail::CallKnowing<Known...>(o->members()[m].set.number, *o, m, v);
  }
  return SetNumber(o, m, v);
}

template <MemberAccessor::TextGetter... Known>
inline Result<Text> GetTextKnowing(Object* o, Member m) {
  if (o && o->members()[m].type == MemberType::kText) {
    return detail::CallKnowing<Known...>(o->members()[m].get.text, *o, m);
  }
  return GetText(o, m);
}

template <MemberAccessor::ObjectGetter... Known>
inline Result<ObjectRef> GetObjectKnowing(Object* o, Member m) {
  if (o && o->members()[m].type == MemberType::kObject) {
    return detail::CallKnowing<Known...>(o->members()[m].get.object, *o, m);
  }
  return GetObject(o, m);
}

template <MemberAccessor::ObjectItemGetter... Known>
inline Result<ObjectRef> ItemObjectKnowing(Object* collection, int32_t i) {
  if (collection && collection->members()[Member::kItem].type == MemberType::kObjectArray) {
    return detail::CallKnowing<Known...>(collection->members()[Member::kItem].get.object_item,
                                         *collection, Member::kItem, i);
  }
  return ItemObject(collection, i);
}

}  // namespace morvane::host
