/// @file
/// The runtime's collections: a form's `Controls` and the global `Forms`. Each holds its objects
/// by position from 0 and offers Count and Item(i); only its owner (`Owner`, the form or the
/// runtime) changes what it holds.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "morvane/host/member_table.h"
#include "morvane/host/object.h"
#include "morvane/host/ref.h"
#include "morvane/host/result.h"

namespace morvane::host {

/// A collection of the runtime (Controls, Forms): items of type `T` by position from 0, with
/// Count and Item as members. `Owner` alone adds and removes them.
template <class T, class Owner>
class Collection : public Object {
 public:
  Collection() : Object(Members()) {}
  std::string_view TypeName() const override { return "Object"; }
  /// The number of items.
  int32_t count() const { return static_cast<int32_t>(items_.size()); }
  /// Null when `i` is out of range.
  T* at(int32_t i) const {
    return (i >= 0 && i < count()) ? items_[static_cast<size_t>(i)].get() : nullptr;
  }
  /// The item at position `i`, or kSubscriptOutOfRange.
  Result<Ref<T>> Item(int32_t i) const {
    if (i < 0 || i >= count()) return ErrNo::kSubscriptOutOfRange;
    return items_[static_cast<size_t>(i)];
  }
  /// Every item, in order.
  const std::vector<Ref<T>>& items() const { return items_; }

  /// The accessor of Item(i) in the table: named and inline, so that a caller that finds it there
  /// may call it directly.
  static Result<ObjectRef> ItemAt(Object& o, Member, int32_t i) {
    const auto& items = static_cast<Collection&>(o).items_;
    if (i < 0 || i >= static_cast<int32_t>(items.size())) return ErrNo::kSubscriptOutOfRange;
    return ObjectRef(items[static_cast<size_t>(i)]);
  }

  /// Count, and Item(i), which may also be called.
  static const MemberTable& Members() {
    static constexpr MemberTable table{
        {Member::kCount, NumberMember(NumberType::kLong,
                                      [](Object& o, Member) -> Result<double> {
                                        return static_cast<Collection&>(o).count();
                                      })},
        {Member::kItem, ObjectArrayMember(ItemAt)},
    };
    return table;
  }

 private:
  friend Owner;
  std::vector<Ref<T>> items_;
};

}  // namespace morvane::host
