// What adopting a window makes of its widgets: the design of a control for each widget that
// becomes one (qt/adopt/widget_kinds.h), with its box as it is now, its font, its Tag, and what
// its view needs to know of it.
#pragma once

#include <QWidget>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "morvane/host/design.h"
#include "morvane/qt/adopt/widget_kinds.h"

namespace morvane::qt {

struct AdoptedWidget {
  QWidget* widget;
  host::ControlDesign design;
  bool by_holder;  // placed by a layout or by the widget that holds it, not by the scaler
  bool visible;    // not hidden by the program
  LineShape line;
};

// The names of one form's controls, each its own: the widget's objectName where that is free,
// else its class's name and a number.
class ControlNames {
 public:
  host::Text Take(const QWidget& w);

 private:
  std::unordered_set<std::string> used_;
  std::unordered_map<std::string, int> numbers_;
};

// Appends the controls of the widgets inside `holder` (not `holder` itself), and of what they
// hold, in order: a widget before what it holds. Their container is the control named
// `container`, or the form when it is empty.
void CollectInside(QWidget& holder, const host::Text& container, ControlNames& names,
                   std::vector<AdoptedWidget>& out);

// Appends the control of `w` and of what it holds; `page` and `by_holder` as its holder shows it.
void CollectWidget(QWidget& w, bool page, bool by_holder, const host::Text& container,
                   ControlNames& names, std::vector<AdoptedWidget>& out);

// The widgets inside `w` that are Qt's parts of it rather than controls of their own (an item
// view's viewport and headers, a spin box's or an editable combo box's line edit, a tab widget's
// tab bar, and what they hold in turn) and that draw with its font as it is now, inheriting it.
// A part given a font of its own, by the program or by a style sheet, is not one of them.
std::vector<QWidget*> FontParts(QWidget& w);

// Activates every layout in the tree of `w`, from the top down, so that each widget placed by one
// has the box its layout gives it.
void ActivateLayouts(QWidget& w);

}  // namespace morvane::qt
