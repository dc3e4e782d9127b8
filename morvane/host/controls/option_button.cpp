/*
 * Choosing a button clears the others in its group. The buttons of a group share one vector of
 * plain pointers that owns none of them, so each takes itself out through Leave when it is
 * detached or destroyed.
 */
#include "morvane/host/controls/option_button.h"

#include <algorithm>

namespace morvane::host {

const MemberTable& OptionButton::Members() {
  static const MemberTable table{
      CaptionControl::Members(),
      {
          {Member::kValue,
           TruthMember([](Object& o,
                          Member) -> Result<bool> { return static_cast<OptionButton&>(o).value_; },
                       [](Object& o, Member, bool b) -> Status {
                         static_cast<OptionButton&>(o).SetValue(b);
                         return kOk;
                       })},
      }};
  return table;
}

void OptionButton::Join(std::shared_ptr<Group> group) {
  // Leaving first keeps a button in one group at most, and in it only once.
  Leave();
  group_ = std::move(group);
  if (group_) group_->push_back(this);
}

void OptionButton::Leave() {
  if (!group_) return;
  std::erase(*group_, this);
  group_.reset();
}

void OptionButton::SetValue(bool v) {
  if (v == value_) return;
  // The others are cleared before this one is set, so no notification finds two chosen.
  if (v && group_) {
    for (OptionButton* other : *group_) {
      if (other != this && other->value_) {
        other->value_ = false;
        other->Changed(Member::kValue);
      }
    }
  }
  value_ = v;
  Changed(Member::kValue);
}

}  // namespace morvane::host
