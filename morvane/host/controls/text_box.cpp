/*
 * Builds the text box's member table once, on first use, and shares it among all text boxes; each
 * accessor therefore gets its object as an argument.
 */
#include "morvane/host/controls/text_box.h"

namespace morvane::host {

const MemberTable& TextBox::Members() {
  static const MemberTable table{
      Control::Members(ControlKind::kTextBox),
      {
          {Member::kText, TextMember([](Object& o, Member)
                                         -> Result<Text> { return static_cast<TextBox&>(o).text_; },
                                     [](Object& o, Member, const Text& t) -> Status {
                                       auto& box = static_cast<TextBox&>(o);
                                       box.text_ = t;
                                       // Called after the new text is stored, and also when it
                                       // equals the old one.
                                       box.Changed(Member::kText);
                                       return kOk;
                                     })},
          {Member::kMultiLine, TruthMember([](Object& o, Member) -> Result<bool> {
             // No setter accompanies this getter, which leaves the member read-only.
             return static_cast<TextBox&>(o).multi_line_;
           })},
      }};
  return table;
}

}  // namespace morvane::host
