// The fonts of a program's own widgets as the model holds them, and back.
//
// At adoption every widget's font is pinned: set on the widget itself, every attribute of it,
// so that a font the scaler gives a container never reaches the widgets inside it through Qt's
// inheritance of fonts. What the scaler changes of a font (its size, and what code sets on the
// model's font) is put on the widget's own font, which keeps everything else the program gave it;
// a font given in pixels stays in pixels.
#pragma once

#include <QFont>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "morvane/host/font.h"
#include "morvane/host/value.h"

namespace morvane::qt {

// The model's font for `f`: its face, its size in points (a size in pixels converted at the
// model's screen), weight, italic, underline and strikeout.
host::FontDesign FontDesignOf(const QFont& f);

// `f` with every attribute set, as a font that a widget's parent cannot change.
QFont Pinned(const QFont& f);

// A font's size in a unit of its own: whole pixels, or points.
struct FontSize {
  bool in_pixels;
  double value;
};

// The size of `f` in the unit it was given in.
FontSize SizeOf(const QFont& f);

// The fonts that the widgets of one adopted form hold now, each kept while a widget holds it,
// and the fonts made from them for the model's fonts. A scaling pass gives many widgets the same
// few fonts, and going back and forth between sizes gives the same ones again. A program that
// re-fonts its widgets over and over costs the same at every change, and what is kept is bounded
// by the widgets, not by the fonts they once had.
class PinnedFonts {
 public:
  // The place of `f` among the fonts kept, for one more holder of it; equal fonts share one.
  int Add(const QFont& f);
  // One holder fewer of font `id`: the last one lets it go.
  void Release(int id);
  // Font `id` as it was added.
  const QFont& font(int id) const { return bases_[static_cast<size_t>(id)].font; }
  // Font `id` with what the model's font says: face, weight, italic, underline, strikeout, and
  // its size (in pixels for a font that was given in pixels).
  QFont Get(int id, const host::Font& f);
  // The same with `size`, in its own unit, in place of the model's.
  QFont Get(int id, const host::Font& f, FontSize size);
  // How many fonts are kept now.
  size_t kept() const { return by_font_.size(); }

 private:
  struct Made {
    host::Text name;
    FontSize size;
    int16_t weight;
    bool italic, underline, strikethrough;
    QFont font;
  };
  struct Base {
    QFont font;
    bool in_pixels = false;
    int holders = 0;
    std::vector<Made> made;  // the latest few
    size_t next = 0;         // the one replaced next once full
  };
  struct Hash {
    size_t operator()(const QFont& f) const;
  };
  static constexpr size_t kKept = 16;
  std::vector<Base> bases_;
  std::vector<int> free_;  // places of bases_ let go, to be used again
  std::unordered_map<QFont, int, Hash> by_font_;
};

}  // namespace morvane::qt
