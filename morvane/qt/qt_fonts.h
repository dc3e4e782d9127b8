// Fonts of the model on the machine's fonts.
#pragma once

#include <QFont>
#include <cstdint>
#include <vector>

#include "morvane/host/font.h"
#include "morvane/host/text.h"
#include "morvane/qt_export.h"

namespace morvane::qt {

// Teaches Qt which installed faces stand in for the faces that the forms name and that a free
// desktop lacks. Call once, before any window is created.
MORVANE_QT_EXPORT void InstallFontSubstitutes();

// The font the window system draws a model font with: its face, its pixel height on the
// model's screen, weight, italic, underline and strikeout.
MORVANE_QT_EXPORT QFont ToQFont(const host::Font& f);

// The QFonts of the model font states that a window has shown lately. A scaling pass gives many
// controls the same few fonts, and going back and forth between two sizes gives the same ones
// again; building each afresh costs a conversion of the face name and the font's own data.
class MORVANE_QT_EXPORT FontCache {
 public:
  QFont Get(const host::Font& f);

 private:
  struct Entry {
    host::Text name;
    int32_t pixels;
    int16_t weight;
    bool italic, underline, strikethrough;
    QFont font;
  };
  // Enough for the fonts of a form and their sizes on the way; when full, the oldest entry goes.
  static constexpr size_t kCapacity = 64;
  std::vector<Entry> entries_;
  size_t next_ = 0;  // the entry replaced next once full
};

}  // namespace morvane::qt
