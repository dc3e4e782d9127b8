// The members of forms and controls as the stress driver reads and gives them: by id, as the
// runtime's values, converted as the runtime converts them. Whatever the objects do inside, this
// is the surface that programs and late binding see.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "morvane/host/convert.h"
#include "morvane/host/member_access.h"
#include "morvane/host/object.h"
#include "morvane/host/value.h"

namespace morvane::stress {

// A member as a number or as a whole number (halves to even); nullopt when it cannot be read or
// does not convert.
inline std::optional<double> ReadNumber(host::Object* o, host::Member m) {
  const auto v = host::GetMember(o, m);
  if (!v) return std::nullopt;
  const auto d = host::ToDouble(*v);
  if (!d) return std::nullopt;
  return *d;
}

inline std::optional<int32_t> ReadLong(host::Object* o, host::Member m) {
  const auto v = host::GetMember(o, m);
  if (!v) return std::nullopt;
  const auto l = host::ToLong(*v);
  if (!l) return std::nullopt;
  return *l;
}

// A Tag or a Name; nullopt when it cannot be read as text (a Null Tag, a missing member).
inline std::optional<std::string> ReadText(host::Object* o, host::Member m) {
  const auto v = host::GetMember(o, m);
  if (!v) return std::nullopt;
  const auto t = host::ToText(*v);
  if (!t) return std::nullopt;
  return t->str();
}

// The object a member holds (a Font, Controls, an item of a collection), or null.
inline host::ObjectRef ReadObject(host::Object* o, host::Member m) {
  const auto v = host::GetMember(o, m);
  if (!v) return {};
  return v->object_ref();
}

// The size of an object's font in points, as the font reports it.
inline std::optional<double> ReadFontSize(host::Object* o) {
  const host::ObjectRef font = ReadObject(o, host::Member::kFont);
  if (!font) return std::nullopt;
  return ReadNumber(font.get(), host::Member::kSize);
}

// A collection's Count, and its item at position `i` from 0, as Item(i) gives them.
inline int32_t CountOf(host::Object* collection) {
  return ReadLong(collection, host::Member::kCount).value_or(0);
}

inline host::ObjectRef ItemOf(host::Object* collection, int32_t i) {
  if (!collection) return {};
  const host::Value index(i);
  const auto v = host::CallMember(collection, host::Member::kItem, {&index, 1});
  if (!v) return {};
  return v->object_ref();
}

}  // namespace morvane::stress
