/*
 * Adds a caption to the common control members, and a value of 0, 1 or 2 to the check box. Each
 * GetOwn and SetOwn answers its own member and passes the rest to its base class.
 */
#include "host/controls/caption_controls.h"

#include "host/convert.h"

namespace morvane::host {

Result<Value> CaptionControl::GetOwn(Member m) {
  if (m == Member::kCaption) return Value(caption_);
  return Control::GetOwn(m);
}

Status CaptionControl::SetOwn(Member m, const Value& v) {
  if (m != Member::kCaption) return Control::SetOwn(m, v);
  const auto t = ToText(v);
  if (!t) return t.error();
  caption_ = *t;
  Changed(Member::kCaption);
  return kOk;
}

Result<Value> CheckBox::GetOwn(Member m) {
  if (m == Member::kValue) return Value(value_);
  return CaptionControl::GetOwn(m);
}

Status CheckBox::SetOwn(Member m, const Value& v) {
  if (m != Member::kValue) return CaptionControl::SetOwn(m, v);
  const auto i = ToInteger(v);
  if (!i) return i.error();
  if (*i < 0 || *i > 2) return ErrNo::kInvalidPropertyValue;
  if (*i == value_) return kOk;
  value_ = *i;
  Changed(Member::kValue);
  return kOk;
}

void CheckBox::Toggle() {
  // Both 1 and 2 turn into 0. Going through Set applies the same checks and notice as an
  // assignment.
  Set(Member::kValue, Value(static_cast<int16_t>(value_ == 0 ? 1 : 0))).IgnoreError();
}

}  // namespace morvane::host
