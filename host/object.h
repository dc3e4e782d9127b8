// The base of every host object: members read, set and called by id or by name.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "host/member.h"
#include "host/ref.h"
#include "host/result.h"
#include "host/text.h"
#include "morvane/host_export.h"

namespace morvane::host {

class Value;
class Control;

class MORVANE_HOST_EXPORT Object : public RefCounted {
 public:
  // The control this object is, or null: a type test without a dynamic_cast.
  virtual const Control* AsControl() const { return nullptr; }
  virtual Control* AsControl() { return nullptr; }

  // The runtime's type name ("CommandButton", "Line", "Form", "Font").
  virtual std::string_view TypeName() const = 0;

  // A member the object lacks answers kNotSupported (438); one it has but will not change while
  // the program runs answers kReadOnlyProperty (383); a value it refuses kInvalidPropertyValue.
  virtual Result<Value> Get(Member m);
  virtual Status Set(Member m, const Value& v);
  // A number member without a Value on the way: what a scaling pass does a dozen times per
  // control. Both defaults go through Get and Set (the value read converted as ToDouble converts
  // it, the number set arriving as a Double), so the two ways always lead to the same member; a
  // class with a quicker way to some number members overrides these for those alone.
  virtual Result<double> GetNumber(Member m);
  virtual Status SetNumber(Member m, double v);
  // An object member (a Font, Controls) the same way: through Get by default, a value that is no
  // object refused with kTypeMismatch as `Set x = ...` refuses it, Nothing an empty reference.
  virtual Result<Ref<Object>> GetObject(Member m);
  // A member read as text (a Tag, a Name): through Get by default, converted as ToText converts.
  virtual Result<Text> GetText(Member m);
  virtual Result<Value> Call(Member m, std::span<const Value> args);
  // Property arrays such as List(i) and TabCaption(i).
  virtual Result<Value> GetItem(Member m, const Value& index);
  // The object at position `i` of a collection, as Item(i) gives it, without a Value on the way:
  // a scaling pass takes every control of a form so. The default goes through GetItem; an item
  // that is no object gives an empty reference, as its value would.
  virtual Result<Ref<Object>> ItemObject(int32_t i);
  virtual Status SetItem(Member m, const Value& index, const Value& v);
};

using ObjectRef = Ref<Object>;

// Members by name at run time. An empty reference fails with kObjectNotSet (91), a name that no
// object has with kNotSupported (438).
MORVANE_HOST_EXPORT Result<Value> GetByName(Object* o, std::string_view name);
MORVANE_HOST_EXPORT Status SetByName(Object* o, std::string_view name, const Value& v);
MORVANE_HOST_EXPORT Result<Value> CallByName(Object* o, std::string_view name,
                                             std::span<const Value> args = {});

// The same by id, with the empty-reference check. Inline (defined in value.h, where a Value is
// complete): a scaling pass goes through them several times per control.
inline Result<Value> GetMember(Object* o, Member m);
inline Status SetMember(Object* o, Member m, const Value& v);

inline Result<double> GetNumber(Object* o, Member m) {
  if (!o) return ErrNo::kObjectNotSet;
  return o->GetNumber(m);
}
inline Status SetNumber(Object* o, Member m, double v) {
  if (!o) return ErrNo::kObjectNotSet;
  return o->SetNumber(m, v);
}

}  // namespace morvane::host
