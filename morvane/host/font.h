/// @file
/// Font objects. Each control has its own; a control that uses its form's font gets a copy at
/// creation, so setting one never changes another.
#pragma once

#include <cstdint>

#include "morvane/host/member_table.h"
#include "morvane/host/object.h"
#include "morvane/host/text.h"
#include "morvane/host/value.h"
#include "morvane/host_export.h"

namespace morvane::host {

/// A font as design data gives it: its face, its size in points and its style.
struct FontDesign {
  /// The face, the size in points, the weight (400 normal, 700 bold), the style and the character
  /// set, as the runtime's Font members read.
  ///@{
  Text name = "MS Sans Serif";
  double size = 8.25;
  int16_t weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  int16_t charset = 0;
  ///@}
};

/// Whom a font tells when it changes: the control or the form it belongs to.
class MORVANE_HOST_EXPORT FontOwner {
 public:
  /// The font changed one of its members.
  virtual void FontChanged() = 0;

 protected:
  ~FontOwner() = default;
};

/// A font of a form or of a control: its members read and set as the runtime's Font object's.
class MORVANE_HOST_EXPORT Font : public Object {
 public:
  /// A font as `d` describes it, at the nearest size its face has.
  explicit Font(const FontDesign& d);
  std::string_view TypeName() const override { return "Font"; }
  /// Name, Size, Bold, Italic, Underline, Strikethrough, Weight and Charset.
  static const MemberTable& Members();

  /// Its members: the face, the size (in points, exact and as a double), the weight, whether it is
  /// bold, italic, underlined, struck through, and its character set.
  ///@{
  const Text& name() const { return name_; }
  Currency size() const { return size_; }
  double size_points() const { return size_.ToDouble(); }
  int16_t weight() const { return weight_; }
  bool bold() const { return weight_ >= 700; }
  bool italic() const { return italic_; }
  bool underline() const { return underline_; }
  bool strikethrough() const { return strikethrough_; }
  int16_t charset() const { return charset_; }
  /// The font as design data, to make another like it.
  ///@}
  FontDesign design() const;
  /// The pixel height that the window system gives the font on the model's screen.
  int32_t pixel_height() const;
  /// A bitmap face has a few fixed sizes; any other face is drawn at any whole pixel height.
  bool is_bitmap_face() const { return bitmap_face_; }

  /// The pixel height this face is drawn at for a size of `points`: what SetSize(points) would
  /// give.
  int32_t PixelHeightFor(double points) const;

  /// Setting a size that the face cannot take gives the nearest one it can (and that is what
  /// reads back). Sizes must be above 0 and at most 2160 points.
  Status SetSize(double points);
  /// The size that setting `points` gives a font of a bitmap face or of any other, on the model's
  /// screen; an error for a size out of range.
  static Result<Currency> NearestSize(double points, bool bitmap_face);

  /// The accessors of Size in the table, which a scaling pass sets on every font: named and
  /// inline, so that a caller that finds them there may call them directly.
  ///@{
  static Result<double> SizeOf(Object& o, Member) { return Self(o).size_points(); }
  static Status SetSizeOf(Object& o, Member, double points) { return Self(o).SetSize(points); }
  ///@}

  /// Whom to tell when this font changes; cleared when that owner lets the font go.
  void set_owner(FontOwner* owner) { owner_ = owner; }

 private:
  static Font& Self(Object& o) { return static_cast<Font&>(o); }
  void Changed();

  /// The face decides which sizes exist; kept so that setting a size compares no names.
  static bool IsBitmapFace(std::string_view name);
  Text name_;
  bool bitmap_face_;
  Currency size_;
  int16_t weight_;
  bool italic_, underline_, strikethrough_;
  int16_t charset_;
  FontOwner* owner_ = nullptr;
};

/// Gives `owner` a font of its own made from `d`, in place of the one `slot` holds. Whoever still
/// holds the old font holds an object that no longer calls back into the owner, which may be gone
/// by then; the owner lets its last font go the same way, with `slot->set_owner(nullptr)`.
MORVANE_HOST_EXPORT void AdoptFont(Ref<Font>& slot, const FontDesign& d, FontOwner& owner);

}  // namespace morvane::host
