// A form's `Controls`: every control, in containers and on hidden tabs too, in creation order.
#pragma once

#include <cstdint>
#include <vector>

#include "host/control.h"
#include "morvane/host_export.h"

namespace morvane::host {

class MORVANE_HOST_EXPORT ControlsCollection : public Object {
 public:
  std::string_view TypeName() const override { return "Object"; }
  int32_t count() const { return static_cast<int32_t>(items_.size()); }
  // Null when `i` is out of range.
  Control* at(int32_t i) const {
    return (i >= 0 && i < count()) ? items_[static_cast<size_t>(i)].get() : nullptr;
  }
  // The item at position `i` (from 0), or kSubscriptOutOfRange.
  Result<ControlRef> Item(int32_t i) const {
    if (i < 0 || i >= count()) return ErrNo::kSubscriptOutOfRange;
    return items_[static_cast<size_t>(i)];
  }
  const std::vector<ControlRef>& items() const { return items_; }

  Result<Value> Get(Member m) override;
  Result<Value> Call(Member m, std::span<const Value> args) override;
  Result<Value> GetItem(Member m, const Value& index) override;
  Result<ObjectRef> ItemObject(int32_t i) override {
    if (i < 0 || i >= count()) return ErrNo::kSubscriptOutOfRange;
    return ObjectRef(items_[static_cast<size_t>(i)]);
  }

 private:
  friend class Form;
  std::vector<ControlRef> items_;
};

}  // namespace morvane::host
