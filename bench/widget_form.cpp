/*
 * Fills a window with repeated tiles of ordinary Qt widgets, either at fixed pixel positions or in
 * nested grid layouts, and rescales the fixed version by hand when its size changes. Both builders
 * pass one countdown from tile to tile, so the last tile stops wherever the count runs out, and
 * they list the counted widgets in the order made. HandScaledWindow records the box and font of
 * each listed widget once, in its constructor, and each resize works from those records. The
 * widgets belong to their Qt parents; the lists only point to them.
 */
#include "bench/widget_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace morvane::bench {
namespace {

constexpr int kTileWidth = 180, kTileHeight = 112, kTilesPerRow = 10;

// Makes the widgets of one tile at `origin`, until `left` runs out.
void BuildTile(QWidget& window, QPoint origin, int& left, std::vector<QWidget*>& made) {
  auto place = [&](QWidget* w, QRect box) {
    // Geometry is relative to the parent, so only direct children of the window get the tile's
    // origin; the two inside the group box move with it.
    w->setGeometry(box.translated(w->parentWidget() == &window ? origin : QPoint()));
    made.push_back(w);
    --left;
  };
  // Placed without a check: the caller must come in with `left` at 1 or more.
  place(new QLabel("Name", &window), {4, 4, 50, 17});
  if (left > 0) place(new QLineEdit("Text", &window), {56, 3, 72, 20});
  if (left > 0) place(new QPushButton("OK", &window), {132, 2, 44, 22});
  if (left > 0) place(new QCheckBox("Check", &window), {4, 26, 58, 18});
  if (left > 0) place(new QRadioButton("Option", &window), {64, 26, 58, 18});
  if (left > 0) {
    auto* combo = new QComboBox(&window);
    combo->addItems({"One", "Two", "Three"});
    place(combo, {124, 25, 52, 20});
  }
  if (left > 0) place(new QSpinBox(&window), {4, 48, 46, 20});
  if (left > 0) {
    auto* list = new QListWidget(&window);
    list->addItems({"First", "Second", "Third", "Fourth"});
    place(list, {54, 48, 70, 44});
  }
  if (left > 0) {
    auto* group = new QGroupBox("Box", &window);
    // Counted before its contents, so a count that ends here leaves an empty group box.
    place(group, {128, 46, 48, 48});
    if (left > 0) place(new QLabel("In", group), {4, 17, 40, 13});
    if (left > 0) place(new QCheckBox("On", group), {4, 30, 40, 16});
  }
  if (left > 0) {
    auto* line = new QFrame(&window);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    place(line, {4, 100, 172, 3});
  }
  if (left > 0) place(new QLineEdit("More", &window), {4, 74, 46, 20});
}

// The widgets of one tile in a grid of their own, until `left` runs out.
void BuildGridTile(QWidget& tile, int& left, std::vector<QWidget*>& made) {
  auto* grid = new QGridLayout(&tile);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setSpacing(2);
  auto put = [&](QWidget* w, int row, int column, int rows = 1, int columns = 1) {
    // The widgets are made without a parent; adding them to the grid makes them children of the
    // tile.
    grid->addWidget(w, row, column, rows, columns);
    made.push_back(w);
    --left;
  };
  put(new QLabel("Name"), 0, 0);
  if (left > 0) put(new QLineEdit("Text"), 0, 1);
  if (left > 0) put(new QPushButton("OK"), 0, 2);
  if (left > 0) put(new QCheckBox("Check"), 1, 0);
  if (left > 0) put(new QRadioButton("Option"), 1, 1);
  if (left > 0) {
    auto* combo = new QComboBox;
    combo->addItems({"One", "Two", "Three"});
    put(combo, 1, 2);
  }
  if (left > 0) put(new QSpinBox, 2, 0);
  if (left > 0) {
    auto* list = new QListWidget;
    list->addItems({"First", "Second", "Third", "Fourth"});
    // Spans rows 2 and 3, which leaves row 3 of column 0 for the second line edit.
    put(list, 2, 1, 2, 1);
  }
  if (left > 0) {
    auto* group = new QGroupBox("Box");
    put(group, 2, 2, 2, 1);
    // These two bypass `put`, which would add them to the tile's grid, so they do their own
    // listing and counting.
    auto* inside = new QVBoxLayout(group);
    inside->setContentsMargins(2, 2, 2, 2);
    if (left > 0) {
      auto* label = new QLabel("In");
      inside->addWidget(label);
      made.push_back(label);
      --left;
    }
    if (left > 0) {
      auto* check = new QCheckBox("On");
      inside->addWidget(check);
      made.push_back(check);
      --left;
    }
  }
  if (left > 0) {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    put(line, 4, 0, 1, 3);
  }
  if (left > 0) put(new QLineEdit("More"), 3, 0);
}

}  // namespace

WidgetForm BuildGridForm(QWidget& window, int n) {
  WidgetForm built;
  built.widgets.reserve(static_cast<size_t>(n));
  QFont font("DejaVu Sans");
  font.setPointSize(8);
  window.setFont(font);
  auto* tiles_grid = new QGridLayout(&window);
  tiles_grid->setContentsMargins(0, 0, 0, 0);
  tiles_grid->setSpacing(0);
  int left = std::max(1, n);
  int tiles = 0;
  while (left > 0) {
    // The tile itself is neither listed nor counted, so the list holds just the widgets asked for.
    auto* tile = new QWidget;
    tiles_grid->addWidget(tile, tiles / kTilesPerRow, tiles % kTilesPerRow);
    BuildGridTile(*tile, left, built.widgets);
    ++tiles;
  }
  // Rounds up to whole rows: 1,000 widgets make 77 tiles, hence 8 rows and a height of 896.
  const int rows = (tiles + kTilesPerRow - 1) / kTilesPerRow;
  built.design = QSize(std::min(tiles, kTilesPerRow) * kTileWidth, rows * kTileHeight);
  window.resize(built.design);
  return built;
}

WidgetForm BuildWidgetForm(QWidget& window, int n) {
  WidgetForm built;
  built.widgets.reserve(static_cast<size_t>(n));
  QFont font("DejaVu Sans");
  font.setPointSize(8);
  window.setFont(font);
  // A count of 0 or less still builds one label, which also meets BuildTile's need for a positive
  // `left`.
  int left = std::max(1, n);
  int tiles = 0;
  while (left > 0) {
    // Tile 23, counted from 0, goes to column 3 of row 2, at (540, 224).
    const QPoint origin((tiles % kTilesPerRow) * kTileWidth, (tiles / kTilesPerRow) * kTileHeight);
    BuildTile(window, origin, left, built.widgets);
    ++tiles;
  }
  const int rows = (tiles + kTilesPerRow - 1) / kTilesPerRow;
  built.design = QSize(std::min(tiles, kTilesPerRow) * kTileWidth, rows * kTileHeight);
  window.resize(built.design);
  return built;
}

// The builder resizes this window before the records exist; that is harmless because Qt holds back
// the resize event of a hidden widget until it is shown.
HandScaledWindow::HandScaledWindow(int n, bool fonts)
    : built_(BuildWidgetForm(*this, n)), fonts_follow_(fonts) {
  records_.reserve(built_.widgets.size());
  for (QWidget* w : built_.widgets) {
    const QFont f = w->font();
    auto it = std::find_if(fonts_.begin(), fonts_.end(),
                           [&](const DesignFont& d) { return d.font == f; });
    if (it == fonts_.end()) {
      // Points to pixels at 72 points to the inch: 8 points at 96 dpi give 10.67, kept unrounded
      // so that rounding happens only after scaling.
      it = fonts_.insert(fonts_.end(), {f, f.pointSizeF() * logicalDpiY() / 72.0, f});
    }
    const auto* frame = qobject_cast<const QFrame*>(w);
    // The shape has to be checked too, since labels and list widgets are also QFrames.
    const bool line = frame && frame->frameShape() == QFrame::HLine;
    // The font is kept as an index because `fonts_` may reallocate while it grows.
    records_.push_back({w, w->geometry(), static_cast<size_t>(it - fonts_.begin()), line});
  }
}

void HandScaledWindow::resizeEvent(QResizeEvent*) {
  // Ratios are taken against the design size, not the previous size, so rounding errors do not
  // build up over a drag.
  const double rx = static_cast<double>(width()) / built_.design.width();
  const double ry = static_cast<double>(height()) / built_.design.height();
  if (fonts_follow_) {
    for (DesignFont& d : fonts_) {
      d.scaled = d.font;
      // At 1.5 times the width, 10.67 pixels become 16; the floor of 1 is there because Qt rejects
      // a pixel size of 0.
      d.scaled.setPixelSize(std::max(1, qRound(d.pixels * rx)));
    }
  }
  for (const Record& r : records_) {
    if (r.line) {
      // A line at y 100, 3 high, with `ry` 1.2: its middle 101 goes to 121, so its top is 120 and
      // it stays 3 high.
      const int middle = qRound((r.box.y() + r.box.height() / 2) * ry);
      r.widget->setGeometry(qRound(r.box.x() * rx), middle - r.box.height() / 2,
                            qRound(r.box.width() * rx), r.box.height());
      continue;
    }
    // Boxes inside the group box scale by the same ratios in the group's own coordinates: y 17 at
    // 1.2 becomes 20.
    r.widget->setGeometry(qRound(r.box.x() * rx), qRound(r.box.y() * ry),
                          qRound(r.box.width() * rx), qRound(r.box.height() * ry));
    if (fonts_follow_) r.widget->setFont(fonts_[r.font].scaled);
  }
}

}  // namespace morvane::bench
