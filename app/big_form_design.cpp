#include "app/big_form_design.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "morvane/host/control_kinds.h"
#include "morvane/host/controls/tab_dialog.h"

namespace morvane::app {
namespace {

using host::ControlDesign;
using host::ControlKind;

// The grid, in twips at the full size: cells of one column by one row, each holding a control
// with a gap to its right and below it. 15 twips make a pixel on a screen of 96 dots per inch.
constexpr double kMargin = 120;
constexpr double kColumn = 1440;
constexpr double kRow = 360;
constexpr double kGapX = 90;
constexpr double kGapY = 60;
constexpr int kTileColumns = 4;
constexpr int kTileRows = 8;
constexpr double kTileWidth = kTileColumns * kColumn;
constexpr double kTileHeight = kTileRows * kRow;
constexpr int kHeaderControls = 2;  // the restore button and the label beside it
constexpr int kTileControls = 31;
constexpr double kFontSize = 8.25;
constexpr double kTabHeight = 520;  // hundredths of a millimetre: about 20 pixels

// Where the grid is laid out when no area is asked for.
constexpr double kDefaultAspect = 16.0 / 10.0;

// Fills a form up to a count of controls, naming each by its kind and a number of its own.
class Builder {
 public:
  Builder(host::FormDesign& form, int32_t controls, host::PictureData picture)
      : form_(form), left_(controls), picture_(std::move(picture)) {
    form_.controls.reserve(static_cast<size_t>(controls));
  }

  bool full() const { return left_ <= 0; }

  // A control of `kind` in a box of `columns` by `rows` cells at cell (`column`, `row`) from
  // (`x`, `y`), in `container` (empty: the form). Null when the count is reached.
  ControlDesign* Boxed(ControlKind kind, double x, double y, int column, int row, int columns = 1,
                       int rows = 1, const std::string& container = {}) {
    ControlDesign* c = Add(kind, container);
    if (!c) return nullptr;
    c->left = x + column * kColumn;
    c->top = y + row * kRow;
    c->width = columns * kColumn - kGapX;
    c->height = rows * kRow - kGapY;
    return c;
  }

  // A line, the next element of the control array Line1.
  void Line(double x1, double y1, double x2, double y2) {
    ControlDesign* c = Add(ControlKind::kLine, {});
    if (!c) return;
    c->name = "Line1";
    c->index = lines_++;
    c->x1 = x1;
    c->y1 = y1;
    c->x2 = x2;
    c->y2 = y2;
    c->border_width = 2;
  }

 private:
  ControlDesign* Add(ControlKind kind, const std::string& container) {
    if (full()) return nullptr;
    --left_;
    ControlDesign& c = form_.controls.emplace_back();
    c.kind = kind;
    c.container = container;
    const host::ControlKindInfo& info = host::KindInfo(kind);
    if (!info.has_box) return &c;  // a line, named by Line()
    const std::string name = Name(info);
    c.name = name;
    if (info.shows_caption) c.caption = name;
    if (kind == ControlKind::kImage) {
      c.picture = picture_;
      c.stretch = true;
    }
    if (info.has_font) c.font = host::FontDesign{"Arial", kFontSize};
    return &c;
  }

  // Names as a form's designer gives them: the kind's stem and the next number of that kind.
  std::string Name(const host::ControlKindInfo& info) {
    return std::string(info.stem) + std::to_string(++numbers_[static_cast<size_t>(info.kind)]);
  }

  host::FormDesign& form_;
  int32_t left_;
  host::PictureData picture_;
  int32_t numbers_[static_cast<size_t>(ControlKind::kCOUNT)] = {};
  int16_t lines_ = 0;
};

// One tile of the grid, from (x, y): its columns from left to right, containers before what they
// hold, so that a tile cut short keeps the controls of its first columns.
void Tile(Builder& b, double x, double y) {
  constexpr ControlKind kColumnKinds[] = {
      ControlKind::kCommandButton, ControlKind::kTextBox,  ControlKind::kCheckBox,
      ControlKind::kComboBox,      ControlKind::kLabel,    ControlKind::kCommandButton,
      ControlKind::kTextBox,       ControlKind::kCheckBox,
  };
  for (int row = 0; row < kTileRows; ++row) b.Boxed(kColumnKinds[row], x, y, 0, row);

  if (ControlDesign* c = b.Boxed(ControlKind::kTextBox, x, y, 1, 0, 1, 2)) {
    c->multi_line = true;
    c->caption = c->caption.str() + ": a text\r\nof two lines\r\n";
  }
  b.Boxed(ControlKind::kListBox, x, y, 1, 2, 1, 3);
  b.Boxed(ControlKind::kImage, x, y, 1, 5, 1, 2);
  // Two lines crossing in the last cell; the second runs from right to left.
  const double lx = x + kColumn, ly = y + 7 * kRow, lw = kColumn - kGapX, lh = kRow - kGapY;
  b.Line(lx, ly + 30, lx + lw, ly + lh - 30);
  b.Line(lx + lw, ly + 30, lx, ly + lh - 30);

  if (ControlDesign* frame = b.Boxed(ControlKind::kFrame, x, y, 2, 0, 1, 4)) {
    // Inside, in the frame's own coordinates, below its caption.
    const std::string name(frame->name.view());
    constexpr ControlKind kInside[] = {ControlKind::kCheckBox, ControlKind::kTextBox,
                                       ControlKind::kLabel};
    for (int i = 0; i < 3; ++i) {
      if (ControlDesign* c = b.Boxed(kInside[i], 90, 240, 0, i, 1, 1, name)) c->width -= 180;
    }
  }
  b.Boxed(ControlKind::kFileListBox, x, y, 3, 0, 1, 4);

  if (ControlDesign* tabs = b.Boxed(ControlKind::kTabDialog, x, y, 2, 4, 2, 4)) {
    tabs->tabs = 3;
    tabs->tabs_per_row = 3;
    tabs->current_tab = 0;
    tabs->tab_captions = {"Tab 0", "Tab 1", "Tab 2"};
    tabs->tab_height = kTabHeight;
    const std::string name(tabs->name.view());
    constexpr ControlKind kPages[3][4] = {
        {ControlKind::kCommandButton, ControlKind::kTextBox, ControlKind::kCheckBox,
         ControlKind::kComboBox},
        {ControlKind::kLabel, ControlKind::kCheckBox, ControlKind::kTextBox,
         ControlKind::kCommandButton},
        {ControlKind::kComboBox, ControlKind::kLabel, ControlKind::kCommandButton,
         ControlKind::kCheckBox},
    };
    // Two by two on each page, below the tab strip, in the tab control's own coordinates.
    for (int16_t tab = 0; tab < 3; ++tab) {
      for (int i = 0; i < 4; ++i) {
        if (ControlDesign* c = b.Boxed(kPages[tab][i], 0, 420, 0, i / 2, 1, 1, name)) {
          c->tab = tab;
          c->left = i % 2 ? 1440 : 120;
          c->width = 1230;
        }
      }
    }
  }
}

// The client area that `tiles` tiles in `columns` columns take, at the full size.
std::pair<double, double> GridSize(int32_t tiles, int32_t columns) {
  const int32_t rows = (tiles + columns - 1) / columns;
  return {2 * kMargin + columns * kTileWidth - kGapX,
          2 * kMargin + kRow + rows * kTileHeight - kGapY};
}

// How much smaller than the full size a grid must be to fit; 1 when it fits as it is.
double FitScale(std::pair<double, double> size, const BigFormOptions& o) {
  double s = 1;
  if (o.fit_width > 0) s = std::min(s, o.fit_width / size.first);
  if (o.fit_height > 0) s = std::min(s, o.fit_height / size.second);
  return s;
}

// The number of tile columns that lets the grid be largest within the area; of those that fit
// at the full size, the one closest in shape to the area (or to 16:10 without one).
int32_t GridColumns(int32_t tiles, const BigFormOptions& o) {
  const double aspect =
      o.fit_width > 0 && o.fit_height > 0 ? o.fit_width / o.fit_height : kDefaultAspect;
  int32_t best = 1;
  double best_scale = 0, best_misfit = 0;
  for (int32_t columns = 1; columns <= std::max(tiles, 1); ++columns) {
    const auto size = GridSize(tiles, columns);
    const double scale = FitScale(size, o);
    const double misfit = std::abs(std::log(size.first / size.second / aspect));
    if (scale > best_scale + 1e-9 || (scale > best_scale - 1e-9 && misfit < best_misfit)) {
      best = columns;
      best_scale = scale;
      best_misfit = misfit;
    }
  }
  return best;
}

// Everything in the form made `s` times its size, fonts and tab strips included.
void ScaleDesign(host::FormDesign& f, double s) {
  f.client_width *= s;
  f.client_height *= s;
  for (ControlDesign& c : f.controls) {
    c.left *= s;
    c.top *= s;
    c.width *= s;
    c.height *= s;
    c.x1 *= s;
    c.y1 *= s;
    c.x2 *= s;
    c.y2 *= s;
    c.tab_height *= s;
    if (c.font) c.font->size *= s;
  }
}

}  // namespace

host::FormDesign BigFormDesign(int32_t controls, const BigFormOptions& options) {
  controls = std::clamp(controls, kBigFormMinControls, kBigFormMaxControls);
  host::FormDesign f;
  f.name = "BigForm";
  f.caption = "BigForm: " + std::to_string(controls) + " controls";
  Builder b(f, controls, options.picture);

  if (ControlDesign* restore = b.Boxed(ControlKind::kCommandButton, kMargin, kMargin, 0, 0, 2)) {
    restore->caption = "Restore Original Size";
  }
  ControlDesign* label = b.Boxed(ControlKind::kLabel, kMargin, kMargin, 2, 0, 2);
  if (label) label->caption = "Drag a border or a corner";

  const int32_t tiles =
      (std::max(0, controls - kHeaderControls) + kTileControls - 1) / kTileControls;
  const int32_t columns = GridColumns(tiles, options);
  for (int32_t t = 0; t < tiles; ++t) {
    Tile(b, kMargin + (t % columns) * kTileWidth, kMargin + kRow + (t / columns) * kTileHeight);
  }

  // The client area ends a margin beyond the controls on the form itself; the label reaches
  // across it.
  double right = kMargin + 2 * kColumn - kGapX, bottom = kMargin + kRow - kGapY;
  for (const ControlDesign& c : f.controls) {
    if (!c.container.empty()) continue;
    if (c.kind == ControlKind::kLine) {
      right = std::max({right, c.x1, c.x2});
      bottom = std::max({bottom, c.y1, c.y2});
    } else {
      right = std::max(right, c.left + c.width);
      bottom = std::max(bottom, c.top + c.height);
    }
  }
  if (label) {  // the controls were reserved whole: the label has not moved
    label->width = std::max(label->width, right - label->left);
    label->top += 45;
    label->height = 255;
    right = std::max(right, label->left + label->width);
  }
  f.client_width = right + kMargin;
  f.client_height = bottom + kMargin;

  ScaleDesign(f, FitScale({f.client_width, f.client_height}, options));
  // The controls of the tabs not shown (every tab but 0) are kept out of sight by the
  // tabbed-dialog control's own offset, which does not scale.
  for (ControlDesign& c : f.controls) {
    if (c.tab > 0) c.left -= host::TabDialog::kHiddenTabOffsetTwips;
  }
  return f;
}

}  // namespace morvane::app
