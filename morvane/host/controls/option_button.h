/// @file
/// An option button: one of a group of choices. The option buttons placed in one container (the
/// form, a frame, a page) are one group, of which at most one is chosen: choosing one, by a click
/// or by setting its Value to True, clears the one chosen before.
#pragma once

#include <memory>
#include <vector>

#include "morvane/host/controls/caption_controls.h"
#include "morvane/host_export.h"

namespace morvane::host {

class MORVANE_HOST_EXPORT OptionButton : public CaptionControl {
 public:
  /// The option buttons of one container, which the form gives each of them when it places them.
  using Group = std::vector<OptionButton*>;

  static constexpr ControlClass kClass{&CaptionControl::kClass};
  OptionButton(Form& form, const ControlDesign& d) : CaptionControl(form, d, Members(), kClass) {}
  ~OptionButton() override { Leave(); }
  /// A caption control's members and Value (True when chosen).
  static const MemberTable& Members();
  bool value() const { return value_; }
  /// What a click does before the Click event: this one is chosen, the group's other one not.
  void Choose() { SetValue(true); }
  /// Called by the form when it places the button in its container: the buttons placed there
  /// before are its group.
  void Join(std::shared_ptr<Group> group);
  const std::shared_ptr<Group>& group() const { return group_; }

 protected:
  void Detached() override { Leave(); }

 private:
  void SetValue(bool v);
  void Leave();
  bool value_ = false;
  std::shared_ptr<Group> group_;
};

}  // namespace morvane::host
