#include "morvane/qt/adopt/pinned_fonts.h"

#include <algorithm>

#include "morvane/host/screen.h"
#include "morvane/qt/qt_text.h"

namespace morvane::qt {

host::FontDesign FontDesignOf(const QFont& f) {
  host::FontDesign d;
  d.name = FromQString(f.family());
  d.size = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 72.0 / host::TheScreen().dpi();
  d.weight = static_cast<int16_t>(f.weight());
  d.italic = f.italic();
  d.underline = f.underline();
  d.strikethrough = f.strikeOut();
  return d;
}

QFont Pinned(const QFont& f) {
  QFont pinned = f;
  pinned.setResolveMask(QFont::AllPropertiesResolved);
  return pinned;
}

int PinnedFonts::Add(const QFont& f) {
  const QFont pinned = Pinned(f);
  for (size_t i = 0; i < bases_.size(); ++i) {
    if (bases_[i].font == pinned) return static_cast<int>(i);
  }
  bases_.push_back({pinned, pinned.pixelSize() > 0, {}});
  return static_cast<int>(bases_.size() - 1);
}

QFont PinnedFonts::Get(int id, const host::Font& f) {
  Base& base = bases_[static_cast<size_t>(id)];
  for (const Made& m : base.made) {
    if (m.size == f.size() && m.weight == f.weight() && m.italic == f.italic() &&
        m.underline == f.underline() && m.strikethrough == f.strikethrough() &&
        m.name == f.name()) {
      return m.font;
    }
  }
  QFont q = base.font;
  const QString family = ToQString(f.name());
  if (q.family() != family) q.setFamily(family);
  if (base.in_pixels) {
    q.setPixelSize(std::max(1, f.pixel_height()));
  } else {
    q.setPointSizeF(f.size_points());
  }
  q.setWeight(static_cast<QFont::Weight>(std::clamp<int>(f.weight(), 1, 1000)));
  q.setItalic(f.italic());
  q.setUnderline(f.underline());
  q.setStrikeOut(f.strikethrough());
  q.setResolveMask(QFont::AllPropertiesResolved);
  Made made{f.name(), f.size(), f.weight(), f.italic(), f.underline(), f.strikethrough(), q};
  if (base.made.size() < kKept) {
    base.made.push_back(std::move(made));
  } else {
    base.made[base.next] = std::move(made);
    base.next = (base.next + 1) % kKept;
  }
  return q;
}

}  // namespace morvane::qt
