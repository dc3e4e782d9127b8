/*
 * Answers the image's stretch, border and picture members and leaves the others to Control.
 * Setters convert and check the value before storing it, so a refused value changes nothing.
 */
#include "host/controls/image.h"

#include "host/convert.h"

namespace morvane::host {

Result<Value> Image::GetOwn(Member m) {
  switch (m) {
    case Member::kStretch:
      return Value(stretch_);
    case Member::kBorderStyle:
      return Value(border_style_);
    // The picture's handle: 0 when there is none.
    case Member::kPicture:
      // A picture's size in bytes or elements stands in as a nonzero handle when it has content.
      return Value(static_cast<int32_t>(picture_ ? picture_->size() : 0));
    default:
      return Control::GetOwn(m);
  }
}

Status Image::SetOwn(Member m, const Value& v) {
  switch (m) {
    case Member::kStretch: {
      const auto b = ToBoolean(v);
      if (!b) return b.error();
      stretch_ = *b;
      Changed(m);
      return kOk;
    }
    case Member::kBorderStyle: {
      const auto i = ToInteger(v);
      if (!i) return i.error();
      if (*i != 0 && *i != 1) return ErrNo::kInvalidPropertyValue;
      border_style_ = *i;
      Changed(m);
      return kOk;
    }
    default:
      return Control::SetOwn(m, v);
  }
}

}  // namespace morvane::host
