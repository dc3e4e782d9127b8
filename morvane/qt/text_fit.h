// The model's question about a control's text (host/text_measure.h) answered on its widget: the
// largest ratio of its design font at which its text still fits its box of this pass.
//
// A drag asks about every control at every step, and the fonts of a form go back and forth
// between a few pixel heights: what a widget's text needs at a height is kept until its text, its
// style sheet or its icon's size changes.
#pragma once

#include <QSize>
#include <QString>
#include <QStyle>
#include <QWidget>
#include <cstddef>
#include <vector>

#include "morvane/host/font.h"
#include "morvane/host/text_measure.h"
#include "morvane/qt/text_room.h"

namespace morvane::qt {

// `font` with the pixel height `px`: in pixels when it was given in pixels, else in points.
QFont AtPixelHeight(QFont font, int px);

// What a pass puts around a widget's text that grows with the pass, where the view grows
// something: its indicators and arrows, as much larger as the pass makes its font, and a style
// sheet's paddings, as much larger as its box. The view says how a pass at a font draws the
// widget, and shows it as at its design while that is measured, so that each text is measured
// with what the pass asked about gives it, not with what the pass before gave.
class GrowingIndicators {
 public:
  // While `on`, the widget is drawn as at its design size but for its font.
  virtual void AtDesign(bool on) = 0;
  struct Style {
    const QStyle* style = nullptr;  // null: the widget's own, as it draws now
    double factor = 1;              // how much larger it draws them than the widget's own would
  };
  // The style that draws the widget as a pass would that sets its model font to `points`, ready
  // to be asked about it until the next call.
  virtual Style At(double points) = 0;

 protected:
  ~GrowingIndicators() = default;
};

class TextFitter {
 public:
  // `i` tells the widgets apart: the same `i` for the same widget, as long as it is shown.
  // `grown`, where not null, draws the widget's indicators at each font asked about.
  double FittingRatio(size_t i, const QWidget& w, const host::Font& model,
                      const host::TextFitQuestion& q, GrowingIndicators* grown = nullptr);

 private:
  struct Measured {
    int px;
    int box_width;  // -1 when the measure does not depend on it
    double factor;  // of the indicators it was measured with
    TextRoom room;
  };
  struct Kept {
    QString text;
    // The widget's own style sheet, whose paddings, borders and margins a pass scales with its
    // box: a sheet written again is measured afresh.
    QString sheet;
    QSize icon;  // and the size of the icon beside the text, which a pass scales
    // On which sides the text fitted at the design size, once measured for this text, this
    // design box and this design font.
    bool judged = false;
    QSize judged_box;
    double judged_points = 0;
    bool across = false;
    bool down = false;
    double shown = 1;  // the widget's font over the model's, which what is measured is taken at
    std::vector<Measured> measured;  // the latest few
    size_t next = 0;
  };
  TextRoom Need(Kept& k, const QWidget& w, int px, int box_width,
                const GrowingIndicators::Style& style);
  TextRoom NeedAt(Kept& k, const QWidget& w, const host::Font& model, double points, int box_width,
                  GrowingIndicators* grown);
  // On which sides the text of `w` fits its design box at the design size, as it is drawn then.
  static void Judge(Kept& k, const QWidget& w, const host::Font& model, QSize design,
                    double design_points, GrowingIndicators* grown);
  static constexpr size_t kKept = 8;
  std::vector<Kept> kept_;
};

}  // namespace morvane::qt
