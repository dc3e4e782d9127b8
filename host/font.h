// Font objects. Each control has its own; a control that uses its form's font gets a copy at
// creation, so setting one never changes another.
#pragma once

#include <cstdint>

#include "host/object.h"
#include "host/text.h"
#include "host/value.h"
#include "morvane/host_export.h"

namespace morvane::host {

struct FontDesign {
  Text name = "MS Sans Serif";
  double size = 8.25;
  int16_t weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  int16_t charset = 0;
};

class MORVANE_HOST_EXPORT Font : public Object {
 public:
  explicit Font(const FontDesign& d);
  // A font of the host's own, as every control and form gets: its Size is read and set as a
  // number directly. A class derived from Font and made otherwise may treat Size in its own way
  // in Get and Set, so for it GetNumber and SetNumber go through those.
  static Ref<Font> Make(const FontDesign& d);
  std::string_view TypeName() const override { return "Font"; }

  Result<Value> Get(Member m) override;
  Status Set(Member m, const Value& v) override;
  Result<double> GetNumber(Member m) override;
  Status SetNumber(Member m, double v) override;

  const Text& name() const { return name_; }
  Currency size() const { return size_; }
  double size_points() const { return size_.ToDouble(); }
  int16_t weight() const { return weight_; }
  bool bold() const { return weight_ >= 700; }
  bool italic() const { return italic_; }
  bool underline() const { return underline_; }
  bool strikethrough() const { return strikethrough_; }
  int16_t charset() const { return charset_; }
  FontDesign design() const;
  // The pixel height that the window system gives the font on the model's screen.
  int32_t pixel_height() const;
  // A bitmap face has a few fixed sizes; any other face is drawn at any whole pixel height.
  bool is_bitmap_face() const { return bitmap_face_; }

  // Setting a size that the face cannot take gives the nearest one it can (and that is what
  // reads back). Sizes must be above 0 and at most 2160 points.
  Status SetSize(double points);

  // Whom to tell when this font changes (a control or a form); cleared when that owner goes.
  void set_owner(Object* owner) { owner_ = owner; }

 private:
  void Changed();

  // The face decides which sizes exist; kept so that setting a size compares no names.
  static bool IsBitmapFace(std::string_view name);
  Text name_;
  bool bitmap_face_;
  Currency size_;
  int16_t weight_;
  bool italic_, underline_, strikethrough_;
  int16_t charset_;
  Object* owner_ = nullptr;
  bool direct_members_ = false;
};

}  // namespace morvane::host
