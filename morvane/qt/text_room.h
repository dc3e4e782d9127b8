// The room a widget's text needs, per kind of widget and per side: the text at a given font,
// with the frame, margins, indicator, arrows and buttons that the widget's style puts around it.
//
// A widget's size hint does not say it: a line edit's, a spin box's and a list's hint is a
// width the style likes, not what its text needs, and styles give buttons a smallest width of
// their own. Each side is measured only where text can be clipped on it: a line edit's text
// scrolls across, and a label that wraps its words takes the width it is given.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QWidget>

#include "morvane/qt_export.h"

namespace morvane::qt {

struct TextRoom {
  int width = -1;   // what the text needs across, or -1 where it cannot be clipped across
  int height = -1;  // ... and down
  // What the text needs down depends on the width of the box (a label that wraps its words).
  bool wraps = false;

  bool measured() const { return width >= 0 || height >= 0; }
};

// The room the text of `w` needs when drawn with `font` in a box `box_width` wide; nothing
// measured for a widget without text, or of a kind whose text the front end does not measure.
MORVANE_QT_EXPORT TextRoom RoomForText(const QWidget& w, const QFont& font, int box_width);
// The same, with what `style` draws around the text (its indicators, arrows, margins) in place of
// what the widget's own style draws: the room a text will need once a style that grows them with
// the font draws the widget.
MORVANE_QT_EXPORT TextRoom RoomForText(const QWidget& w, const QFont& font, int box_width,
                                       const QStyle& style);

// What the measure of `w` depends on beside the font and the box: its text, as a key that
// changes when the text does.
MORVANE_QT_EXPORT QString MeasuredText(const QWidget& w);
// The size of the icon that `w` draws beside its text, which the measure depends on too; empty for
// a widget of a kind whose icon is not measured.
MORVANE_QT_EXPORT QSize MeasuredIconSize(const QWidget& w);

}  // namespace morvane::qt
