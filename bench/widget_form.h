// A window of N widgets of the common kinds placed with setGeometry, as a program builds its own
// forms, and the hand-written code that such a program would have to make it follow its size:
// what adopting a window is measured against.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

namespace morvane::bench {

// A window's widgets as the program made them, in the order it made them (a container before
// what it holds).
struct WidgetForm {
  std::vector<QWidget*> widgets;
  QSize design;  // the window's client area
};

// Fills `window` with `n` widgets (at least 1) in tiles of thirteen: a label, two line edits, a
// push button, a check box, a radio button, a combo box, a spin box, a list, a group box with a
// label and a check box in it, and a line; the last tile may be cut short. Ten tiles to a row, in
// DejaVu Sans at 8 points; the window is given the size they take, 1800 by 896 pixels at 1,000
// widgets.
WidgetForm BuildWidgetForm(QWidget& window, int n);

// The same tiles of `n` widgets laid out by Qt instead, the other way a Qt program follows its
// window's size: a QGridLayout of the tiles, ten to a row, each tile a QGridLayout of its widgets
// (the group box's two with a layout of their own), at the design size of BuildWidgetForm.
WidgetForm BuildGridForm(QWidget& window, int n);

// The window of BuildWidgetForm, made to follow its size by code written for it: it records each
// widget's geometry and font as built and, on every resize, sets each widget's geometry to the
// recorded one times the ratios of the client area to its design size, and its font's height
// times the width ratio, in whole pixels as the scaler's fonts are (a font of a fractional size
// costs Qt a font of its own at every step of a drag). A font is made once per resize for each
// font the widgets were built with. With `fonts` false it only moves and resizes the widgets,
// as for a window whose fonts stay as designed.
class HandScaledWindow : public QWidget {
 public:
  explicit HandScaledWindow(int n, bool fonts = true);
  const WidgetForm& built() const { return built_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Record {
    QWidget* widget;
    QRect box;
    size_t font;  // into fonts_
    bool line;    // a horizontal line, which keeps its thickness about its scaled middle
  };
  struct DesignFont {
    QFont font;
    double pixels;  // its height on this screen, unrounded
    QFont scaled;
  };
  WidgetForm built_;
  bool fonts_follow_;
  std::vector<Record> records_;
  std::vector<DesignFont> fonts_;
};

}  // namespace morvane::bench
