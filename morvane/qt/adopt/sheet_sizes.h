// Which parts of a widget the style sheets over it give a size: its indicator, a spin box's
// buttons, a combo box's drop-down, a scroll bar, a slider's handle, a tool button's menu arrow.
// A part that some sheet sizes is drawn at the sheet's size, which the sheet's own lengths
// follow; a part that no sheet sizes is drawn at the size the widget's style gives it, whatever
// colours, fonts or paddings the sheets set.
//
// A rule counts for the widgets its subject's type names, by the classes they inherit as Qt
// matches them, or for every widget when it names none (`*`, `#name`, a sheet of declarations
// alone); a size on a widget itself counts as a scroll bar's extent. The reading is cautious: a
// rule counts whatever pseudo-states or ancestors it asks for.
#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <vector>

namespace morvane::qt {

enum SheetPart : unsigned {
  kIndicator = 1u << 0,
  kSpinButtons = 1u << 1,
  kDropDown = 1u << 2,
  kScrollBarPart = 1u << 3,
  kSliderHandle = 1u << 4,
  kMenuArrow = 1u << 5,
};

// A rule of a sheet that sizes parts (by width, height, their minima and maxima, or an image,
// whose size is the part's): the class its subject names, empty for any.
struct SizedRule {
  QByteArray type;
  unsigned parts;
};

// The sized rules of `sheet`, read once per text.
//
//   SheetSizedRules("QWidget { background: #fff }")          // none
//   SheetSizedRules("QCheckBox::indicator { width: 20px }")  // {"QCheckBox", kIndicator}
const std::vector<SizedRule>& SheetSizedRules(const QString& sheet);

// The parts of `w` that the sheets over it size: the application's, those of the widgets it lies
// in, and its own.
unsigned SheetSizedParts(const QWidget& w);

}  // namespace morvane::qt
