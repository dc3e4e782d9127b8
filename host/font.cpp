#include "host/font.h"

#include <array>
#include <cmath>
#include <iterator>

#include "host/application.h"
#include "host/control.h"
#include "host/convert.h"
#include "host/text_compare.h"

namespace morvane::host {
namespace {

// The pixel heights that a bitmap face such as "MS Sans Serif" is drawn at (8.25, 9.75, 12, 13.5,
// 18 and 24 points at 96 dpi). Asking for another size gives the nearest of these, which is why a
// text in such a face does not follow a resized form smoothly.
constexpr int32_t kBitmapHeights[] = {11, 13, 16, 18, 24, 32};

constexpr double kMaxPoints = 2160.0;

// The bitmap height nearest to each pixel height up to the largest one (the smaller of two at
// equal distance); anything taller gets the largest. Made once, so that a size set on a bitmap
// face costs a look-up rather than a search.
constexpr int32_t kLargestBitmap = kBitmapHeights[std::size(kBitmapHeights) - 1];
constexpr auto kNearestBitmap = [] {
  std::array<int32_t, kLargestBitmap + 1> nearest{};
  for (int32_t px = 0; px <= kLargestBitmap; ++px) {
    int32_t best = kBitmapHeights[0];
    for (int32_t h : kBitmapHeights) {
      if ((h > px ? h - px : px - h) < (best > px ? best - px : px - best)) best = h;
    }
    nearest[static_cast<size_t>(px)] = best;
  }
  return nearest;
}();

int32_t NearestBitmapHeight(int32_t px) {
  return px >= kLargestBitmap ? kLargestBitmap : kNearestBitmap[static_cast<size_t>(px)];
}

// The size in points that a pixel height reads back as, at a dpi: the same product and quotient
// for every font of the screen, so the common heights keep theirs until the dpi changes.
class PointsOfPixels {
 public:
  Result<Currency> Get(int32_t px, double dpi) {
    if (px < 0 || px >= kKept) return Compute(px, dpi);
    if (dpi != dpi_) {
      dpi_ = dpi;
      known_.fill(false);
    }
    const auto i = static_cast<size_t>(px);
    if (!known_[i]) {
      const auto size = Compute(px, dpi);
      if (!size) return size;
      ticks_[i] = *size;
      known_[i] = true;
    }
    return ticks_[i];
  }

 private:
  static Result<Currency> Compute(int32_t px, double dpi) { return ToCurrency(px * 72.0 / dpi); }
  static constexpr int32_t kKept = 256;
  double dpi_ = 0;
  std::array<bool, kKept> known_{};
  std::array<Currency, kKept> ticks_{};
};

PointsOfPixels g_points_of_pixels;

}  // namespace

Font::Font(const FontDesign& d)
    : name_(d.name),
      bitmap_face_(IsBitmapFace(d.name.view())),
      weight_(d.weight),
      italic_(d.italic),
      underline_(d.underline),
      strikethrough_(d.strikethrough),
      charset_(d.charset) {
  SetSize(d.size).IgnoreError();  // design sizes are valid; a bad one keeps 0
}

FontDesign Font::design() const {
  return FontDesign{name_, size_points(), weight_, italic_, underline_, strikethrough_, charset_};
}

bool Font::IsBitmapFace(std::string_view name) {
  return TextEqualsIgnoringCase(name, "MS Sans Serif") || TextEqualsIgnoringCase(name, "MS Serif");
}

int32_t Font::pixel_height() const {
  return TheScreen().FontPixels(size_points());
}

Status Font::SetSize(double points) {
  if (!std::isfinite(points) || points <= 0.0 || points > kMaxPoints) {
    return ErrNo::kInvalidPropertyValue;
  }
  const Screen& screen = TheScreen();
  int32_t px = std::max<int32_t>(1, screen.FontPixels(points));
  if (is_bitmap_face()) px = NearestBitmapHeight(px);
  const auto size = g_points_of_pixels.Get(px, screen.dpi());
  if (!size) return size.error();
  if (*size == size_) return kOk;
  size_ = *size;
  Changed();
  return kOk;
}

void Font::Changed() {
  if (!owner_) return;
  if (Control* c = owner_->AsControl()) {
    c->FontChanged();
    // A control that its form has unloaded has no window left: the view must not hear of it.
    if (!c->form()) return;
  } else if (const auto* f = dynamic_cast<const Form*>(owner_); f && !f->loaded()) {
    return;
  }
  App().Notify(*owner_, Member::kFont);
}

Ref<Font> Font::Make(const FontDesign& d) {
  Ref<Font> f = MakeRef<Font>(d);
  f->direct_members_ = true;
  return f;
}

Result<double> Font::GetNumber(Member m) {
  if (!direct_members_ || m != Member::kSize) return Object::GetNumber(m);
  return size_.ToDouble();
}

Status Font::SetNumber(Member m, double v) {
  if (!direct_members_ || m != Member::kSize) return Object::SetNumber(m, v);
  return SetSize(v);
}

Result<Value> Font::Get(Member m) {
  switch (m) {
    case Member::kName:
      return Value(name_);
    case Member::kSize:
      return Value(size_);
    case Member::kBold:
      return Value(bold());
    case Member::kItalic:
      return Value(italic_);
    case Member::kUnderline:
      return Value(underline_);
    case Member::kStrikethrough:
      return Value(strikethrough_);
    case Member::kWeight:
      return Value(weight_);
    case Member::kCharset:
      return Value(charset_);
    default:
      return ErrNo::kNotSupported;
  }
}

Status Font::Set(Member m, const Value& v) {
  switch (m) {
    case Member::kSize: {
      const auto d = ToDouble(v);
      if (!d) return d.error();
      return SetSize(*d);
    }
    case Member::kName: {
      const auto t = ToText(v);
      if (!t) return t.error();
      if (t->empty()) return ErrNo::kInvalidPropertyValue;
      name_ = *t;
      bitmap_face_ = IsBitmapFace(name_.view());
      // The new face may not have the old size; keep the nearest it has.
      const double points = size_points();
      size_ = Currency{};
      SetSize(points).IgnoreError();
      Changed();
      return kOk;
    }
    case Member::kBold:
    case Member::kItalic:
    case Member::kUnderline:
    case Member::kStrikethrough: {
      const auto b = ToBoolean(v);
      if (!b) return b.error();
      if (m == Member::kBold) weight_ = *b ? 700 : 400;
      if (m == Member::kItalic) italic_ = *b;
      if (m == Member::kUnderline) underline_ = *b;
      if (m == Member::kStrikethrough) strikethrough_ = *b;
      Changed();
      return kOk;
    }
    case Member::kWeight: {
      const auto w = ToInteger(v);
      if (!w) return w.error();
      if (*w < 0 || *w > 1000) return ErrNo::kInvalidPropertyValue;
      weight_ = *w;
      Changed();
      return kOk;
    }
    case Member::kCharset: {
      const auto c = ToInteger(v);
      if (!c) return c.error();
      charset_ = *c;
      return kOk;
    }
    default:
      return Object::Set(m, v);
  }
}

}  // namespace morvane::host
