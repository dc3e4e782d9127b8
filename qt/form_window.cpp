#include "morvane/qt/form_window.h"

#include <algorithm>

#include <QCloseEvent>
#include <QEventLoop>
#include <QPainter>

#include "morvane/host/application.h"
#include "morvane/host/controls/line.h"
#include "morvane/qt/control_adapters.h"
#include "morvane/qt/front_end.h"
#include "morvane/qt/qt_text.h"

namespace morvane::qt {
namespace {

QRect BoxOf(const host::Control& c) {
  return {c.box_px(host::Box::kLeft), c.box_px(host::Box::kTop), c.box_px(host::Box::kWidth),
          c.box_px(host::Box::kHeight)};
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
  const size_t i = ShownAt(c);
  return i == kNone ? nullptr : views_[i];
}

QWidget* FormWindow::widget(const host::Control& c) const {
  ControlView* v = view(c);
  return v ? &v->widget() : nullptr;
}

void FormWindow::CreateWidgets() {
  const auto& items = form().controls().items();
  controls_.assign(items.begin(), items.end());
  for (const host::ControlRef& c : controls_) {
    if (ControlView* v = MakeControlView(*this, *c)) {
      v->widget().setParent(this);
      AddShown(*c, v->widget());
      views_.push_back(v);
    }
  }
  // Containers may come after what they hold in the design order: place children once all
  // widgets exist.
  for (const host::ControlRef& c : controls_) {
    QWidget* w = widget(*c);
    if (!w) continue;
    if (const host::Control* box = c->container()) {
      if (QWidget* parent = widget(*box)) w->setParent(parent);
    }
    ApplyGeometry(*c);
    w->setFont(c->font() ? fonts_.Get(*c->font()) : font());
    ApplyContent(*c);
  }
  ApplyTabOrder();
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
}

void FormWindow::ApplyGeometry(host::Control& c) {
  QWidget* w = widget(c);
  if (!w) return;
  ApplyingModel applying(*this);
  w->setGeometry(BoxOf(c));
}

void FormWindow::ApplyContent(host::Control& c) {
  ControlView* v = view(c);
  if (!v) return;
  ApplyingModel applying(*this);
  v->ShowContent();
  QWidget& w = v->widget();
  w.setVisible(c.visible());
  w.setEnabled(c.enabled());
  w.update();
}

void FormWindow::ApplyControl(host::Control& c, host::Member m) {
  if (c.kind() == host::ControlKind::kLine) {
    // A line is part of its container's drawing.
    const size_t on = c.container() ? ShownAt(*c.container()) : kNone;
    Keep(on != kNone ? on : kTheForm, kRepaint);
    return;
  }
  const size_t i = ShownAt(c);
  if (i == kNone) return;
  switch (m) {
    case host::Member::kLeft:
    case host::Member::kTop:
    case host::Member::kWidth:
    case host::Member::kHeight:
      Keep(i, kPlace);
      break;
    case host::Member::kFont:
      Keep(i, kFont);
      break;
    default:
      ApplyContent(c);
      break;
  }
}

void FormWindow::Put(size_t i, uint8_t what) {
  // Place before font, as a widget laid out for its new size then gets its new font once.
  host::Control& c = *shown(i).control;
  QWidget& w = *shown(i).widget;
  if (what & kPlace) w.setGeometry(BoxOf(c));
  if ((what & kFont) && c.font()) {
    w.setFont(fonts_.Get(*c.font()));
    views_[i]->FontChanged();
  }
  if (what & kRepaint) w.update();
}

void FormWindow::ApplyForm(host::Member m) {
  switch (m) {
    case host::Member::kVisible: {
      ApplyingModel applying(*this);
      if (form().visible()) {
        // Modality can only be set on a hidden window; the model says before the window shows.
        setWindowModality(form().modal() ? Qt::ApplicationModal : Qt::NonModal);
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
      setFont(ToQFont(form().font()));
      break;
    default:
      update();
      break;
  }
}

void FormWindow::ApplySizeLimits() {
  const host::Form& f = form();
  QSize min, max(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  constexpr Qt::WindowStates kStates =
      Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
  if (blocked_ && f.window_state() == host::kNormal && !(windowState() & kStates)) {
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
  setMinimumSize(min);
  setMaximumSize(max);
}

bool FormWindow::event(QEvent* e) {
  if (ViewEvent(e)) return true;
  if (e->type() == QEvent::WindowBlocked || e->type() == QEvent::WindowUnblocked) {
    blocked_ = e->type() == QEvent::WindowBlocked;
    ApplySizeLimits();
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
  for (const host::ControlRef& c : controls_) {
    if (c->kind() != host::ControlKind::kLine || c->container() != container || !c->visible()) {
      continue;
    }
    const auto& line = static_cast<const host::Line&>(*c);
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
  EndModalLoop();
  {
    ApplyingModel applying(*this);
    hide();
  }
  // Not deleted at once: the unload may come from inside one of this window's own events.
  deleteLater();
}

}  // namespace morvane::qt
