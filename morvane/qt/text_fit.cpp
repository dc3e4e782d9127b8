#include "morvane/qt/text_fit.h"

#include <algorithm>
#include <cmath>

#include "morvane/host/screen.h"

namespace morvane::qt {

QFont AtPixelHeight(QFont font, int px) {
  if (font.pixelSize() > 0) {
    font.setPixelSize(px);
  } else {
    font.setPointSizeF(px * 72.0 / host::TheScreen().dpi());
  }
  return font;
}

namespace {

// How much larger the widget's font is than the model's: 1, but for a font that a style sheet
// gives (10pt), which the model holds at the nearest whole pixel (9.75pt) and which the sheet
// then scales from its own size, as much as the model's font scales.
double ShownOverModel(const QFont& shown, const host::Font& model) {
  double ratio = 1;
  if (shown.pixelSize() > 0) {
    if (model.pixel_height() > 0)
      ratio = static_cast<double>(shown.pixelSize()) / model.pixel_height();
  } else if (shown.pointSizeF() > 0 && model.size_points() > 0) {
    ratio = shown.pointSizeF() / model.size_points();
  }
  return std::isfinite(ratio) && ratio > 0 ? ratio : 1;
}

// The room the text of `w` needs at the model's pixel height `px`, at the widget's proportion
// `shown` to the model's font, with what `style` draws around it.
TextRoom Measure(const QWidget& w, int px, double shown, int box_width,
                 const GrowingIndicators::Style& style) {
  QFont font = AtPixelHeight(w.font(), px);
  if (shown != 1) {
    if (font.pixelSize() > 0) {
      font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * shown))));
    } else {
      font.setPointSizeF(font.pointSizeF() * shown);
    }
  }
  return style.style ? RoomForText(w, font, box_width, *style.style)
                     : RoomForText(w, font, box_width);
}

}  // namespace

TextRoom TextFitter::Need(Kept& k, const QWidget& w, int px, int box_width,
                          const GrowingIndicators::Style& style) {
  for (const Measured& m : k.measured) {
    if (m.px == px && m.factor == style.factor && (m.box_width < 0 || m.box_width == box_width)) {
      return m.room;
    }
  }
  const TextRoom room = Measure(w, px, k.shown, box_width, style);
  Measured made{px, room.wraps ? box_width : -1, style.factor, room};
  if (k.measured.size() < kKept) {
    k.measured.push_back(made);
  } else {
    k.measured[k.next] = made;
    k.next = (k.next + 1) % kKept;
  }
  return room;
}

TextRoom TextFitter::NeedAt(Kept& k, const QWidget& w, const host::Font& model, double points,
                            int box_width, GrowingIndicators* grown) {
  return Need(k, w, model.PixelHeightFor(points), box_width,
              grown ? grown->At(points) : GrowingIndicators::Style{});
}

void TextFitter::Judge(Kept& k, const QWidget& w, const host::Font& model, QSize design,
                       double design_points, GrowingIndicators* grown) {
  // Measured as the widget was drawn at its design, with the paddings of its design box and the
  // indicators of its design font, and not kept among the rooms of the passes.
  if (grown) grown->AtDesign(true);
  const GrowingIndicators::Style style =
      grown ? grown->At(design_points) : GrowingIndicators::Style{};
  const TextRoom room =
      Measure(w, model.PixelHeightFor(design_points), k.shown, design.width(), style);
  if (grown) grown->AtDesign(false);
  k.across = room.width >= 0 && room.width <= design.width();
  k.down = room.height >= 0 && room.height <= design.height();
  k.judged = true;
  k.judged_box = design;
  k.judged_points = design_points;
}

double TextFitter::FittingRatio(size_t i, const QWidget& w, const host::Font& model,
                                const host::TextFitQuestion& q, GrowingIndicators* grown) {
  if (q.design_points <= 0 || q.limit <= 0) return q.limit;
  if (kept_.size() <= i) kept_.resize(i + 1);
  Kept& k = kept_[i];
  const QString text = MeasuredText(w);
  // The model's pixel heights are measured at the widget's proportion to them.
  const double shown = ShownOverModel(w.font(), model);
  if (text != k.text || std::abs(shown - k.shown) > 1e-3) {
    k.text = text;
    k.shown = shown;
    k.judged = false;
    k.measured.clear();
    k.next = 0;
  }
  const QString sheet = w.styleSheet();
  const QSize icon = MeasuredIconSize(w);
  if (sheet != k.sheet || icon != k.icon) {
    // An icon of another size beside the text (a pass's, or one the program set for the design)
    // may make it fit its design box on fewer sides, or on more.
    if (icon != k.icon) k.judged = false;
    k.sheet = sheet;
    k.icon = icon;
    k.measured.clear();
    k.next = 0;
  }
  const host::Screen& screen = host::TheScreen();
  const QSize design(static_cast<int>(screen.ToPixels(q.design_width)),
                     static_cast<int>(screen.ToPixels(q.design_height)));
  const QSize box(static_cast<int>(screen.ToPixels(q.width)),
                  static_cast<int>(screen.ToPixels(q.height)));
  // Only the sides where the text fitted at the design: what was clipped then is the design's.
  if (!k.judged || k.judged_box != design || k.judged_points != q.design_points) {
    Judge(k, w, model, design, q.design_points, grown);
  }
  const bool across = k.across;
  const bool down = k.down;
  if (!across && !down) return q.limit;

  double ratio = q.limit;
  int px = model.PixelHeightFor(q.design_points * ratio);
  while (true) {
    // With the indicators of a pass at this font: they grow with it, beside the text.
    const TextRoom need = NeedAt(k, w, model, q.design_points * ratio, box.width(), grown);
    double short_by = 1;
    if (across && need.width > box.width()) {
      short_by = std::min(short_by, static_cast<double>(box.width()) / need.width);
    }
    if (down && need.height > box.height()) {
      short_by = std::min(short_by, static_cast<double>(box.height()) / need.height);
    }
    if (short_by >= 1) return ratio;
    // What the widget draws around its text does not fit, whatever the font: no font helps.
    if (px <= 1) return q.limit;
    // Text grows about in proportion to its font and the frame around it does not: a font short
    // by that much is the largest that may fit. The face decides the heights it has.
    int next = std::min(px - 1, static_cast<int>(std::floor(px * short_by)));
    next = std::max(next, 1);
    ratio = next * 72.0 / screen.dpi() / q.design_points;
    int realised = model.PixelHeightFor(q.design_points * ratio);
    while (realised >= px && next > 1) {
      --next;
      ratio = next * 72.0 / screen.dpi() / q.design_points;
      realised = model.PixelHeightFor(q.design_points * ratio);
    }
    if (realised >= px) return q.limit;
    px = realised;
  }
}

}  // namespace morvane::qt
