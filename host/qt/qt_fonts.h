// Fonts of the model on the machine's fonts.
#pragma once

#include <QFont>

#include "host/font.h"

namespace host::qt {

// Teaches Qt which installed faces stand in for the faces that the forms name and that a free
// desktop lacks. Call once, before any window is created.
void InstallFontSubstitutes();

// The font the window system draws a model font with: its face, its pixel height on the
// model's screen, weight, italic, underline and strikeout.
QFont ToQFont(const host::Font& f);

}  // namespace host::qt
