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
#include <vector>

#include "morvane/host/font.h"
#include "morvane/host/value.h"

namespace morvane::qt {

// The model's font for `f`: its face, its size in points (a size in pixels converted at the
// model's screen), weight, italic, underline and strikeout.
host::FontDesign FontDesignOf(const QFont& f);

// `f` with every attribute set, as a font that a widget's parent cannot change.
QFont Pinned(const QFont& f);

// The fonts that the widgets of one adopted form were adopted with, and the fonts made from them
// for the model's fonts. A scaling pass gives many widgets the same few fonts, and going back and
// forth between sizes gives the same ones again.
class PinnedFonts {
 public:
  // The place of `f` among the fonts kept; equal fonts share one.
  int Add(const QFont& f);
  // Font `id` with what the model's font says: face, size, weight, italic, underline, strikeout.
  QFont Get(int id, const host::Font& f);

 private:
  struct Made {
    host::Text name;
    host::Currency size;
    int16_t weight;
    bool italic, underline, strikethrough;
    QFont font;
  };
  struct Base {
    QFont font;
    bool in_pixels;
    std::vector<Made> made;  // the latest few
    size_t next = 0;         // the one replaced next once full
  };
  static constexpr size_t kKept = 16;
  std::vector<Base> bases_;
};

}  // namespace morvane::qt
