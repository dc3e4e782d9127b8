// The front end of each control kind, one record each: the adapter that shows a control of the
// kind on a window built from design data, and the rule by which a widget of a program's own
// window is adopted as a control of the kind. A new kind is its adapter in morvane/qt/controls/
// and its record in kind_views.cpp.
#pragma once

#include <QWidget>
#include <optional>
#include <span>

#include "morvane/host/control.h"
#include "morvane/host/design.h"
#include "morvane/qt/control_view.h"

namespace morvane::qt {

// A frame drawn as a line.
enum class LineShape { kNone, kHorizontal, kVertical };

// What a widget of a program's window is adopted as.
struct WidgetKind {
  host::ControlKind kind = host::ControlKind::kGeneric;
  LineShape line = LineShape::kNone;
  bool multi_line = false;  // a text box of several lines
};

struct KindView {
  host::ControlKind kind;
  // The adapter for `c`, held by `owner`; null when `c` is not of the class that the adapter
  // shows (a program's own control that says the kind), which is then shown as a plain panel.
  // Null for a kind that its container draws, and for one shown as a plain panel.
  ControlView* (*show)(ControlViewHost& owner, host::Control& c);
  // Drawn by its container, with no widget of its own (a line).
  bool drawn_by_container;
  // Whether widget `w` is adopted as a control of the kind, and how; `page` when its holder
  // shows it as one of its pages. Null for a kind that no widget is adopted as.
  std::optional<WidgetKind> (*adopts)(const QWidget& w, bool page);
  // The order in which the rules are asked, the lowest first: a rule that takes some of the
  // widgets that a broader one takes comes before it (a label with a picture is an image, a
  // check box is no command button, a frame drawn as a line is a line). Rules of one rank take
  // widgets apart.
  int rank;
};

// The record of kind `k`.
const KindView& ViewOfKind(host::ControlKind k);

// The adapter for `c`, held by `owner`, whose window gives its widget a parent; null for a control
// that its container draws (a Line).
ControlView* MakeControlView(ControlViewHost& owner, host::Control& c);

// Every kind's record, in the order of ControlKind.
std::span<const KindView> KindViews();

// The class that `w` is an instance of, or, for a program's own class, the nearest class it
// derives from that is Qt's: a class that Qt names (a Q and a capital) of the widgets library.
const QMetaObject& QtClassOf(const QWidget& w);

}  // namespace morvane::qt
