#include "morvane/host/font.h"

#include <array>
#include <cmath>
#include <iterator>

#include "morvane/host/convert.h"
#include "morvane/host/screen.h"
#include "morvane/host/text_compare.h"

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
    : Object(Members()),
      name_(d.name),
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

int32_t Font::PixelHeightFor(double points) const {
  const int32_t px = std::max<int32_t>(1, TheScreen().FontPixels(points));
  return is_bitmap_face() ? NearestBitmapHeight(px) : px;
}

Result<Currency> Font::NearestSize(double points, bool bitmap_face) {
  if (!std::isfinite(points) || points <= 0.0 || points > kMaxPoints) {
    return ErrNo::kInvalidPropertyValue;
  }
  const Screen& screen = TheScreen();
  int32_t px = std::max<int32_t>(1, screen.FontPixels(points));
  if (bitmap_face) px = NearestBitmapHeight(px);
  return g_points_of_pixels.Get(px, screen.dpi());
}

Status Font::SetSize(double points) {
  const auto size = NearestSize(points, is_bitmap_face());
  if (!size) return size.error();
  if (*size == size_) return kOk;
  size_ = *size;
  Changed();
  return kOk;
}

void Font::Changed() {
  if (owner_) owner_->FontChanged();
}

void AdoptFont(Ref<Font>& slot, const FontDesign& d, FontOwner& owner) {
  if (slot) slot->set_owner(nullptr);
  slot = MakeRef<Font>(d);
  slot->set_owner(&owner);
}

const MemberTable& Font::Members() {
  // Bold, Italic, Underline and Strikethrough share their accessors.
  static constexpr auto kGetFlag = [](Object& o, Member m) -> Result<bool> {
    const Font& f = Self(o);
    switch (m) {
      case Member::kBold:
        return f.bold();
      case Member::kItalic:
        return f.italic_;
      case Member::kUnderline:
        return f.underline_;
      default:
        return f.strikethrough_;
    }
  };
  static constexpr auto kSetFlag = [](Object& o, Member m, bool b) -> Status {
    Font& f = Self(o);
    switch (m) {
      case Member::kBold:
        f.weight_ = b ? 700 : 400;
        break;
      case Member::kItalic:
        f.italic_ = b;
        break;
      case Member::kUnderline:
        f.underline_ = b;
        break;
      default:
        f.strikethrough_ = b;
        break;
    }
    f.Changed();
    return kOk;
  };
  static const MemberTable table{
      {Member::kName, TextMember([](Object& o, Member) -> Result<Text> { return Self(o).name_; },
                                 [](Object& o, Member, const Text& t) -> Status {
                                   if (t.empty()) return ErrNo::kInvalidPropertyValue;
                                   Font& f = Self(o);
                                   f.name_ = t;
                                   f.bitmap_face_ = IsBitmapFace(t.view());
                                   // The new face may not have the old size; keep the nearest it
                                   // has.
                                   const double points = f.size_points();
                                   f.size_ = Currency{};
                                   f.SetSize(points).IgnoreError();
                                   f.Changed();
                                   return kOk;
                                 })},
      {Member::kSize, NumberMember(NumberType::kCurrency, SizeOf, SetSizeOf)},
      {Member::kBold, TruthMember(kGetFlag, kSetFlag)},
      {Member::kItalic, TruthMember(kGetFlag, kSetFlag)},
      {Member::kUnderline, TruthMember(kGetFlag, kSetFlag)},
      {Member::kStrikethrough, TruthMember(kGetFlag, kSetFlag)},
      {Member::kWeight, NumberMember(
                            NumberType::kInteger,
                            [](Object& o, Member) -> Result<double> { return Self(o).weight_; },
                            [](Object& o, Member, double v) -> Status {
                              const auto w = ToInteger(v);
                              if (!w) return w.error();
                              if (*w < 0 || *w > 1000) return ErrNo::kInvalidPropertyValue;
                              Font& f = Self(o);
                              f.weight_ = *w;
                              f.Changed();
                              return kOk;
                            })},
      {Member::kCharset, NumberMember(
                             NumberType::kInteger,
                             [](Object& o, Member) -> Result<double> { return Self(o).charset_; },
                             [](Object& o, Member, double v) -> Status {
                               const auto c = ToInteger(v);
                               if (!c) return c.error();
                               Self(o).charset_ = *c;
                               return kOk;
                             })},
  };
  return table;
}

}  // namespace morvane::host
