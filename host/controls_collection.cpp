/*
 * Answers Count and Item when they are asked for by member number, and hands every other member to
 * Object.
 */
#include "host/controls_collection.h"

#include "host/convert.h"

namespace morvane::host {

Result<Value> ControlsCollection::Get(Member m) {
  if (m == Member::kCount) return Value(count());
  return Object::Get(m);
}

Result<Value> ControlsCollection::Call(Member m, std::span<const Value> args) {
  if (m != Member::kItem) return Object::Call(m, args);
  if (args.empty()) return ErrNo::kArgumentNotOptional;
  return GetItem(m, args[0]);
}

Result<Value> ControlsCollection::GetItem(Member m, const Value& index) {
  if (m != Member::kItem) return Object::GetItem(m, index);
  // Text and fractions are accepted too: "2" gives position 2, and so do 1.5 and 2.5, since halves
  // round to even.
  const auto i = ToLong(index);
  if (!i) return i.error();
  auto item = Item(*i);
  if (!item) return item.error();
  return Value(*item);
}

}  // namespace morvane::host
