#include "morvane/qt/form_window.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPainter>
#include <QWindow>

#include "morvane/host/application.h"
#include "morvane/host/controls/line.h"
#include "morvane/host/controls/tab_dialog.h"
#include "morvane/qt/front_end.h"
#include "morvane/qt/kind_views.h"
#include "morvane/qt/qt_text.h"
#include "morvane/qt/sibling_group.h"
#include "morvane/qt/widget_placement.h"

namespace morvane::qt {
namespace {

// The form itself, as what holds a widget.
constexpr size_t kOnForm = WidgetPlacement::kTheForm;

// The tabbed dialog that a control is, by its class as well as its kind: a program's own control
// of that kind is none.
const host::TabDialog* AsTabDialog(const host::Control* c) {
  return c && c->kind() == host::ControlKind::kTabDialog ? c->As<host::TabDialog>() : nullptr;
}

}  // namespace

FormWindow::FormWindow(host::Form& form) : FormView(form, *this, *this, /*gated=*/true) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  FrontEnd::Get().Register(form, *this);
  ApplyingModel applying(*this);
  ApplySizeLimits();
  setWindowTitle(ToQString(form.caption()));
  setFont(fonts_.Get(form.font()));
  CreateWidgets();
  resize(form.client_width_px(), form.client_height_px());
}

FormWindow::~FormWindow() {
  EndModalLoop();
  FrontEnd::Get().Unregister(form(), *this);
}

ControlView* FormWindow::view(const host::Control& c) const {
  const Placed* p = RecordOf<Placed>(c);
  return p ? p->view : nullptr;
}

QWidget* FormWindow::widget(const host::Control& c) const {
  ControlView* v = view(c);
  return v ? &v->widget() : nullptr;
}

QRect FormWindow::PlaceOf(const Placed& p) {
  return ControlBox(*p.control).translated(p.offset);
}

void FormWindow::CreateWidgets() {
  const auto& items = form().controls().items();
  controls_.assign(items.begin(), items.end());
  for (const host::ControlRef& c : controls_) {
    if (ControlView* v = MakeControlView(*this, *c)) {
      Placed& p = placed_.emplace_back();
      p.view = v;
      AddWidget(p, *c, v->widget());
    }
  }
  // Each container paints its own lines, and a form may have many containers: each finds its
  // lines without a look at every control.
  for (const host::ControlRef& c : controls_) {
    if (c->kind() != host::ControlKind::kLine) continue;
    if (const auto* line = c->As<host::Line>()) {
      lines_in_[c->container()].push_back(line);
    }
  }
  const size_t n = placed_.size();
  std::vector<size_t> container(n, kOnForm);
  std::vector<bool> windowless(n);
  for (size_t i = 0; i < n; ++i) {
    const host::Control& c = *placed_[i].control;
    if (const host::Control* box = c.container()) {
      if (const Placed* at = RecordOf<Placed>(*box)) container[i] = at->place;
    }
    windowless[i] = c.kind() == host::ControlKind::kLabel || c.kind() == host::ControlKind::kImage;
    if (const host::TabDialog* tabs = AsTabDialog(&c)) tab_shown_[&c] = tabs->current_tab();
  }
  const WidgetPlacement placed = PlaceWidgets(container, windowless);
  for (size_t i = 0; i < n; ++i) {
    const size_t h = placed.holder[i];
    placed_[i].holder = h == kOnForm ? nullptr : &placed_[h];
    if (placed.parent[i] != h) {
      placed_[i].flattened = true;
      placed_[h].holds_flattened = true;
    }
  }

  // How many widgets go into each, to know which must be grouped.
  auto slot = [&](size_t p) { return p == kOnForm ? n : p; };
  std::vector<int> held(n + 1, 0);
  for (size_t p : placed.parent) ++held[slot(p)];
  std::vector<SiblingGroup*> last_group(n + 1, nullptr);
  std::vector<int> in_last_group(n + 1, 0);

  // Each widget goes into its parent before anything goes into it, and gets its font, place and
  // content at once: then no widget is told of a font or a new parent while it holds others,
  // which Qt would pass on to each of them in turn.
  for (size_t i : placed.order) {
    Placed& s = placed_[i];
    const size_t p = placed.parent[i];
    QWidget* parent = p == kOnForm ? this : &placed_[p].view->widget();
    if (const size_t k = slot(p); held[k] > SiblingGroup::kMembers) {
      if (!last_group[k] || in_last_group[k] == SiblingGroup::kMembers) {
        last_group[k] = new SiblingGroup(parent);
        in_last_group[k] = 0;
        groups_.push_back(last_group[k]);
      }
      ++in_last_group[k];
      parent = s.group = last_group[k];
    }
    if (s.flattened) {
      s.offset = s.holder->offset + ControlBox(*s.holder->control).topLeft();
      flattened_.push_back(&s);
    }
    const host::Control& c = *s.control;
    QWidget& w = s.view->widget();
    w.setParent(parent);
    w.setFont(c.font() ? fonts_.Get(*c.font()) : font());
    w.setGeometry(PlaceOf(s));
    s.view->ShowContent();
    SetShown(s);  // its container's state is known: it went in before
  }
  for (SiblingGroup* g : groups_) g->UpdateMask();
  ApplyTabOrder();
  // Every new widget has asked to be polished later, and some kinds then tell their container
  // that their size hint may have changed. Told once the window is shown, Qt looks through all
  // the events waiting for each of them, which with tens of thousands of widgets takes many
  // seconds; now, while the window is hidden, nobody is told.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
}

void FormWindow::TakeUserChange(host::Control& c, const std::function<bool()>& change) {
  if (applying()) return;
  bool taken = false;
  UserAction([&] { taken = change(); });
  if (!taken && !unloaded()) ApplyContent(c);
}

void FormWindow::ApplyTabOrder() {
  std::vector<const host::Control*> order;
  for (const host::ControlRef& c : controls_) {
    QWidget* w = widget(*c);
    if (c->tab_index() < 0 || !w || w->focusPolicy() == Qt::NoFocus) continue;
    order.push_back(c.get());
  }
  std::stable_sort(order.begin(), order.end(), [](const host::Control* a, const host::Control* b) {
    return a->tab_index() < b->tab_index();
  });
  for (size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(widget(*order[i - 1]), widget(*order[i]));
  }
  // Shown, the window gives the focus to the first control in tab order that can take it. Left
  // to itself, Qt would give it to the one that comes first in its focus chain, which is where
  // the first control created stood: on Form2 the button, not the file list.
  if (focusWidget()) return;
  for (const host::Control* c : order) {
    QWidget* w = widget(*c);
    if (w->isEnabled() && w->isVisibleTo(this)) {
      w->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

void FormWindow::ApplyContent(host::Control& c) {
  Placed* p = RecordOf<Placed>(c);
  if (!p) return;
  ApplyingModel applying(*this);
  ControlView& v = *p->view;
  v.ShowContent();
  ApplyShown(*p);
  if (const host::TabDialog* tabs = AsTabDialog(&c)) {
    // Another tab is shown now: the controls of the tab hidden are hidden too.
    const int16_t tab = tabs->current_tab();
    if (int16_t& was = tab_shown_[&c]; was != tab) {
      was = tab;
      for (Placed& k : placed_) {
        if (k.control->container() == &c) ApplyShown(k);
      }
    }
  }
  v.widget().update();
}

bool FormWindow::OwnShown(const host::Control& c) {
  // A control on a tab that is not shown stands far to the left, out of sight; it is hidden as
  // well, so that neither the focus nor a click can reach it.
  if (const host::TabDialog* tabs = AsTabDialog(c.container());
      c.visible() && tabs && c.tab() >= 0) {
    return c.tab() == tabs->current_tab();
  }
  return c.visible();
}

bool FormWindow::SetShown(Placed& s) {
  const host::Control& c = *s.control;
  bool shown = OwnShown(c);
  bool enabled = c.enabled();
  if (s.flattened) {
    // Its container does not hold its widget, and so hides and disables it here.
    const Placed& h = *s.holder;
    shown = shown && h.shown;
    enabled = enabled && h.enabled;
  }
  QWidget& w = s.view->widget();
  w.setVisible(shown);
  w.setEnabled(enabled);
  const bool changed = shown != s.shown || enabled != s.enabled;
  if (shown != s.shown) GroupChanged(s);
  s.shown = shown;
  s.enabled = enabled;
  return changed;
}

void FormWindow::ApplyShown(Placed& p) {
  if (!SetShown(p) || !p.holds_flattened) return;
  // In the order they were placed, each after its container.
  for (Placed* k : flattened_) SetShown(*k);
}

bool FormWindow::MarkGroup(const Placed& p) {
  if (!p.group || !p.group->MarkChanged()) return false;
  changed_groups_.push_back(p.group);
  return true;
}

void FormWindow::GroupChanged(const Placed& p) {
  if (MarkGroup(p)) DeferOwn();
}

void FormWindow::ApplyControl(host::Control& c, host::Member m) {
  if (c.kind() == host::ControlKind::kLine) {
    // A line is part of its container's drawing.
    if (Placed* on = c.container() ? RecordOf<Placed>(*c.container()) : nullptr) {
      Defer(*on, kRepaint);
    } else {
      DeferFormRepaint();
    }
    return;
  }
  Placed* p = RecordOf<Placed>(c);
  if (!p) return;
  if (const uint8_t what = ChangeOf(m)) {
    Defer(*p, what);
  } else {
    ApplyContent(c);
  }
}

void FormWindow::ApplyDeferred(ControlWidget& r, uint8_t what) {
  // Place before font, as a widget laid out for its new size then gets its new font once.
  const auto& s = static_cast<const Placed&>(r);
  host::Control& c = *s.control;
  QWidget& w = *s.widget;
  if (what & kPlace) {
    if (s.holds_flattened || s.flattened) {
      // What stands outside its container moves once every container has its new place.
      flattened_moved_ = true;
      DeferOwn();
    }
    // A box that rounds to the same pixels leaves the widget, and its group's mask, alone.
    if (const QRect box = ControlBox(c); !s.flattened && w.geometry() != box) {
      w.setGeometry(box);
      GroupChanged(s);
    }
  }
  if ((what & kFont) && c.font()) {
    w.setFont(fonts_.Get(*c.font()));
    s.view->FontChanged();
  }
  if (what & kRepaint) w.update();
}

void FormWindow::ApplyOwn() {
  if (std::exchange(flattened_moved_, false)) {
    // Each after its container, whose place it is moved by.
    for (Placed* p : flattened_) {
      Placed& s = *p;
      s.offset = s.holder->offset + ControlBox(*s.holder->control).topLeft();
      if (QWidget& w = s.view->widget(); w.geometry() != PlaceOf(s)) {
        w.setGeometry(PlaceOf(s));
        MarkGroup(s);
      }
    }
  }
  for (SiblingGroup* g : changed_groups_) g->UpdateMask();
  changed_groups_.clear();
}

void FormWindow::ApplyForm(host::Member m) {
  switch (m) {
    case host::Member::kVisible: {
      ApplyingModel applying(*this);
      if (form().visible()) {
        // Modality can only be set on a hidden window; the model says before the window shows.
        ApplyModality();
        ApplyWindowSize();
        show();
        ApplyWindowState();
      } else {
        hide();
        EndModalLoop();
      }
      break;
    }
    case host::Member::kWidth:
    case host::Member::kHeight:
    case host::Member::kWindowState:
      FormView::ApplyForm(m);
      break;
    case host::Member::kCaption:
      setWindowTitle(ToQString(form().caption()));
      break;
    case host::Member::kFont:
      setFont(fonts_.Get(form().font()));
      break;
    default:
      update();
      break;
  }
}

void FormWindow::ApplyModality() {
  const bool modal = form().modal();
  // A modal form's window belongs to the window it was opened from, as the window system sees
  // it (the form itself has no owner): the window manager keeps it above that one, and
  // minimises and restores the two together, so that neither is left alone on the screen
  // while the other cannot be used. X only takes that from a window of the dialog kind, which
  // keeps its frame, its title bar's buttons and its border for resizing.
  constexpr Qt::WindowFlags kDialog = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                      Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
  const Qt::WindowFlags flags = modal ? kDialog : Qt::WindowFlags(Qt::Window);
  if (windowFlags() != flags) setWindowFlags(flags);
  setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
  QWindow* owner = modal ? OpenedFrom() : nullptr;
  if (!windowHandle() && !owner) return;
  create();
  windowHandle()->setTransientParent(owner);
}

QWindow* FormWindow::OpenedFrom() const {
  // The window the user was in; else, when the program shows the form by itself, the last
  // window of a form shown before it.
  QWidget* from = QApplication::activeWindow();
  if (!from || from == this || !from->isVisible()) {
    from = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w != this && w->isVisible() && dynamic_cast<FormWindow*>(w)) from = w;
    }
  }
  return from ? from->windowHandle() : nullptr;
}

void FormWindow::ApplySizeLimits() {
  const host::Form& f = form();
  QSize min, max(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  constexpr Qt::WindowStates kStates =
      Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
  if (blocked() && f.window_state() == host::kNormal && !(windowState() & kStates)) {
    // A window under a modal one takes no input, and the user cannot resize it either: the
    // window manager is told so, rather than being given its size back after a drag (which a
    // window manager in the middle of the drag may not take).
    min = max = QSize(f.client_width_px(), f.client_height_px()).expandedTo(QSize(1, 1));
  } else {
    // The smallest client area the window system lets a sizable window with the form's frame
    // have.
    const host::WindowFrame& frame = f.frame();
    min =
        QSize(std::max(1, host::App().window_system().MinimumSize(frame).width - frame.width()), 1);
  }
  if (minimumSize() == min && maximumSize() == max) return;
  ApplyingModel applying(*this);
  const bool was_fixed = minimumSize() == maximumSize();
  setMinimumSize(min);
  setMaximumSize(max);
  if (was_fixed && min != max && isWindow() && isVisible() && !(windowState() & kStates)) {
    // A window manager may build the frame of a window that cannot be resized without its border
    // for resizing (Openbox does, when it brings such a window back from minimised with the modal
    // one), and does not build it again when the limits are lifted, only when the window is next
    // moved or resized. A move by a pixel and back has it build the frame of a sizable window.
    const QPoint at = pos();
    move(at + QPoint(1, 0));
    move(at);
  }
}

bool FormWindow::event(QEvent* e) {
  if (ViewEvent(e)) return true;
  if (e->type() == QEvent::WindowBlocked || e->type() == QEvent::WindowUnblocked) {
    SetBlocked(e->type() == QEvent::WindowBlocked);
  }
  return QWidget::event(e);
}

void FormWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  WindowResized();
}

void FormWindow::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() != QEvent::WindowStateChange) return;
  WindowStateChanged(static_cast<QWindowStateChangeEvent*>(e)->oldState());
}

void FormWindow::closeEvent(QCloseEvent* e) {
  // The window goes when the model unloads the form, not before: the model may refuse.
  e->ignore();
  if (!unloaded()) UserAction([&] { form().UserClose(); });
}

void FormWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintLines(p, nullptr);
}

void FormWindow::PaintLines(QPainter& p, const host::Control* container) const {
  const auto it = lines_in_.find(container);
  if (it == lines_in_.end()) return;
  for (const host::Line* l : it->second) {
    if (!l->visible()) continue;
    const host::Line& line = *l;
    QPen pen(palette().color(QPalette::WindowText));
    pen.setWidth(line.border_width());
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(line.point_px(0), line.point_px(1), line.point_px(2), line.point_px(3));
  }
}

void FormWindow::EndModalLoop() {
  if (modal_loop_) modal_loop_->quit();
  modal_loop_ = nullptr;
}

void FormWindow::Unloaded() {
  FormView::Unloaded();
  changed_groups_.clear();
  flattened_moved_ = false;
  EndModalLoop();
  {
    ApplyingModel applying(*this);
    hide();
  }
  // Not deleted at once: the unload may come from inside one of this window's own events.
  deleteLater();
}

}  // namespace morvane::qt
