// Adopting a program's own window: a model form made from its widgets, its Resize event calling
// the scaler, and the widgets the view of that form (qt/adopt/adopted_view.h).
#include "morvane/qt/adopt.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>
#include <vector>

#include "morvane/host/application.h"
#include "morvane/host/member_access.h"
#include "morvane/host/screen.h"
#include "morvane/qt/adopt/adopted_view.h"
#include "morvane/qt/adopt/tags.h"
#include "morvane/qt/adopt/widget_tree.h"
#include "morvane/qt/adopt/window_names.h"
#include "morvane/qt/front_end.h"
#include "morvane/qt/qt_text.h"
#include "morvane/scaler/modMorvane.h"

namespace morvane::qt {
namespace {

// The windows adopted now: a window is the view of one form at a time.
std::unordered_set<const QWidget*>& AdoptedWindows() {
  static std::unordered_set<const QWidget*> windows;
  return windows;
}

double Twips(int px) {
  return host::TheScreen().ToTwips(px);
}

// The widget whose objectName, class and properties stand for a window: the window itself, or
// for a subwindow that the program did not name, the widget it shows.
QWidget& Identity(QWidget& window) {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(&window)) {
    if (sub->objectName().isEmpty() && sub->widget()) return *sub->widget();
  }
  return window;
}

// The outer size in pixels that the scaler recorded for `form`, if it did.
std::optional<QSize> RecordedSize(const host::Form& form) {
  const std::optional<modMorvane::RecordedSize> r = modMorvane::RecordedSizeOf(form);
  if (!r) return std::nullopt;
  const host::Screen& screen = host::TheScreen();
  return QSize(static_cast<int>(screen.ToPixels(r->width)),
               static_cast<int>(screen.ToPixels(r->height)));
}

QMdiArea* MdiAreaOf(QWidget& window) {
  auto* main = qobject_cast<QMainWindow*>(&window);
  return main ? qobject_cast<QMdiArea*>(main->centralWidget()) : nullptr;
}

}  // namespace

// One adopted window and its form: a top-level window, or a subwindow of an adopted MDI parent.
struct AdoptedForm::State : public QObject {
  State(QWidget& window, const AdoptOptions& options, bool subwindow);
  ~State() override;

  void Build(QWidget& window, bool subwindow);
  // The window has been shown: whether the form could be recorded, and the larger size to open.
  void Shown(bool first);
  void CheckRecorded();
  bool AdoptChild(QWidget& child);
  void AdoptSubwindow(QMdiSubWindow& sub);
  void WindowGone();
  bool eventFilter(QObject* o, QEvent* e) override;

  QPointer<QWidget> window_;
  // The window, as AdoptedWindows holds it, until the window is gone: a new window may then be
  // made at the same address and adopted by another handle.
  const QWidget* key_;
  host::FormRef form_;
  std::unique_ptr<AdoptedView> view_;
  ControlNames names_;
  double zoom_ = 1.0;
  // What a subwindow of an MDI parent takes from its parent's options.
  std::optional<host::FontRule> font_rule_;
  double min_font_points_ = 0;
  AdoptStatus status_ = AdoptStatus::kWaiting;
  QPointer<QMdiArea> area_;  // an MDI parent's
  std::vector<std::unique_ptr<State>> children_;
};

AdoptedForm::State::State(QWidget& window, const AdoptOptions& options, bool subwindow)
    : window_(&window),
      key_(&window),
      zoom_(options.zoom),
      font_rule_(options.font_rule),
      min_font_points_(options.min_font_points) {
  AdoptedWindows().insert(&window);
  Build(window, subwindow);
}

AdoptedForm::State::~State() {
  children_.clear();
  if (view_) view_->Unloaded();
  if (form_) {
    form_->set_on_resize(nullptr);
    // The form goes from the model: its window is the program's again.
    form_->Unload().IgnoreError();
    FrontEnd::Get().set_own_view(*form_, false);
  }
  view_.reset();
  if (key_) AdoptedWindows().erase(key_);
}

void AdoptedForm::State::Build(QWidget& window, bool subwindow) {
  // The model measures with the real screen from here on.
  FrontEnd& front_end = FrontEnd::Get();
  front_end.Install();
  // Widgets as they will be shown: polished (a style sheet may give a font) and laid out.
  window.ensurePolished();
  QWidget* client = subwindow ? static_cast<QMdiSubWindow&>(window).widget() : &window;
  if (client) ActivateLayouts(*client);
  area_ = subwindow ? nullptr : MdiAreaOf(window);

  QWidget& identity = Identity(window);
  host::FormDesign d;
  d.name = host::Text(
      WindowFormName(identity.objectName().toStdString(), identity.metaObject()->className()));
  d.caption = FromQString(window.windowTitle());
  d.tag = TagOf(identity);
  d.kind = area_ ? host::FormKind::kMDIParent
                 : (subwindow ? host::FormKind::kMDIChild : host::FormKind::kPlain);
  const QSize size = subwindow ? window.size().shrunkBy(window.contentsMargins()) : window.size();
  d.client_width = Twips(size.width());
  d.client_height = Twips(size.height());
  d.font = FontDesignOf(window.font());

  std::vector<AdoptedWidget> widgets;
  if (auto* main = qobject_cast<QMainWindow*>(&window)) {
    // Its bars and docks stay with the main window's own layout; their fonts follow. Its central
    // widget is the form's client area: what it holds is placed on the form.
    for (QObject* o : main->children()) {
      if (!o->isWidgetType()) continue;
      auto* w = static_cast<QWidget*>(o);
      if (w == main->centralWidget() || w->isWindow() || w->objectName().startsWith("qt_")) {
        continue;
      }
      CollectWidget(*w, false, /*by_holder=*/true, host::Text(), names_, widgets);
    }
    if (main->centralWidget() && !area_) {
      CollectInside(*main->centralWidget(), host::Text(), names_, widgets);
    }
  } else if (client) {
    CollectInside(*client, host::Text(), names_, widgets);
  }
  for (const AdoptedWidget& a : widgets) d.controls.push_back(a.design);

  form_ = host::MakeRef<host::Form>(std::move(d));
  // A program's window fits its texts unless it says otherwise: its layout was made for one
  // size, and text that outgrows a box there is clipped.
  form_->scaling().font_rule =
      font_rule_ ? *font_rule_ : FontRuleOf(identity, host::FontRule::kFit);
  form_->scaling().min_font_points = min_font_points_;
  front_end.set_own_view(*form_, true);
  form_->set_on_resize([this](host::Form& f) {
    modMorvane::ResizeForm(f, view_ ? view_->resize_all() : -1);
    CheckRecorded();
  });
  if (host::Status s = form_->Load(); !s) {
    qWarning("morvane: the window \"%s\" could not be adopted: error %d",
             form_->name().str().c_str(), static_cast<int>(s.error()));
    return;
  }
  view_ = std::make_unique<AdoptedView>(*form_, window, identity, subwindow);
  view_->ShowForm(window);
  QWidget* holder = qobject_cast<QMainWindow*>(&window)
                        ? static_cast<QMainWindow&>(window).centralWidget()
                        : client;
  if (holder && holder != &window) view_->ShowForm(*holder);
  const auto& controls = form_->controls().items();
  for (size_t i = 0; i < widgets.size() && i < controls.size(); ++i) {
    host::Control& c = *controls[i];
    if (!widgets[i].visible) {
      host::SetMember(&c, host::Member::kVisible, host::Value(false)).IgnoreError();
    }
    view_->Show(c, widgets[i]);
  }
  view_->set_on_shown([this](bool first) { Shown(first); });
  view_->set_on_window_gone([this] { WindowGone(); });

  if (area_) {
    for (QMdiSubWindow* sub : area_->subWindowList()) AdoptSubwindow(*sub);
    // A subwindow added later joins when it is first polished, before it shows.
    area_->viewport()->installEventFilter(this);
  }
  // Adopted while shown: the window is recorded as it is now.
  if (window.isVisible()) {
    view_->set_shown_before();
    view_->UserAction([&] { form_->Show(0).IgnoreError(); });
    if (form_->visible()) Shown(true);
  }
}

void AdoptedForm::State::CheckRecorded() {
  if (status_ == AdoptStatus::kFollowing || !view_ || !form_->visible()) return;
  if (const std::optional<QSize> recorded = RecordedSize(*form_)) {
    status_ = AdoptStatus::kFollowing;
    view_->set_recorded_size(recorded->width(), recorded->height());
    return;
  }
  // Visible and resized, yet not recorded: every slot holds another name.
  if (status_ == AdoptStatus::kWaiting) {
    status_ = AdoptStatus::kRegistryFull;
    qWarning(
        "morvane: the window \"%s\" cannot be recorded: all %d forms the scaler records are "
        "others (modMorvane::SetFormSlots gives it more); it keeps its layout as it is",
        form_->name().str().c_str(), static_cast<int>(modMorvane::FormSlotCount()));
  }
}

void AdoptedForm::State::Shown(bool first) {
  CheckRecorded();
  if (!first || status_ != AdoptStatus::kFollowing || zoom_ == 1.0) return;
  // Opened larger through the same pass, from the size just recorded: the outer size, which the
  // ratios divide, times the zoom.
  host::Form& f = *form_;
  const float width = static_cast<float>(*host::GetNumber(&f, host::Member::kWidth) * zoom_);
  const float height = static_cast<float>(*host::GetNumber(&f, host::Member::kHeight) * zoom_);
  view_->UserAction([&] {
    host::SetMember(&f, host::Member::kWidth, host::Value(width)).IgnoreError();
    host::SetMember(&f, host::Member::kHeight, host::Value(height)).IgnoreError();
  });
}

bool AdoptedForm::State::AdoptChild(QWidget& child) {
  if (!window_ || !view_ || !form_->loaded() || view_->ControlOf(child)) return false;
  if (area_) {
    auto* sub = qobject_cast<QMdiSubWindow*>(&child);
    if (!sub || sub->mdiArea() != area_) return false;
    for (const auto& c : children_) {
      if (c->window_ == sub) return false;
    }
    AdoptSubwindow(*sub);
    return true;
  }
  // Its holder is the form's client area or a control's widget: the nearest of them above it,
  // which must hold it as it holds what it had at adoption (a page of tabs, say, stands in the
  // tab widget's own stack, not in the tab widget).
  QWidget* parent = child.parentWidget();
  if (!parent || child.isWindow()) return false;
  auto* main = qobject_cast<QMainWindow*>(window_.data());
  QWidget* client = main ? main->centralWidget() : window_.data();
  QWidget* holder = parent;
  const host::Control* control = nullptr;
  while (holder && holder != client && !(control = view_->ControlOf(*holder))) {
    holder = holder == window_ ? nullptr : holder->parentWidget();
  }
  if (!holder) return false;
  const std::vector<ChildWidget> held = AdoptedChildren(*holder);
  const auto it = std::find_if(held.begin(), held.end(),
                               [&](const ChildWidget& c) { return c.widget == &child; });
  if (it == held.end()) return false;
  const host::Text container = control ? control->name() : host::Text();
  ActivateLayouts(*parent);
  std::vector<AdoptedWidget> widgets;
  CollectWidget(child, it->page, it->by_holder, container, names_, widgets);
  for (const AdoptedWidget& a : widgets) {
    host::Result<host::ControlRef> c = form_->AddControl(a.design);
    if (!c) continue;
    if (!a.visible) {
      host::SetMember(c->get(), host::Member::kVisible, host::Value(false)).IgnoreError();
    }
    view_->Show(**c, a);
  }
  return true;
}

void AdoptedForm::State::AdoptSubwindow(QMdiSubWindow& sub) {
  if (AdoptedWindows().contains(&sub)) return;
  AdoptOptions options;
  options.font_rule = font_rule_;
  options.min_font_points = min_font_points_;
  auto child = std::make_unique<State>(sub, options, /*subwindow=*/true);
  State* raw = child.get();
  children_.push_back(std::move(child));
  // A subwindow closed goes with its form.
  connect(&sub, &QObject::destroyed, this, [this, raw] {
    std::erase_if(children_, [raw](const std::unique_ptr<State>& c) { return c.get() == raw; });
  });
}

bool AdoptedForm::State::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::ChildPolished && area_ && o == area_->viewport()) {
    auto* sub = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(e)->child());
    if (sub && sub->widget()) AdoptSubwindow(*sub);
  }
  return false;
}

void AdoptedForm::State::WindowGone() {
  // The program deleted the window: the form goes from the model; the handle stays safe.
  AdoptedWindows().erase(std::exchange(key_, nullptr));
  if (form_ && form_->loaded()) {
    form_->set_on_resize(nullptr);
    form_->Unload().IgnoreError();
  }
}

AdoptedForm::AdoptedForm(std::unique_ptr<State> state) : state_(std::move(state)) {}

AdoptedForm::~AdoptedForm() = default;

host::Form& AdoptedForm::form() const {
  return *state_->form_;
}

QWidget* AdoptedForm::window() const {
  return state_->window_.data();
}

AdoptStatus AdoptedForm::status() const {
  return state_->status_;
}

std::optional<QSize> AdoptedForm::recorded_size() const {
  if (state_->status_ != AdoptStatus::kFollowing) return std::nullopt;
  return RecordedSize(*state_->form_);
}

bool AdoptedForm::AdoptWidget(QWidget& child) {
  return state_->AdoptChild(child);
}

void AdoptedForm::RestoreOriginalSize() {
  State& s = *state_;
  if (!s.window_ || !s.view_ || !s.form_->loaded() || s.status_ != AdoptStatus::kFollowing) {
    return;
  }
  host::Form& f = *s.form_;
  // Run as the runtime runs an event handler: an error the scaler raises is reported, and the
  // program goes on.
  s.view_->UserAction(
      [&] { host::TheRuntime().RaiseEvent([&] { modMorvane::RestoreOriginalSize(f); }); });
}

std::unique_ptr<AdoptedForm> Adopt(QWidget& window, const AdoptOptions& options) {
  if (!window.isWindow()) {
    qWarning("morvane: \"%s\" is not a window: only a top-level widget can be adopted",
             qPrintable(window.objectName()));
    return nullptr;
  }
  if (AdoptedWindows().contains(&window)) {
    qWarning("morvane: the window \"%s\" is adopted already", qPrintable(window.objectName()));
    return nullptr;
  }
  AdoptOptions checked = options;
  if (!std::isfinite(checked.zoom) || checked.zoom <= 0) {
    qWarning("morvane: a zoom of %g is no size to open a window at: it opens at its design size",
             checked.zoom);
    checked.zoom = 1.0;
  }
  if (!std::isfinite(checked.min_font_points) || checked.min_font_points < 0) {
    qWarning("morvane: %g points is no smallest font size: the window's fonts have no floor",
             checked.min_font_points);
    checked.min_font_points = 0;
  }
  auto state = std::make_unique<AdoptedForm::State>(window, checked, /*subwindow=*/false);
  if (!state->view_) return nullptr;
  return std::unique_ptr<AdoptedForm>(new AdoptedForm(std::move(state)));
}

std::unique_ptr<AdoptedForm> Adopt(QWidget* window, const AdoptOptions& options) {
  if (!window) return nullptr;
  return Adopt(*window, options);
}

}  // namespace morvane::qt
