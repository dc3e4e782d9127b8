#include "morvane/qt/adopt/widget_kinds.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFocusFrame>
#include <QGroupBox>
#include <QKeySequenceEdit>
#include <QLCDNumber>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QProgressBar>
#include <QRubberBand>
#include <QScrollArea>
#include <QSizeGrip>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolBox>
#include <algorithm>
#include <optional>
#include <vector>

namespace morvane::qt {
namespace {

// Whether `w` holds pages that Qt places and shows one at a time, or panes it places itself.
bool HoldsPages(const QWidget& w) {
  return qobject_cast<const QTabWidget*>(&w) || qobject_cast<const QStackedWidget*>(&w) ||
         qobject_cast<const QToolBox*>(&w) || qobject_cast<const QSplitter*>(&w) ||
         qobject_cast<const QScrollArea*>(&w) || qobject_cast<const QDockWidget*>(&w);
}

// Qt's own widgets whose insides are their own.
bool IsWhole(const QWidget& w) {
  return qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QLabel*>(&w) ||
         qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
         qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractScrollArea*>(&w) ||
         qobject_cast<const QAbstractSlider*>(&w) || qobject_cast<const QProgressBar*>(&w) ||
         qobject_cast<const QLCDNumber*>(&w) || qobject_cast<const QCalendarWidget*>(&w) ||
         qobject_cast<const QDialogButtonBox*>(&w) || qobject_cast<const QTabBar*>(&w) ||
         qobject_cast<const QMenuBar*>(&w) || qobject_cast<const QToolBar*>(&w) ||
         qobject_cast<const QStatusBar*>(&w) || qobject_cast<const QKeySequenceEdit*>(&w) ||
         qobject_cast<const QSizeGrip*>(&w) || qobject_cast<const QRubberBand*>(&w) ||
         qobject_cast<const QFocusFrame*>(&w) || qobject_cast<const QSplitterHandle*>(&w);
}

// Whether the widgets inside `w` are the program's, placed by the program or by a layout:
// a plain widget, a frame, a group box, or a program's own class derived from one of them. Any
// other class of Qt's makes its insides itself.
bool IsContainer(const QWidget& w) {
  if (IsWhole(w) || HoldsPages(w)) return false;
  const QMetaObject& mo = QtClassOf(w);
  return &mo == &QWidget::staticMetaObject || &mo == &QFrame::staticMetaObject ||
         &mo == &QGroupBox::staticMetaObject;
}

// Parts that Qt makes inside a widget of the program's: they carry its own names.
bool IsQtsOwnPart(const QWidget& w) {
  return w.objectName().startsWith(QLatin1String("qt_")) || qobject_cast<const QSizeGrip*>(&w) ||
         qobject_cast<const QRubberBand*>(&w) || qobject_cast<const QFocusFrame*>(&w);
}

bool LayoutHolds(const QLayout& layout, const QWidget& w) {
  for (int i = 0; i < layout.count(); ++i) {
    QLayoutItem* item = layout.itemAt(i);
    if (!item) continue;
    if (item->widget() == &w) return true;
    if (const QLayout* inner = item->layout(); inner && LayoutHolds(*inner, w)) return true;
  }
  return false;
}

}  // namespace

WidgetKind KindOf(const QWidget& w, bool page) {
  // The kinds' rules in the order of their ranks (kind_views.h), the first that takes the widget.
  static const std::vector<const KindView*> rules = [] {
    std::vector<const KindView*> r;
    for (const KindView& k : KindViews()) {
      if (k.adopts) r.push_back(&k);
    }
    std::stable_sort(r.begin(), r.end(),
                     [](const KindView* a, const KindView* b) { return a->rank < b->rank; });
    return r;
  }();
  for (const KindView* k : rules) {
    if (std::optional<WidgetKind> kind = k->adopts(w, page)) return *kind;
  }
  return {};
}

std::vector<ChildWidget> AdoptedChildren(QWidget& holder) {
  std::vector<ChildWidget> out;
  auto page = [&out](QWidget* w) {
    if (w) out.push_back({w, true, true});
  };
  if (auto* tabs = qobject_cast<QTabWidget*>(&holder)) {
    for (int i = 0; i < tabs->count(); ++i) page(tabs->widget(i));
  } else if (auto* stack = qobject_cast<QStackedWidget*>(&holder)) {
    for (int i = 0; i < stack->count(); ++i) page(stack->widget(i));
  } else if (auto* box = qobject_cast<QToolBox*>(&holder)) {
    for (int i = 0; i < box->count(); ++i) page(box->widget(i));
  } else if (auto* scroll = qobject_cast<QScrollArea*>(&holder)) {
    page(scroll->widget());
  } else if (auto* dock = qobject_cast<QDockWidget*>(&holder)) {
    page(dock->widget());
  } else if (auto* split = qobject_cast<QSplitter*>(&holder)) {
    // Panes are what they are; the splitter places them.
    for (int i = 0; i < split->count(); ++i) {
      if (QWidget* w = split->widget(i)) out.push_back({w, false, true});
    }
  } else if (holder.isWindow() || IsContainer(holder)) {
    for (QObject* o : holder.children()) {
      if (!o->isWidgetType()) continue;
      auto* w = static_cast<QWidget*>(o);
      if (w->isWindow() || IsQtsOwnPart(*w)) continue;
      out.push_back({w, false, PlacedByLayout(*w)});
    }
  }
  return out;
}

bool PlacedByLayout(const QWidget& w) {
  const QWidget* parent = w.parentWidget();
  const QLayout* layout = parent ? parent->layout() : nullptr;
  return layout && LayoutHolds(*layout, w);
}

}  // namespace morvane::qt
