#include "morvane/qt/qt_fonts.h"

#include <algorithm>

#include <QStringList>
#include <utility>

namespace morvane::qt {

void InstallFontSubstitutes() {
  // Liberation Sans has Arial's metrics, so text set in Arial keeps its width; the old bitmap
  // face has no free twin and takes the same. DejaVu Sans is there when Liberation is not.
  // Tahoma is narrow: DejaVu Sans Condensed is the closer shape where it is installed.
  QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
  QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
  QFont::insertSubstitutions("Tahoma", {"DejaVu Sans Condensed", "Liberation Sans", "DejaVu Sans"});
}

QFont ToQFont(const host::Font& f) {
  QFont q(QString::fromStdString(f.name().str()));
  q.setPixelSize(std::max(1, f.pixel_height()));
  q.setWeight(static_cast<QFont::Weight>(std::clamp<int>(f.weight(), 100, 900)));
  q.setItalic(f.italic());
  q.setUnderline(f.underline());
  q.setStrikeOut(f.strikethrough());
  return q;
}

QFont FontCache::Get(const host::Font& f) {
  const int32_t pixels = f.pixel_height();
  for (const Entry& e : entries_) {
    if (e.pixels == pixels && e.weight == f.weight() && e.italic == f.italic() &&
        e.underline == f.underline() && e.strikethrough == f.strikethrough() &&
        e.name == f.name()) {
      return e.font;
    }
  }
  Entry e{f.name(), pixels, f.weight(), f.italic(), f.underline(), f.strikethrough(), ToQFont(f)};
  if (entries_.size() < kCapacity) {
    entries_.push_back(std::move(e));
    return entries_.back().font;
  }
  entries_[next_] = std::move(e);
  const QFont& font = entries_[next_].font;
  next_ = (next_ + 1) % kCapacity;
  return font;
}

}  // namespace morvane::qt
