/*
 * Reads a text box's text and multi-line flag and sets its text; Control handles the rest.
 */
#include "host/controls/text_box.h"

#include "host/convert.h"

namespace morvane::host {

Result<Value> TextBox::GetOwn(Member m) {
  if (m == Member::kText) return Value(text_);
  if (m == Member::kMultiLine) return Value(multi_line_);
  return Control::GetOwn(m);
}

Status TextBox::SetOwn(Member m, const Value& v) {
  if (m != Member::kText) return Control::SetOwn(m, v);
  const auto t = ToText(v);
  if (!t) return t.error();
  // A failed conversion has already returned, so the old text stays.
  text_ = *t;
  Changed(Member::kText);
  return kOk;
}

}  // namespace morvane::host
