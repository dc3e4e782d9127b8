// The model's question about a control's text (host/text_measure.h) answered on its widget: the
// largest ratio of its design font at which its text still fits its box of this pass.
//
// A drag asks about every control at every step, and the fonts of a form go back and forth
// between a few pixel heights: what a widget's text needs at a height is kept until its text
// changes.
#pragma once

#include <QSize>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <vector>

#include "morvane/host/font.h"
#include "morvane/host/text_measure.h"
#include "morvane/qt/text_room.h"

namespace morvane::qt {

// `font` with the pixel height `px`: in pixels when it was given in pixels, else in points.
QFont AtPixelHeight(QFont font, int px);

class TextFitter {
 public:
  // `i` tells the widgets apart: the same `i` for the same widget, as long as it is shown.
  double FittingRatio(size_t i, const QWidget& w, const host::Font& model,
                      const host::TextFitQuestion& q);

 private:
  struct Measured {
    int px;
    int box_width;  // -1 when the measure does not depend on it
    TextRoom room;
  };
  struct Kept {
    QString text;
    double shown = 1;  // the widget's font over the model's, which what is measured is taken at
    std::vector<Measured> measured;  // the latest few
    size_t next = 0;
  };
  TextRoom Need(Kept& k, const QWidget& w, int px, int box_width);
  static constexpr size_t kKept = 8;
  std::vector<Kept> kept_;
};

}  // namespace morvane::qt
