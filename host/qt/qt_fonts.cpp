#include "host/qt/qt_fonts.h"

#include <algorithm>

#include <QStringList>

namespace host::qt {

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

}  // namespace host::qt
