#include "morvane/host/controls/caption_controls.h"

#include "morvane/host/convert.h"

namespace morvane::host {

const MemberTable& CaptionControl::Members() {
  static const MemberTable table{
      Control::Members(ControlKind::kCommandButton),
      {
          {Member::kCaption, TextMember(
                                 [](Object& o, Member) -> Result<Text> {
                                   return static_cast<CaptionControl&>(o).caption_;
                                 },
                                 [](Object& o, Member, const Text& t) -> Status {
                                   auto& c = static_cast<CaptionControl&>(o);
                                   c.caption_ = t;
                                   c.Changed(Member::kCaption);
                                   return kOk;
                                 })},
      }};
  return table;
}

const MemberTable& CheckBox::Members() {
  static const MemberTable table{
      CaptionControl::Members(),
      {
          {Member::kValue,
           NumberMember(
               NumberType::kInteger,
               [](Object& o, Member) -> Result<double> { return static_cast<CheckBox&>(o).value_; },
               [](Object& o, Member, double v) -> Status {
                 const auto i = ToInteger(v);
                 if (!i) return i.error();
                 return static_cast<CheckBox&>(o).SetValue(*i);
               })},
      }};
  return table;
}

Status CheckBox::SetValue(int16_t v) {
  if (v < 0 || v > 2) return ErrNo::kInvalidPropertyValue;
  if (v == value_) return kOk;
  value_ = v;
  Changed(Member::kValue);
  return kOk;
}

void CheckBox::Toggle() {
  SetValue(value_ == 0 ? 1 : 0).IgnoreError();
}

}  // namespace morvane::host
