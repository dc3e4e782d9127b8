// Which control each widget of a program's own window becomes, and which widgets inside it become
// controls of their own.
//
// A widget of a known class becomes the control of the kind that fits it; any other, a custom one
// included, a generic control with a box and a font. The widgets inside a container (the window,
// a group box, a frame or plain widget holding children, a custom widget) are adopted with it;
// those that Qt places itself (the pages of tabs, of a stack, of a tool box, the panes of a
// splitter, the content of a scroll area or a dock widget) are adopted as placed by their holder.
// What a widget of any other class holds is its own: Qt's parts of a spin box, a combo box, a
// list view or a toolbar follow that widget's font as their own do.
#pragma once

#include <QWidget>
#include <vector>

#include "morvane/host/design.h"
#include "morvane/qt/kind_views.h"

namespace morvane::qt {

// The kind of control `w` becomes; `page` when its holder shows it as one of its pages.
WidgetKind KindOf(const QWidget& w, bool page);

// A widget inside another one that becomes a control of its own.
struct ChildWidget {
  QWidget* widget;
  bool page;       // one of its holder's pages, which Qt places and shows
  bool by_holder;  // placed by its holder, not by the program
};

// The widgets inside `holder` that become controls of their own, in order of their creation.
std::vector<ChildWidget> AdoptedChildren(QWidget& holder);

// Whether a QLayout of its parent places `w`.
bool PlacedByLayout(const QWidget& w);

}  // namespace morvane::qt
