/*
 * Walks a widget tree and turns each adopted widget into a control design measured in twips.
 * CollectInside lists the children of a holder and CollectWidget records one child, then goes back
 * to CollectInside for what it holds, so the result is in depth-first order. One ControlNames has
 * to serve the whole walk, because controls refer to their container by name. Boxes are read as
 * they stand, so ActivateLayouts has to come first where layouts are still pending.
 */
#include "morvane/qt/adopt/widget_tree.h"

#include <QFrame>
#include <QLayout>
#include <QStackedWidget>
#include <QTabWidget>
#include <algorithm>
#include <unordered_set>

#include "morvane/host/control.h"
#include "morvane/host/screen.h"
#include "morvane/qt/adopt/pinned_fonts.h"
#include "morvane/qt/adopt/tags.h"
#include "morvane/qt/qt_text.h"

namespace morvane::qt {
namespace {

double Twips(int px) {
  return host::TheScreen().ToTwips(px);
}

// A page of tabs or of a stack has the place of the page shown, where Qt puts every page it
// shows; a page not shown yet may never have been given one.
QRect BoxOf(const QWidget& w, bool page) {
  if (page && w.parentWidget()) {
    const QWidget* holder = w.parentWidget();
    // The parent of a tab widget's page is the QStackedWidget inside the tab widget, so this cast
    // serves tabs and stacks alike.
    if (auto* stack = qobject_cast<const QStackedWidget*>(holder)) {
      if (const QWidget* shown = stack->currentWidget()) return shown->geometry();
    }
  }
  return w.geometry();
}

}  // namespace

host::Text ControlNames::Take(const QWidget& w) {
  std::string name = w.objectName().toStdString();
  if (name.empty() || used_.contains(name)) {
    std::string stem = name.empty() ? std::string(w.metaObject()->className()) : name;
    std::replace(stem.begin(), stem.end(), ':', '_');
    // Two unnamed QLabels become QLabel1 and QLabel2. A later widget whose objectName is QLabel1
    // finds it taken and becomes QLabel11, its own name being the stem.
    do {
      name = stem + std::to_string(++numbers_[stem]);
    } while (used_.contains(name));
  }
  used_.insert(name);
  return host::Text(name);
}

void CollectInside(QWidget& holder, const host::Text& container, ControlNames& names,
                   std::vector<AdoptedWidget>& out) {
  for (const ChildWidget& child : AdoptedChildren(holder)) {
    CollectWidget(*child.widget, child.page, child.by_holder, container, names, out);
  }
}

void CollectWidget(QWidget& w, bool page, bool by_holder, const host::Text& container,
                   ControlNames& names, std::vector<AdoptedWidget>& out) {
  const WidgetKind kind = KindOf(w, page);
  host::ControlDesign d;
  d.kind = kind.kind;
  d.name = names.Take(w);
  d.container = container;
  d.tag = TagOf(w);
  d.multi_line = kind.multi_line;
  d.integral_height = false;  // the widget lays out its own rows
  const QRect box = BoxOf(w, page);
  // A line runs along the middle of its box: with top 10 and height 3 it lies at pixel 11. Its end
  // is left plus width, as QRect::right() would be one pixel less.
  if (kind.line == LineShape::kHorizontal) {
    d.x1 = Twips(box.left());
    d.x2 = Twips(box.left() + box.width());
    d.y1 = d.y2 = Twips(box.top() + box.height() / 2);
  } else if (kind.line == LineShape::kVertical) {
    d.y1 = Twips(box.top());
    d.y2 = Twips(box.top() + box.height());
    d.x1 = d.x2 = Twips(box.left() + box.width() / 2);
  } else {
    d.left = Twips(box.left());
    d.top = Twips(box.top());
    d.width = Twips(box.width());
    d.height = Twips(box.height());
  }
  if (kind.line != LineShape::kNone) {
    // The cast needs KindOf to give a line shape to QFrames alone. A line width of 0 becomes 1,
    // and the upper bound fits int16_t.
    d.border_width =
        static_cast<int16_t>(std::clamp(static_cast<const QFrame&>(w).lineWidth(), 1, 8192));
  }
  if (host::Control::HasFont(d.kind)) d.font = FontDesignOf(w.font());
  // isVisible() would be false for every widget of a window not shown yet, whether or not it was
  // hidden itself.
  out.push_back({&w, d, by_holder, !w.isHidden(), kind.line});
  const host::Text name = d.name;
  if (kind.line == LineShape::kNone) CollectInside(w, name, names, out);
}

std::vector<QWidget*> FontParts(QWidget& w) {
  std::unordered_set<const QWidget*> controls;
  for (const ChildWidget& child : AdoptedChildren(w)) controls.insert(child.widget);
  std::vector<QWidget*> parts;
  const QFont font = w.font();
  std::vector<QWidget*> todo{&w};
  while (!todo.empty()) {
    QWidget* at = todo.back();
    todo.pop_back();
    for (QObject* o : at->children()) {
      if (!o->isWidgetType()) continue;
      auto* part = static_cast<QWidget*>(o);
      if (part->isWindow() || controls.contains(part)) continue;
      if (part->font() == font) parts.push_back(part);
      // A part with another font is left out of the result but still searched, since something
      // inside it may have the font of the outer widget. Controls are skipped with all they hold.
      todo.push_back(part);
    }
  }
  return parts;
}

void ActivateLayouts(QWidget& w) {
  // The outer layout goes first because it sets the box that a child's own layout then shares out.
  if (QLayout* layout = w.layout()) layout->activate();
  for (QObject* o : w.children()) {
    if (o->isWidgetType() && !static_cast<QWidget*>(o)->isWindow()) {
      ActivateLayouts(*static_cast<QWidget*>(o));
    }
  }
}

}  // namespace morvane::qt
