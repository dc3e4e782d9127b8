/*
 * Keeps one shared copy of each distinct widget font, counted by holders, and builds from it the
 * fonts that the model's fonts call for. Add turns a font into an id, an index into bases_ that
 * by_font_ finds again for an equal font. Get takes an id between its Add and its last Release,
 * and remembers its results within that base.
 */
#include "morvane/qt/adopt/pinned_fonts.h"

#include <QHashFunctions>
#include <algorithm>
#include <utility>

#include "morvane/host/screen.h"
#include "morvane/qt/qt_text.h"

namespace morvane::qt {

host::FontDesign FontDesignOf(const QFont& f) {
  host::FontDesign d;
  d.name = FromQString(f.family());
  // Qt reports -1 points for a font set in pixels, so 20 pixels at 96 dpi become 15 points.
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

FontSize SizeOf(const QFont& f) {
  if (f.pixelSize() > 0) return {true, static_cast<double>(f.pixelSize())};
  return {false, f.pointSizeF()};
}

size_t PinnedFonts::Hash::operator()(const QFont& f) const {
  return qHash(f);
}

int PinnedFonts::Add(const QFont& f) {
  const QFont pinned = Pinned(f);
  // The 0 only holds the place; a new entry gets its real id below.
  const auto [it, added] = by_font_.try_emplace(pinned, 0);
  if (!added) {
    ++bases_[static_cast<size_t>(it->second)].holders;
    return it->second;
  }
  int id;
  if (!free_.empty()) {
    id = free_.back();
    free_.pop_back();
  } else {
    id = static_cast<int>(bases_.size());
    bases_.emplace_back();
  }
  it->second = id;
  Base& base = bases_[static_cast<size_t>(id)];
  base.font = pinned;
  base.in_pixels = pinned.pixelSize() > 0;
  base.holders = 1;
  return id;
}

void PinnedFonts::Release(int id) {
  if (id < 0) return;
  Base& base = bases_[static_cast<size_t>(id)];
  if (--base.holders > 0) return;
  // The map is keyed by this font, so the erase has to come before the base is reset. The reset
  // also drops the made fonts, which the id's next font must not find.
  by_font_.erase(base.font);
  base = Base();
  free_.push_back(id);
}

QFont PinnedFonts::Get(int id, const host::Font& f) {
  const bool in_pixels = bases_[static_cast<size_t>(id)].in_pixels;
  return Get(id, f,
             in_pixels ? FontSize{true, static_cast<double>(std::max(1, f.pixel_height()))}
                       : FontSize{false, f.size_points()});
}

QFont PinnedFonts::Get(int id, const host::Font& f, FontSize size) {
  Base& base = bases_[static_cast<size_t>(id)];
  for (const Made& m : base.made) {
    if (m.size.in_pixels == size.in_pixels && m.size.value == size.value &&
        m.weight == f.weight() && m.italic == f.italic() && m.underline == f.underline() &&
        m.strikethrough == f.strikethrough() && m.name == f.name()) {
      return m.font;
    }
  }
  QFont q = base.font;
  const QString family = ToQString(f.name());
  if (q.family() != family) q.setFamily(family);
  if (size.in_pixels) {
    // The fraction is cut off: 12.9 gives 12 pixels.
    q.setPixelSize(std::max(1, static_cast<int>(size.value)));
  } else if (q.pixelSize() > 0 || q.pointSizeF() != size.value) {
    q.setPointSizeF(size.value);
  }
  q.setWeight(static_cast<QFont::Weight>(std::clamp<int>(f.weight(), 1, 1000)));
  q.setItalic(f.italic());
  q.setUnderline(f.underline());
  q.setStrikeOut(f.strikethrough());
  q.setResolveMask(QFont::AllPropertiesResolved);
  Made made{f.name(), size, f.weight(), f.italic(), f.underline(), f.strikethrough(), q};
  if (base.made.size() < kKept) {
    base.made.push_back(std::move(made));
  } else {
    // Once 16 are kept the oldest goes first: the 17th takes place 0, the 18th place 1.
    base.made[base.next] = std::move(made);
    base.next = (base.next + 1) % kKept;
  }
  return q;
}

}  // namespace morvane::qt
