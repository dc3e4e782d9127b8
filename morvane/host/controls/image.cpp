/*
 * Lets code read and set how an image is shown, through a member table laid over the one that
 * Control supplies for images. Each writer stores the value in the control before it calls
 * Changed, so whoever is told finds the new value in place.
 */
#include "morvane/host/controls/image.h"

#include "morvane/host/convert.h"

namespace morvane::host {

const MemberTable& Image::Members() {
  // Built on the first call and shared by all images, which is why the accessors get their object
  // as an argument and capture nothing.
  static const MemberTable table{
      Control::Members(ControlKind::kImage),
      {
          {Member::kStretch,
           TruthMember(
               [](Object& o, Member) -> Result<bool> { return static_cast<Image&>(o).stretch_; },
               [](Object& o, Member m, bool b) -> Status {
                 auto& image = static_cast<Image&>(o);
                 image.stretch_ = b;
                 image.Changed(m);
                 return kOk;
               })},
          {Member::kBorderStyle, NumberMember(
                                     NumberType::kInteger,
                                     [](Object& o, Member) -> Result<double> {
                                       return static_cast<Image&>(o).border_style_;
                                     },
                                     [](Object& o, Member m, double v) -> Status {
                                       const auto i = ToInteger(v);
                                       if (!i) return i.error();
                                       // A refused value such as 2 leaves the old style and
                                       // reports no change.
                                       if (*i != 0 && *i != 1) return ErrNo::kInvalidPropertyValue;
                                       auto& image = static_cast<Image&>(o);
                                       image.border_style_ = *i;
                                       image.Changed(m);
                                       return kOk;
                                     })},
          {Member::kPicture, NumberMember(NumberType::kLong,
                                          [](Object& o, Member) -> Result<double> {
                                            const PictureData& p = static_cast<Image&>(o).picture_;
                                            // The number is the size of the picture data, not a
                                            // handle that can be used: data of size 1200 reads as
                                            // 1200, and no picture reads as 0.
                                            return static_cast<int32_t>(p ? p->size() : 0);
                                          })},
      }};
  return table;
}

}  // namespace morvane::host
