// Adopting a program's own window: a model form made from its widgets, its Resize event calling
// the scaler, and the widgets the view of that form (qt/adopt/adopted_view.h).
#include "morvane/qt/adopt.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QWizard>
#include <QtGlobal>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "morvane/host/application.h"
#include "morvane/host/design_check.h"
#include "morvane/host/err_object.h"
#include "morvane/host/member_access.h"
#include "morvane/host/screen.h"
#include "morvane/qt/adopt/adopted_view.h"
#include "morvane/qt/adopt/context_menus.h"
#include "morvane/qt/adopt/form_of.h"
#include "morvane/qt/adopt/tags.h"
#include "morvane/qt/adopt/widget_tree.h"
#include "morvane/qt/adopt/window_names.h"
#include "morvane/qt/adopt/zoom_keys.h"
#include "morvane/qt/front_end.h"
#include "morvane/qt/logging.h"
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

// Why the model refused to load the form of `widgets`: the widget whose place it could not hold,
// where it is, and the model's own words, which name its control, the member and the value.
std::string Refusal(host::ErrNo n, const std::vector<AdoptedWidget>& widgets) {
  std::string widget;
  if (n == host::ErrNo::kOverflow) {
    for (const AdoptedWidget& a : widgets) {
      if (host::CheckCoordinates(a.design, /*on_tabs=*/false)) continue;
      const QRect g = a.widget->geometry();
      widget = "the widget " + std::string(a.widget->metaObject()->className()) + " \"" +
               a.widget->objectName().toStdString() + "\" at " + std::to_string(g.x()) + "," +
               std::to_string(g.y()) + " pixels: ";
      break;
    }
  }
  // The words the model left for the failure, read as the error object gives them, which is left
  // as it was.
  host::ErrObject& err = host::Err();
  const int32_t before = err.Number();
  err.Raise(n);
  std::string words(err.Description());
  err.SetNumber(before);
  return widget + words + " (error " + std::to_string(static_cast<int>(n)) + ")";
}

// How many adopted windows, alive and loaded as forms, have each form name (in lower case, as the
// scaler tells names apart): when the last of a name goes, its record is given back.
std::unordered_map<std::string, int>& LiveNames() {
  static std::unordered_map<std::string, int> names;
  return names;
}

std::string NameKey(const host::Text& name) {
  std::string key = name.str();
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

// Before a window of `name` is recorded: a slot for it, raised past those the scaler has when
// every one holds another form (by half again, at least twelve, up to what the scaler allows).
void EnsureSlot(std::string_view name) {
  if (modMorvane::IsFormRecorded(name)) return;
  const int32_t have = modMorvane::FormSlotCount();
  if (modMorvane::RecordedFormCount() < have) return;
  int32_t want = have + std::max<int32_t>(12, have / 2);
  while (want > have && !modMorvane::SetFormSlots(want)) want = have + (want - have) / 2;
}

// What a window of Qt's own that makes its layout, its fonts or its size when it is first shown
// does then; null for any other window.
const char* LaysItselfOutWhenShown(const QWidget& window) {
  if (qobject_cast<const QWizard*>(&window)) return "a wizard lays out its pages and buttons";
  if (qobject_cast<const QMessageBox*>(&window)) return "a message box sets its fonts and size";
  return nullptr;
}

// A widget that the program moved out of an adopted window joins the form of the window it is in
// now, if that window is adopted, as a widget added later.
void JoinTheWindowItIsIn(QWidget& moved) {
  for (QWidget* at = moved.parentWidget(); at; at = at->parentWidget()) {
    if (auto* form = at->findChild<AdoptedForm*>(QString(), Qt::FindDirectChildrenOnly)) {
      form->adoptWidget(&moved);
      return;
    }
    if (at->isWindow()) return;
  }
}

QMdiArea* MdiAreaOf(QWidget& window) {
  auto* main = qobject_cast<QMainWindow*>(&window);
  return main ? qobject_cast<QMdiArea*>(main->centralWidget()) : nullptr;
}

}  // namespace

using Status = AdoptedForm::Status;

// One adopted window and its form: a top-level window, whose handle is the AdoptedForm that
// `owner_` names, or a subwindow of an adopted MDI parent, which has none.
class AdoptedFormPrivate : public QObject {
 public:
  AdoptedFormPrivate(QWidget& window, qreal zoom, bool subwindow, AdoptedForm* owner);
  ~AdoptedFormPrivate() override;

  void Build(QWidget& window, bool subwindow);
  // The form is gone from the model for good (its window, or the handle): when it was the last
  // adopted window of its name, the scaler's record of that name is given back.
  void GiveBackName();
  // The window has been shown: whether the form could be recorded, and the larger size to open.
  void Shown(bool first);
  void CheckRecorded();
  bool AdoptChild(QWidget& child);
  void AdoptSubwindow(QMdiSubWindow& sub);
  // The smallest font size of the form and of its subwindows' forms, now and later.
  void SetMinFontPoints(qreal points);
  // Gives the window zoom keys, or takes them away; whether that changed anything.
  bool SetZoomKeys(bool on);
  void WindowGone();
  bool eventFilter(QObject* o, QEvent* e) override;
  void Restore();
  void SetZoom(qreal zoom);
  // Gives the window zoom_ times its design client size.
  void ApplyZoom();
  // Whether the window system can give the window `zoom` times its recorded outer size: a
  // client area of a pixel or more, an outer size within the window system's extent. Warns once
  // with what it would be and what is done instead (`instead`) when not; true until recorded.
  bool ZoomFits(qreal zoom, const char* instead) const;
  void FormPropertyChanged(const QByteArray& name);
  // A pass at the window's size now, after a change of what the scaler scales by.
  void Rescale();
  // Under a ResizeAll that is not 0 every widget follows, whatever its tag says of resizing: a
  // tag that holds "NoResize" cannot act, which is said once, with the widgets and the remedy.
  void SayIdleNoResize();

  // The handle is being deleted: from now on nothing is scaled and no signal is sent. Inside a
  // pass or a signal the rest goes when control is back in the event loop, since the callers
  // still on the stack (the view putting a pass on the widgets, say) hold on to it until then.
  void Orphan();
  bool busy() const;

  static AdoptedForm* Adopt(QWidget& window, qreal zoom);
  static AdoptedFormPrivate& Of(const AdoptedForm& a) { return *a.d; }
  // Null once the handle is being deleted.
  static const AdoptedFormPrivate* Find(const AdoptedForm& a) { return a.d; }
  // The ratio of the fonts of the innermost form, this one or a subwindow's, that `w` is in.
  double FontRatioOf(const QWidget& w) const;

  // While one lives, the passes that run make one: `scaled` (and `restored`, for a restore) is
  // sent once, when the outermost ends. It also keeps the handle's deletion from taking this
  // object away meanwhile.
  class Pass {
   public:
    explicit Pass(AdoptedFormPrivate& p) : p_(p) {
      ++p_.busy_;
      ++p_.depth_;
    }
    ~Pass() {
      if (--p_.depth_ == 0) p_.Signal();
      if (--p_.busy_ == 0 && p_.delete_when_idle_) p_.deleteLater();
    }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

   private:
    AdoptedFormPrivate& p_;
  };
  // Sends what the passes since the outermost began have to tell.
  void Signal();
  void SetStatus(Status s);

  AdoptedForm* owner_;  // null for a subwindow, and once the handle is gone
  QPointer<QWidget> window_;
  // The window, as AdoptedWindows holds it, until the window is gone: a new window may then be
  // made at the same address and adopted by another handle.
  const QWidget* key_;
  host::FormRef form_;
  std::unique_ptr<AdoptedView> view_;
  ControlNames names_;
  qreal zoom_ = 1.0;
  // No font of the form or of its subwindows' forms is made smaller (0: no floor).
  qreal min_font_points_ = 0;
  QPointer<ZoomKeys> zoom_keys_;  // a top-level window's, while it has them
  const bool subwindow_;
  Status status_ = Status::Waiting;
  QPointer<QMdiArea> area_;  // an MDI parent's
  std::vector<std::unique_ptr<AdoptedFormPrivate>> children_;
  int busy_ = 0;
  int depth_ = 0;
  bool scaled_ = false;  // a pass scaled the form since the outermost began
  bool restored_ = false;
  std::string live_name_;  // the key of LiveNames that counts this window, until it goes
  bool said_no_resize_ = false;
  bool stopped_ = false;           // the handle is gone: nothing more is scaled or told
  bool delete_when_idle_ = false;  // the handle went inside a pass: this goes after it
};

AdoptedFormPrivate::AdoptedFormPrivate(QWidget& window, qreal zoom, bool subwindow,
                                       AdoptedForm* owner)
    : owner_(owner), window_(&window), key_(&window), zoom_(zoom), subwindow_(subwindow) {
  AdoptedWindows().insert(&window);
  Build(window, subwindow);
}

AdoptedFormPrivate::~AdoptedFormPrivate() {
  children_.clear();
  if (view_) view_->Unloaded();
  if (form_) {
    form_->set_on_resize(nullptr);
    // The form goes from the model: its window is the program's again.
    form_->Unload().IgnoreError();
    FrontEnd::Get().set_own_view(*form_, false);
  }
  GiveBackName();
  view_.reset();
  if (key_) AdoptedWindows().erase(key_);
}

void AdoptedFormPrivate::Orphan() {
  owner_ = nullptr;
  stopped_ = true;
  for (const auto& c : children_) c->Orphan();
}

bool AdoptedFormPrivate::busy() const {
  if (busy_ > 0 || (view_ && view_->busy())) return true;
  return std::any_of(children_.begin(), children_.end(),
                     [](const std::unique_ptr<AdoptedFormPrivate>& c) { return c->busy(); });
}

void AdoptedFormPrivate::Build(QWidget& window, bool subwindow) {
  // The model measures with the real screen from here on.
  FrontEnd& front_end = FrontEnd::Get();
  front_end.Install();
  // An error of a pass over the program's own window is the library's message, in its category.
  LogUncaughtErrors();
  // Widgets as they will be shown: polished (a style sheet may give a font) and laid out.
  window.ensurePolished();
  QWidget* client = subwindow ? static_cast<QMdiSubWindow&>(window).widget() : &window;
  if (client) ActivateLayouts(*client);
  area_ = subwindow ? nullptr : MdiAreaOf(window);

  QWidget& identity = Identity(window);
  host::FormDesign d;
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
  DesignKey design(size.width(), size.height());
  for (const AdoptedWidget& a : widgets) {
    design.AddWidget(a.widget->metaObject()->className(), a.widget->objectName().toStdString());
  }
  d.name = host::Text(WindowFormName(identity.objectName().toStdString(),
                                     identity.metaObject()->className(), design.value()));
  for (const AdoptedWidget& a : widgets) d.controls.push_back(a.design);

  form_ = host::MakeRef<host::Form>(std::move(d));
  // A program's window fits its texts unless it says otherwise: its layout was made for one
  // size, and text that outgrows a box there is clipped.
  form_->scaling().font_rule = FontRuleOf(identity, host::FontRule::kFit);
  form_->scaling().keep_aspect = KeepAspectOf(identity);
  // A subwindow's floor is its MDI parent's.
  if (!subwindow) SetMinFontPoints(MinFontSizeOf(identity));
  front_end.set_own_view(*form_, true);
  form_->set_on_resize([this](host::Form& f) {
    if (stopped_) return;
    Pass pass(*this);
    const bool following = status_ == Status::Following;
    if (!following && f.visible()) EnsureSlot(f.name().view());
    modMorvane::ResizeForm(f, view_ ? view_->resize_all() : -1);
    CheckRecorded();
    // A pass, not the recording: the form was recorded before, and is shown in a state that
    // the scaler lays out.
    if (following && f.visible() && f.window_state() != host::kMinimized) scaled_ = true;
  });
  if (host::Status s = form_->Load(); !s) {
    qCWarning(lcMorvaneQt, "the window \"%s\" could not be adopted: %s",
              form_->name().str().c_str(), Refusal(s.error(), widgets).c_str());
    return;
  }
  live_name_ = NameKey(form_->name());
  ++LiveNames()[live_name_];
  view_ = std::make_unique<AdoptedView>(*form_, window, identity, subwindow);
  view_->OnWidgetMoved(&JoinTheWindowItIsIn);
  view_->AttachFormWidget(window);
  QWidget* holder = qobject_cast<QMainWindow*>(&window)
                        ? static_cast<QMainWindow&>(window).centralWidget()
                        : client;
  if (holder && holder != &window) view_->AttachFormWidget(*holder);
  const auto& controls = form_->controls().items();
  for (size_t i = 0; i < widgets.size() && i < controls.size(); ++i) {
    host::Control& c = *controls[i];
    if (!widgets[i].visible) {
      host::SetMember(&c, host::Member::kVisible, host::Value(false)).IgnoreError();
    }
    view_->Attach(c, widgets[i]);
  }
  view_->set_on_shown([this](bool first) { Shown(first); });
  view_->set_on_window_gone([this] { WindowGone(); });
  view_->set_on_form_property([this](const QByteArray& name) { FormPropertyChanged(name); });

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

void AdoptedFormPrivate::SetStatus(Status s) {
  if (status_ == s) return;
  status_ = s;
  if (!owner_) return;
  if (s == Status::Following) emit owner_->recordedChanged(true);
  if (owner_) emit owner_->statusChanged(s);
}

void AdoptedFormPrivate::CheckRecorded() {
  if (status_ == Status::Following || !view_ || !form_->visible()) return;
  if (const std::optional<QSize> recorded = RecordedSize(*form_)) {
    view_->set_recorded_size(recorded->width(), recorded->height());
    SetStatus(Status::Following);
    SayIdleNoResize();
    return;
  }
  // Visible and resized, yet not recorded: every slot holds another name.
  if (status_ == Status::Waiting) {
    qCWarning(lcMorvaneQt,
              "the window \"%s\" cannot be recorded: all %d forms the scaler records are others "
              "(modMorvane::SetFormSlots gives it more); it keeps its layout as it is",
              form_->name().str().c_str(), static_cast<int>(modMorvane::FormSlotCount()));
    SetStatus(Status::RegistryFull);
  }
}

void AdoptedFormPrivate::Shown(bool first) {
  Pass pass(*this);
  CheckRecorded();
  if (!first || status_ != Status::Following || zoom_ == 1.0) return;
  if (!ZoomFits(zoom_, "it opens at its design size")) {
    zoom_ = 1.0;
    if (owner_) emit owner_->zoomChanged(zoom_);
    return;
  }
  // Opened larger through the same pass, from the size just recorded.
  ApplyZoom();
}

bool AdoptedFormPrivate::ZoomFits(qreal zoom, const char* instead) const {
  if (!form_ || !form_->loaded() || status_ != Status::Following) return true;
  const std::optional<modMorvane::RecordedSize> recorded = modMorvane::RecordedSizeOf(*form_);
  if (!recorded) return true;
  const host::Screen& screen = host::TheScreen();
  const double width = std::nearbyint(screen.ToPixels(recorded->width) * zoom);
  const double height = std::nearbyint(screen.ToPixels(recorded->height) * zoom);
  const double client_width = width - (form_->width_px() - form_->client_width_px());
  const double client_height = height - (form_->height_px() - form_->client_height_px());
  const int32_t extent = host::TheRuntime().window_system().MaximumExtent();
  if (client_width >= 1 && client_height >= 1 && width <= extent && height <= extent) return true;
  qCWarning(lcMorvaneQt,
            "a zoom of %g would make the window \"%s\" %.0fx%.0f pixels with a client area of "
            "%.0fx%.0f, which the window system cannot give (a client area of a pixel or more, at "
            "most %d pixels across and down with its frame): %s",
            zoom, form_->name().str().c_str(), width, height, client_width, client_height, extent,
            instead);
  return false;
}

void AdoptedFormPrivate::ApplyZoom() {
  if (stopped_ || !view_ || !form_->loaded() || !form_->visible() || status_ != Status::Following) {
    return;
  }
  const std::optional<modMorvane::RecordedSize> recorded = modMorvane::RecordedSizeOf(*form_);
  if (!recorded) return;
  Pass pass(*this);
  // The recorded outer size, which the ratios divide, times the zoom: every widget then stands
  // at zoom times its design box.
  host::Form& f = *form_;
  const auto width = static_cast<float>(recorded->width * zoom_);
  const auto height = static_cast<float>(recorded->height * zoom_);
  view_->UserAction([&] {
    if (f.window_state() != host::kNormal) {
      host::SetMember(&f, host::Member::kWindowState, host::Value(host::kNormal)).IgnoreError();
    }
    host::SetMember(&f, host::Member::kWidth, host::Value(width)).IgnoreError();
    host::SetMember(&f, host::Member::kHeight, host::Value(height)).IgnoreError();
  });
}

void AdoptedFormPrivate::SetZoom(qreal zoom) {
  if (!std::isfinite(zoom) || zoom <= 0) {
    qCWarning(lcMorvaneQt, "a zoom of %g is no size to give the window \"%s\": it keeps its size",
              zoom, form_->name().str().c_str());
    return;
  }
  if (!ZoomFits(zoom, "it keeps its size")) return;
  Pass pass(*this);
  const bool changed = zoom != zoom_;
  zoom_ = zoom;
  ApplyZoom();
  if (changed && owner_) emit owner_->zoomChanged(zoom_);
}

void AdoptedFormPrivate::Restore() {
  if (stopped_ || !window_ || !view_ || !form_->loaded() || status_ != Status::Following) return;
  Pass pass(*this);
  host::Form& f = *form_;
  // Run as the runtime runs an event handler: an error the scaler raises is reported, and the
  // program goes on.
  view_->UserAction(
      [&] { host::TheRuntime().RaiseEvent([&] { modMorvane::RestoreOriginalSize(f); }); });
  scaled_ = true;
  restored_ = true;
  if (zoom_ != 1.0) {
    zoom_ = 1.0;
    if (owner_) emit owner_->zoomChanged(zoom_);
  }
}

void AdoptedFormPrivate::Rescale() {
  if (stopped_ || !view_ || !form_->loaded() || !form_->visible() || status_ != Status::Following) {
    return;
  }
  Pass pass(*this);
  host::Form& f = *form_;
  view_->UserAction([&] {
    host::TheRuntime().RaiseEvent([&] { modMorvane::ResizeForm(f, view_->resize_all()); });
  });
  if (f.window_state() != host::kMinimized) scaled_ = true;
}

void AdoptedFormPrivate::Signal() {
  const bool scaled = std::exchange(scaled_, false);
  const bool restored = std::exchange(restored_, false);
  if (!owner_ || !form_ || !form_->loaded()) return;
  if (scaled) {
    qreal x = 1, y = 1;
    if (const std::optional<modMorvane::RecordedSize> r = modMorvane::RecordedSizeOf(*form_)) {
      if (r->width > 0) x = *host::GetNumber(form_.get(), host::Member::kWidth) / r->width;
      if (r->height > 0) y = *host::GetNumber(form_.get(), host::Member::kHeight) / r->height;
    }
    // A window that keeps its aspect has its widgets at the smaller ratio both ways.
    if (form_->scaling().keep_aspect) x = y = std::min(x, y);
    emit owner_->scaled(x, y);
  }
  if (restored && owner_) emit owner_->restored();
}

void AdoptedFormPrivate::SayIdleNoResize() {
  if (said_no_resize_ || !view_ || view_->resize_all() == 0 || !form_->loaded()) return;
  QStringList idle;
  for (const host::ControlRef& c : form_->controls().items()) {
    if (ToQString(c->tag()).contains(QLatin1String("NoResize"), Qt::CaseInsensitive)) {
      idle << ToQString(c->name());
    }
  }
  if (idle.isEmpty()) return;
  said_no_resize_ = true;
  qCWarning(lcMorvaneQt,
            "the window \"%s\" has a %s of %d, under which every widget follows whatever its "
            "tag says: \"NoResize\" in the tag of %s does nothing; set the window's %s to 0 "
            "and tag the widgets that follow \"AutoResize\"",
            form_->name().str().c_str(), kResizeAllProperty, view_->resize_all(),
            qPrintable(idle.join(", ")), kResizeAllProperty);
}

void AdoptedFormPrivate::FormPropertyChanged(const QByteArray& name) {
  if (name == kResizeAllProperty && status_ == Status::Following) SayIdleNoResize();
  Pass pass(*this);
  // What the scaler scales by: a change lays the window out again at its size now, in one pass.
  bool rule_changed = false, aspect_changed = false, floor_changed = false, keys_changed = false;
  if (QWidget* identity = form_ && view_ ? view_->identity() : nullptr) {
    if (name == kFontRuleProperty) {
      const host::FontRule rule = FontRuleOf(*identity, host::FontRule::kFit);
      if (rule != form_->scaling().font_rule) {
        form_->scaling().font_rule = rule;
        rule_changed = true;
        Rescale();
      }
    } else if (name == kKeepAspectProperty) {
      const bool keep = KeepAspectOf(*identity);
      if (keep != form_->scaling().keep_aspect) {
        form_->scaling().keep_aspect = keep;
        aspect_changed = true;
        Rescale();
      }
    } else if (name == kMinFontSizeProperty && !subwindow_) {
      const qreal points = MinFontSizeOf(*identity);
      if (points != min_font_points_) {
        SetMinFontPoints(points);
        floor_changed = true;
        Rescale();
        // An MDI parent's pass at its own size leaves its subwindows as they stand.
        for (const auto& c : children_) c->Rescale();
      }
    } else if (name == kZoomKeysProperty) {
      keys_changed = SetZoomKeys(ZoomKeysAsked(*identity));
    }
  }
  if (!owner_) return;
  if (rule_changed) emit owner_->fontRuleChanged(owner_->fontRule());
  if (owner_ && aspect_changed) emit owner_->keepAspectChanged(owner_->keepAspect());
  if (owner_ && floor_changed) emit owner_->minimumFontSizeChanged(owner_->minimumFontSize());
  if (owner_ && keys_changed) emit owner_->zoomKeysChanged(owner_->zoomKeys());
  if (!owner_) return;
  if (name == kTagProperty) emit owner_->tagChanged(owner_->tag());
  if (owner_ && name == kResizeAllProperty) emit owner_->resizeAllChanged(owner_->resizeAll());
}

bool AdoptedFormPrivate::AdoptChild(QWidget& child) {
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
    view_->Attach(**c, a);
  }
  return true;
}

void AdoptedFormPrivate::SetMinFontPoints(qreal points) {
  min_font_points_ = points;
  if (form_) form_->scaling().min_font_points = points;
  for (const auto& c : children_) c->SetMinFontPoints(points);
}

bool AdoptedFormPrivate::SetZoomKeys(bool on) {
  // The keys are the handle's: a subwindow, or a window whose handle is gone, has none.
  if (!owner_ || !window_ || on == !zoom_keys_.isNull()) return false;
  if (on) {
    zoom_keys_ = new ZoomKeys(*window_, *owner_);
  } else {
    delete zoom_keys_.data();
  }
  return true;
}

void AdoptedFormPrivate::AdoptSubwindow(QMdiSubWindow& sub) {
  if (AdoptedWindows().contains(&sub)) return;
  auto child = std::make_unique<AdoptedFormPrivate>(sub, 1.0, /*subwindow=*/true, nullptr);
  AdoptedFormPrivate* raw = child.get();
  if (min_font_points_ > 0) raw->SetMinFontPoints(min_font_points_);
  children_.push_back(std::move(child));
  // A subwindow closed goes with its form.
  connect(&sub, &QObject::destroyed, this, [this, raw] {
    std::erase_if(children_,
                  [raw](const std::unique_ptr<AdoptedFormPrivate>& c) { return c.get() == raw; });
  });
}

double AdoptedFormPrivate::FontRatioOf(const QWidget& w) const {
  for (const auto& c : children_) {
    for (const QWidget* at = &w; at; at = at->parentWidget()) {
      if (at == c->window_) return c->FontRatioOf(w);
    }
  }
  return stopped_ || !view_ ? 0 : view_->form_font_ratio();
}

namespace {

// The ratio of the fonts of the innermost adopted window that `w` is in (through the windows
// that parents make of menus), or 0.
double FontRatioOfWindowAt(const QWidget& w) {
  for (const QWidget* at = &w; at; at = at->parentWidget()) {
    if (auto* form = at->findChild<AdoptedForm*>(QString(), Qt::FindDirectChildrenOnly)) {
      const AdoptedFormPrivate* p = AdoptedFormPrivate::Find(*form);
      return p ? p->FontRatioOf(w) : 0;
    }
  }
  return 0;
}

}  // namespace

bool AdoptedFormPrivate::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::ChildPolished && area_ && o == area_->viewport() && !stopped_) {
    auto* sub = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(e)->child());
    if (sub && sub->widget()) AdoptSubwindow(*sub);
  }
  return false;
}

void AdoptedFormPrivate::WindowGone() {
  // The program deleted the window: the form goes from the model; the handle stays safe.
  AdoptedWindows().erase(std::exchange(key_, nullptr));
  if (form_ && form_->loaded()) {
    form_->set_on_resize(nullptr);
    form_->Unload().IgnoreError();
  }
  GiveBackName();
}

void AdoptedFormPrivate::GiveBackName() {
  if (live_name_.empty()) return;
  const auto it = LiveNames().find(std::exchange(live_name_, std::string()));
  if (it == LiveNames().end() || --it->second > 0) return;
  modMorvane::ForgetForm(form_->name().view());
  LiveNames().erase(it);
}

AdoptedForm::AdoptedForm(QWidget* window) : QObject(window), d(nullptr) {}

AdoptedForm::~AdoptedForm() {
  if (!d) return;
  AdoptedFormPrivate* p = std::exchange(d, nullptr);
  p->Orphan();
  // Deleted from inside a pass or a signal of its own: what is still on the stack ends first.
  if (p->busy()) {
    if (p->busy_ > 0) {
      p->delete_when_idle_ = true;  // the outermost Pass asks for it
    } else {
      p->deleteLater();
    }
    return;
  }
  delete p;
}

host::Form& FormOf(const AdoptedForm& adopted) {
  return *AdoptedFormPrivate::Of(adopted).form_;
}

std::optional<QSizeF> ClientRatios(const AdoptedForm& adopted, QSize client) {
  const QSize recorded = adopted.recordedSize();
  if (!recorded.isValid() || recorded.isEmpty()) return std::nullopt;
  const host::WindowFrame& frame = FormOf(adopted).frame();
  const QSize inner = recorded - QSize(frame.width(), frame.height());
  if (inner.isEmpty()) return std::nullopt;
  return QSizeF(static_cast<double>(client.width()) / inner.width(),
                static_cast<double>(client.height()) / inner.height());
}

QWidget* AdoptedForm::window() const {
  return d->window_.data();
}

Status AdoptedForm::status() const {
  return d->status_;
}

bool AdoptedForm::isRecorded() const {
  return d->status_ == Status::Following;
}

QSize AdoptedForm::recordedSize() const {
  if (d->status_ != Status::Following) return {};
  return RecordedSize(*d->form_).value_or(QSize());
}

qreal AdoptedForm::zoom() const {
  return d->zoom_;
}

int AdoptedForm::resizeAll() const {
  return d->view_ ? d->view_->resize_all() : -1;
}

QString AdoptedForm::tag() const {
  return d->form_ ? ToQString(d->form_->tag()) : QString();
}

bool AdoptedForm::keepAspect() const {
  return d->form_ && d->form_->scaling().keep_aspect;
}

qreal AdoptedForm::minimumFontSize() const {
  return d->min_font_points_;
}

bool AdoptedForm::zoomKeys() const {
  return !d->zoom_keys_.isNull();
}

FontRule AdoptedForm::fontRule() const {
  if (!d->form_) return FontRule::Fit;
  switch (d->form_->scaling().font_rule) {
    case host::FontRule::kWidth:
      return FontRule::Width;
    case host::FontRule::kSmaller:
      return FontRule::Smaller;
    default:
      return FontRule::Fit;
  }
}

bool AdoptedForm::adoptWidget(QWidget* child) {
  return child && d->AdoptChild(*child);
}

void AdoptedForm::restoreOriginalSize() {
  d->Restore();
}

void AdoptedForm::setZoom(qreal zoom) {
  d->SetZoom(zoom);
}

void AdoptedForm::setResizeAll(int resizeAll) {
  if (QWidget* w = d->view_ ? d->view_->identity() : nullptr) qt::setResizeAll(w, resizeAll);
}

void AdoptedForm::setTag(const QString& tag) {
  if (QWidget* w = d->view_ ? d->view_->identity() : nullptr) qt::setTag(w, tag);
}

void AdoptedForm::setFontRule(FontRule rule) {
  if (QWidget* w = d->view_ ? d->view_->identity() : nullptr) qt::setFontRule(w, rule);
}

void AdoptedForm::setKeepAspect(bool on) {
  if (QWidget* w = d->view_ ? d->view_->identity() : nullptr) {
    w->setProperty(kKeepAspectProperty, on);
  }
}

void AdoptedForm::setMinimumFontSize(qreal points) {
  QWidget* w = d->view_ ? d->view_->identity() : nullptr;
  if (!w) return;
  if (!std::isfinite(points) || points < 0) {
    qCWarning(lcMorvaneQt, "%g points is no smallest font size: the window \"%s\" keeps %g", points,
              d->form_->name().str().c_str(), d->min_font_points_);
    return;
  }
  w->setProperty(kMinFontSizeProperty, points);
}

void AdoptedForm::setZoomKeys(bool on) {
  if (QWidget* w = d->view_ ? d->view_->identity() : nullptr) {
    w->setProperty(kZoomKeysProperty, on);
  }
}

AdoptedForm* adopt(QWidget* window, const AdoptOptions& options) {
  if (!window) {
    qCWarning(lcMorvaneQt, "adopt() was given no window");
    return nullptr;
  }
  if (!window->isWindow()) {
    qCWarning(lcMorvaneQt, "\"%s\" is not a window: only a top-level widget can be adopted",
              qPrintable(window->objectName()));
    return nullptr;
  }
  if (const char* how = LaysItselfOutWhenShown(*window); how && !window->isVisible()) {
    // Adopted before, what the scaler recorded would not be what the user sees.
    qCWarning(lcMorvaneQt,
              "the %s \"%s\" is not shown yet: %s when it is first shown, so it can be adopted "
              "only once shown",
              window->metaObject()->className(), qPrintable(window->objectName()), how);
    return nullptr;
  }
  if (AdoptedWindows().contains(window)) {
    qCWarning(lcMorvaneQt, "the window \"%s\" is adopted already",
              qPrintable(window->objectName()));
    return nullptr;
  }
  if (!std::isfinite(options.minimumFontSize()) || options.minimumFontSize() < 0) {
    qCWarning(lcMorvaneQt, "%g points is no smallest font size: the window's fonts have no floor",
              options.minimumFontSize());
  }
  qreal zoom = options.zoom();
  if (!std::isfinite(zoom) || zoom <= 0) {
    qCWarning(lcMorvaneQt,
              "a zoom of %g is no size to open a window at: it opens at its design size", zoom);
    zoom = 1.0;
  }
  if (options.hasResizeAll()) setResizeAll(window, options.resizeAll());
  if (options.hasFontRule()) setFontRule(window, options.fontRule());
  if (options.zoomKeys()) window->setProperty(kZoomKeysProperty, true);
  if (options.keepAspect()) window->setProperty(kKeepAspectProperty, true);
  if (const qreal floor = options.minimumFontSize(); std::isfinite(floor) && floor > 0) {
    window->setProperty(kMinFontSizeProperty, floor);
  }
  // Before the window's widgets are looked at: a menu polished meanwhile is followed too.
  FollowMenusMadeOnTheFly(&FontRatioOfWindowAt);
  return AdoptedFormPrivate::Adopt(*window, zoom);
}

AdoptedForm* AdoptedFormPrivate::Adopt(QWidget& window, qreal zoom) {
  auto* adopted = new AdoptedForm(&window);
  adopted->d = new AdoptedFormPrivate(window, zoom, /*subwindow=*/false, adopted);
  if (!adopted->d->view_) {
    delete adopted;
    return nullptr;
  }
  adopted->d->SetZoomKeys(ZoomKeysAsked(window));
  return adopted;
}

}  // namespace morvane::qt
