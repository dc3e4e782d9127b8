#include "morvane/qt/adopt/adopted_view.h"

#include <QAbstractItemView>
#include <QDynamicPropertyChangeEvent>
#include <QEvent>
#include <QMdiSubWindow>
#include <QWindowStateChangeEvent>
#include <cstdlib>
#include <utility>

#include "morvane/host/controls/line.h"
#include "morvane/host/member_access.h"
#include "morvane/host/rounding.h"
#include "morvane/host/screen.h"
#include "morvane/qt/adopt/tags.h"
#include "morvane/qt/adopt_properties.h"
#include "morvane/qt/front_end.h"
#include "morvane/scaler/modMorvane.h"

namespace morvane::qt {

AdoptedView::AdoptedView(host::Form& form, QWidget& window, QWidget& identity, bool subwindow)
    : FormView(form, window, *this, /*gated=*/false), subwindow_(subwindow), identity_(&identity) {
  FrontEnd& front_end = FrontEnd::Get();
  front_end.Register(form, *this);
  resize_all_ = ResizeAllOf(identity);
  if (&identity != &window) identity.installEventFilter(this);
  {
    ApplyingModel applying(*this);
    window_font_ = fonts_.Add(window.font());
    window_design_ = fonts_.Add(window.font());
    window.setFont(Pinned(window.font()));
  }
  client_ = ClientSize();
  form_points_ = form.font().size_points();
  window.installEventFilter(this);
  connect(&window, &QObject::destroyed, this, [this] { WindowDestroyed(); });
}

void AdoptedView::AttachFormWidget(QWidget& w) {
  form_widgets_.push_back({&w, MakeFollowers(w)});
}

FollowRatios AdoptedView::FormRatios() const {
  host::Form& f = form();
  FollowRatios r;
  if (client_.width() > 0) r.x = static_cast<double>(f.client_width_px()) / client_.width();
  if (client_.height() > 0) r.y = static_cast<double>(f.client_height_px()) / client_.height();
  if (form_points_ > 0) r.font = f.font().size_points() / form_points_;
  return r;
}

void AdoptedView::FollowForm(bool before, bool after) {
  const FollowRatios r = FormRatios();
  for (FormWidget& fw : form_widgets_) {
    if (!fw.widget) continue;
    for (const auto& f : fw.followers) {
      if (before) f->BeforeGeometry(*fw.widget, r);
      if (after) f->AfterGeometry(*fw.widget, r);
    }
  }
}

void AdoptedView::RepaintForm() {
  if (!std::exchange(form_changed_, false)) return;
  FollowForm(true, true);
}

AdoptedView::~AdoptedView() {
  Release();
  FrontEnd::Get().Unregister(form(), *this);
}

void AdoptedView::Release() {
  // What the program's widgets do from now on is theirs alone.
  if (QWidget* w = window()) w->removeEventFilter(this);
  if (identity_) identity_->removeEventFilter(this);
  for (Adopted& d : adopted_) {
    if (QWidget* w = d.widget) {
      w->removeEventFilter(this);
      disconnect(w, &QObject::destroyed, this, nullptr);
    }
    d.followers.clear();
  }
  form_widgets_.clear();
  if (QWidget* w = window()) disconnect(w, &QObject::destroyed, this, nullptr);
}

void AdoptedView::Attach(host::Control& c, const AdoptedWidget& a) {
  QWidget& w = *a.widget;
  Adopted& d = adopted_.emplace_back();
  AddWidget(d, c, w);
  controls_.emplace_back(&c);
  d.by_holder = a.by_holder;
  d.line = a.line;
  d.thickness = a.line == LineShape::kVertical ? w.width() : w.height();
  const QRect box = BoxOf(d);
  d.width = box.width();
  d.height = box.height();
  if (const host::Font* font = c.font()) {
    d.points = font->size_points();
    for (QWidget* part : FontParts(w)) d.parts.emplace_back(part);
    ApplyingModel applying(*this);
    d.font = fonts_.Add(w.font());
    d.design = fonts_.Add(w.font());
    w.setFont(Pinned(w.font()));
  }
  d.followers = MakeFollowers(w);
  d.parent = w.parentWidget();
  d.item_view = qobject_cast<QAbstractItemView*>(&w) != nullptr;
  at_[&w] = &d;
  w.installEventFilter(this);
  connect(&w, &QObject::destroyed, this, [this](QObject* o) { WidgetDestroyed(o); });
}

host::Control* AdoptedView::ControlOf(const QWidget& w) const {
  const auto it = at_.find(&w);
  return it == at_.end() ? nullptr : it->second->control;
}

QWidget* AdoptedView::WidgetOf(const host::Control& c) const {
  const Adopted* d = RecordOf<Adopted>(c);
  return d ? d->widget : nullptr;
}

std::optional<host::WindowFrame> AdoptedView::OwnFrame() const {
  // A program's top-level window has no frame of the model's: its size is its client area, so
  // that the ratios of a pass are those of the area its widgets live in, whatever frame the
  // window manager draws around it (or none, offscreen).
  if (!subwindow_) return host::WindowFrame{};
  // A subwindow's title bar and border are drawn by the area that holds it.
  if (!window()) return std::nullopt;
  const QMargins m = window()->contentsMargins();
  return host::WindowFrame{m.left(), m.top(), m.right(), m.bottom()};
}

QSize AdoptedView::ClientSize() const {
  QWidget* w = window();
  if (!w) return {};
  if (!subwindow_) return w->size();
  const QMargins m = w->contentsMargins();
  return w->size().shrunkBy(m);
}

void AdoptedView::ResizeClient(QSize size) {
  QWidget* w = window();
  if (!w) return;
  FollowForm(true, false);
  w->resize(subwindow_ ? size.grownBy(w->contentsMargins()) : size);
  FollowForm(false, true);
}

QRect AdoptedView::BoxOf(const Adopted& d) {
  const host::Control& c = *d.control;
  if (d.line == LineShape::kNone) return ControlBox(c);
  // A line's widget is a frame that draws it across its middle, as thick as it was.
  const auto& line = static_cast<const host::Line&>(c);
  const int x1 = line.point_px(0), y1 = line.point_px(1);
  const int x2 = line.point_px(2), y2 = line.point_px(3);
  if (d.line == LineShape::kHorizontal) {
    return {std::min(x1, x2), y1 - d.thickness / 2, std::abs(x2 - x1), d.thickness};
  }
  return {x1 - d.thickness / 2, std::min(y1, y2), d.thickness, std::abs(y2 - y1)};
}

FollowRatios AdoptedView::RatiosOf(const Adopted& d) const {
  const host::Control& c = *d.control;
  const QRect box = BoxOf(d);
  const host::Form& f = form();
  FollowRatios r;
  // A side that was 0 has no ratio of its own: the form's is taken.
  const double form_x = recorded_w_ > 0 ? static_cast<double>(f.width_px()) / recorded_w_ : 1;
  const double form_y = recorded_h_ > 0 ? static_cast<double>(f.height_px()) / recorded_h_ : 1;
  r.x = d.width > 0 ? static_cast<double>(box.width()) / d.width : form_x;
  r.y = d.height > 0 ? static_cast<double>(box.height()) / d.height : form_y;
  if (c.font() && d.points > 0) r.font = c.font()->size_points() / d.points;
  return r;
}

namespace {

// The indicators of a widget as its followers' style draws them at a pass's font: the model's
// size as the pass sets it (the nearest the face has) against the size at adoption.
class FollowersIndicators final : public GrowingIndicators {
 public:
  FollowersIndicators(const std::vector<std::unique_ptr<Follower>>& followers, QWidget& w,
                      double adopted_points, bool bitmap)
      : followers_(followers), w_(w), adopted_points_(adopted_points), bitmap_(bitmap) {}
  ~FollowersIndicators() {
    if (asked_) {
      for (const auto& f : followers_) f->Measured(w_);
    }
  }
  FollowersIndicators(const FollowersIndicators&) = delete;
  FollowersIndicators& operator=(const FollowersIndicators&) = delete;

  void AtDesign(bool on) override {
    for (const auto& f : followers_) f->AtDesign(w_, on);
  }

  Style At(double points) override {
    const host::Result<host::Currency> size = host::Font::NearestSize(points, bitmap_);
    if (!size || adopted_points_ <= 0) return {};
    const double font = size->ToDouble() / adopted_points_;
    for (const auto& f : followers_) {
      if (const QStyle* style = f->StyleAt(w_, font)) {
        asked_ = true;
        return {style, font};
      }
    }
    return {};
  }

 private:
  const std::vector<std::unique_ptr<Follower>>& followers_;
  QWidget& w_;
  double adopted_points_;
  bool bitmap_;
  bool asked_ = false;
};

}  // namespace

double AdoptedView::FittingRatio(const host::Control& c, const host::TextFitQuestion& q) {
  Adopted* d = RecordOf<Adopted>(c);
  if (!d || !d->widget || !c.font() || d->followers.empty()) return FormView::FittingRatio(c, q);
  QWidget& w = *d->widget;
  // The ratios the pass asked about gives the widget's box, as RatiosOf will once it is set: the
  // box in whole pixels, as the model holds a Width and Height set in twips.
  FollowRatios r = RatiosOf(*d);
  const host::Screen& screen = host::TheScreen();
  if (d->width > 0) r.x = screen.ToPixels(static_cast<float>(q.width)) / d->width;
  if (d->height > 0) r.y = screen.ToPixels(static_cast<float>(q.height)) / d->height;
  // What the followers put on the widget now is the model's doing, not the program's.
  ApplyingModel applying(*this);
  for (const auto& f : d->followers) f->BeforeMeasure(w, r);
  FollowersIndicators grown(d->followers, w, d->points, c.font()->is_bitmap_face());
  return FitOn(*d, q, &grown);
}

void AdoptedView::ApplyControl(host::Control& c, host::Member m) {
  if (&c == learning_) return;
  // Only its place and font: the widget's content is the program's.
  if (Adopted* d = RecordOf<Adopted>(c)) Defer(*d, ChangeOf(m));
}

void AdoptedView::ApplyForm(host::Member m) {
  QWidget* w = window();
  if (!w || &form() == learning_) return;
  if (m == host::Member::kWidth || m == host::Member::kHeight || m == host::Member::kFont) {
    // The form's own widgets follow once the pass is on the widgets.
    form_changed_ = true;
    DeferFormRepaint();
  }
  switch (m) {
    case host::Member::kVisible: {
      if (w->isVisible() == form().visible()) return;
      ApplyingModel applying(*this);
      w->setVisible(form().visible());
      break;
    }
    case host::Member::kFont: {
      ApplyingModel applying(*this);
      w->setFont(FontFor(window_font_, window_design_, form_points_, form().font(), form()));
      break;
    }
    default:
      FormView::ApplyForm(m);
      break;
  }
}

void AdoptedView::ApplyDeferred(ControlWidget& record, uint8_t what) {
  auto& d = static_cast<Adopted&>(record);
  const ControlWidget& s = d;
  QWidget& w = *s.widget;
  host::Control& c = *s.control;
  const FollowRatios r = d.followers.empty() ? FollowRatios{} : RatiosOf(d);
  for (const auto& f : d.followers) f->BeforeGeometry(w, r);
  // Place before font, as a widget laid out for its new size then gets its new font once.
  if ((what & kPlace) && !d.by_holder) w.setGeometry(BoxOf(d));
  if ((what & kFont) && d.font >= 0 && c.font()) {
    const QFont font = FontFor(d.font, d.design, d.points, *c.font(), c);
    w.setFont(font);
    PutOnParts(d, font);
  }
  for (const auto& f : d.followers) f->AfterGeometry(w, r);
  if (d.item_view) LayOutItemsNow(static_cast<QAbstractItemView&>(w));
}

void AdoptedView::LayOutItemsNow(QAbstractItemView& view) {
  // A view whose items a pass changed (their font, the icons' size, the spacing) is laid out by
  // Qt when it is next painted, and its viewport then asks to be painted again: the window would
  // be painted twice, the second time for every such view. Laid out now, while the window is
  // being laid out, the view is painted once. A hidden view is left to be laid out when shown,
  // as Qt would.
  if (!view.isVisible()) return;
  struct Access : QAbstractItemView {
    using QAbstractItemView::executeDelayedItemsLayout;
  };
  (view.*&Access::executeDelayedItemsLayout)();
}

void AdoptedView::set_recorded_size(int32_t width_px, int32_t height_px) {
  recorded_w_ = width_px;
  recorded_h_ = height_px;
  const std::optional<modMorvane::RecordedSize> r = modMorvane::RecordedSizeOf(form());
  recorded_width_ = r ? r->width : 0;
}

double AdoptedView::FontRatio() const {
  if (recorded_width_ <= 0) return 0;
  const host::Result<double> width = host::GetNumber(&form(), host::Member::kWidth);
  return width ? *width / recorded_width_ : 0;
}

QFont AdoptedView::FontFor(int id, int design, double design_points, host::Font& f,
                           const host::Object& owner) {
  const double r = FontRatio();
  if (r <= 0 || design_points <= 0) return fonts_.Get(id, f);
  const bool bitmap = f.is_bitmap_face();
  // What a pass at this ratio makes of the design: from its whole points, as the scaler records a
  // control's, or from its exact size, as it records a form's.
  const host::Result<host::Currency> exact = host::Font::NearestSize(design_points * r, bitmap);
  const host::Result<host::Currency> whole =
      host::Font::NearestSize(host::RoundHalfEven(design_points) * r, bitmap);
  if (!exact || (*exact != f.size() && (!whole || *whole != f.size()))) return fonts_.Get(id, f);
  const host::Screen& screen = host::TheScreen();
  const FontSize size = SizeOf(fonts_.font(design));
  const double design_pixels = size.in_pixels ? size.value : size.value * screen.dpi() / 72.0;
  QFont font;
  host::Currency model;
  if (host::RoundHalfEven(design_pixels * r) == host::RoundHalfEven(design_pixels)) {
    font = fonts_.Get(id, f, size);
    model = *host::Font::NearestSize(design_points, bitmap);
  } else {
    model = *exact;
    font = fonts_.Get(id, f,
                      fonts_.font(id).pixelSize() > 0
                          ? FontSize{true, static_cast<double>(screen.FontPixels(model.ToDouble()))}
                          : FontSize{false, model.ToDouble()});
  }
  if (model != f.size()) {
    learning_ = &owner;
    f.SetSize(model.ToDouble()).IgnoreError();
    learning_ = nullptr;
  }
  return font;
}

void AdoptedView::PutOnParts(Adopted& d, const QFont& font) {
  for (const QPointer<QWidget>& part : d.parts) {
    if (part && part->font() != font) part->setFont(font);
  }
}

namespace {

// Counts the events being handled, so that the view is not deleted under one (AdoptedView::busy).
class Entered {
 public:
  explicit Entered(int& n) : n_(n) { ++n_; }
  ~Entered() { --n_; }
  Entered(const Entered&) = delete;
  Entered& operator=(const Entered&) = delete;

 private:
  int& n_;
};

}  // namespace

bool AdoptedView::event(QEvent* e) {
  Entered entered(entered_);
  if (ViewEvent(e)) return true;
  return QObject::event(e);
}

bool AdoptedView::eventFilter(QObject* o, QEvent* e) {
  if (unloaded()) return false;
  Entered entered(entered_);
  if (o == window()) {
    WindowEvent(e);
    return false;
  }
  if (o == identity_) {
    if (e->type() == QEvent::DynamicPropertyChange) {
      FormPropertyChanged(static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName());
    }
    return false;
  }
  switch (e->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::FontChange:
    case QEvent::EnabledChange:
    case QEvent::DynamicPropertyChange:
      break;
    case QEvent::ParentChange:
      if (const auto it = at_.find(o); it != at_.end()) WidgetReparented(*it->second);
      return false;
    default:
      return false;
  }
  if (applying()) return false;
  const auto it = at_.find(o);
  if (it != at_.end()) WidgetEvent(*it->second, e);
  return false;
}

void AdoptedView::WindowEvent(QEvent* e) {
  switch (e->type()) {
    case QEvent::Show:
      if (!e->spontaneous() && !applying()) WindowShown();
      break;
    case QEvent::Hide:
      if (!e->spontaneous() && !applying() && form().visible()) {
        UserAction([&] { form().Hide().IgnoreError(); });
      }
      break;
    case QEvent::Resize:
      WindowResized();
      break;
    case QEvent::WindowStateChange:
      WindowStateChanged(static_cast<QWindowStateChangeEvent*>(e)->oldState());
      break;
    case QEvent::UpdateRequest:
      ViewEvent(e);
      break;
    case QEvent::FontChange:
      if (!applying()) LearnWindowFont();
      break;
    case QEvent::DynamicPropertyChange:
      if (identity_ == window()) {
        FormPropertyChanged(static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName());
      }
      break;
    default:
      break;
  }
}

void AdoptedView::FormPropertyChanged(const QByteArray& name) {
  if (name == kResizeAllProperty) resize_all_ = ResizeAllOf(*identity_);
  if (name == kTagProperty) {
    UserAction([&] {
      host::SetMember(&form(), host::Member::kTag, host::Value(TagOf(*identity_))).IgnoreError();
    });
  }
  if (on_form_property_) on_form_property_(name);
}

void AdoptedView::WindowShown() {
  host::Form& f = form();
  if (f.visible() || !f.loaded()) return;
  const bool first = !shown_before_;
  shown_before_ = true;
  // The window is not mapped yet: its frame cannot be waited for here, and what the model sets
  // now is on the window before it appears.
  showing_ = true;
  const QSize size = ClientSize();
  // The first show records the form at the size it opens with; the model learns that first.
  if (first) UserAction([&] { f.TakeClientSize(size.width(), size.height()); });
  UserAction([&] { f.Show(0).IgnoreError(); });
  // A size given to the window while it was hidden scales it now that the form is visible.
  if (!first) UserAction([&] { f.TakeClientSize(size.width(), size.height()); });
  showing_ = false;
  if (on_shown_ && f.visible()) on_shown_(first);
}

void AdoptedView::WidgetEvent(Adopted& d, QEvent* e) {
  const ControlWidget& s = d;
  if (!s.widget) return;
  host::Control& c = *s.control;
  switch (e->type()) {
    case QEvent::Move:
    case QEvent::Resize:
      // What a layout or the holder does to a widget it places is theirs, not the program's.
      if (!d.by_holder) LearnGeometry(d);
      break;
    case QEvent::Show:
    case QEvent::Hide:
      learning_ = &c;
      host::SetMember(&c, host::Member::kVisible, host::Value(!s.widget->isHidden())).IgnoreError();
      learning_ = nullptr;
      break;
    case QEvent::EnabledChange:
      learning_ = &c;
      host::SetMember(&c, host::Member::kEnabled,
                      host::Value(s.widget->isEnabledTo(s.widget->parentWidget())))
          .IgnoreError();
      learning_ = nullptr;
      break;
    case QEvent::FontChange:
      LearnFont(d);
      break;
    case QEvent::DynamicPropertyChange:
      if (static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName() == kTagProperty) {
        host::SetMember(&c, host::Member::kTag, host::Value(TagOf(*s.widget))).IgnoreError();
      }
      break;
    default:
      break;
  }
}

void AdoptedView::LearnGeometry(Adopted& d) {
  const ControlWidget& s = d;
  const QRect g = s.widget->geometry();
  learning_ = s.control;
  if (d.line == LineShape::kNone) {
    host::Control& c = *s.control;
    c.SetBoxPx(host::Box::kLeft, g.x());
    c.SetBoxPx(host::Box::kTop, g.y());
    c.SetBoxPx(host::Box::kWidth, g.width());
    c.SetBoxPx(host::Box::kHeight, g.height());
  } else {
    auto& line = static_cast<host::Line&>(*s.control);
    const bool across = d.line == LineShape::kHorizontal;
    d.thickness = across ? g.height() : g.width();
    line.SetPointPx(0, across ? g.left() : g.left() + g.width() / 2);
    line.SetPointPx(1, across ? g.top() + g.height() / 2 : g.top());
    line.SetPointPx(2, across ? g.left() + g.width() : g.left() + g.width() / 2);
    line.SetPointPx(3, across ? g.top() + g.height() / 2 : g.top() + g.height());
  }
  learning_ = nullptr;
}

void AdoptedView::LearnFont(Adopted& d) {
  const ControlWidget& s = d;
  if (d.font < 0) return;
  QWidget& w = *s.widget;
  const QFont font = w.font();
  const int before = d.font;
  d.font = fonts_.Add(font);
  fonts_.Release(before);
  // Before the form is recorded, the record will be taken of this font.
  if (recorded_width_ <= 0) {
    fonts_.Release(std::exchange(d.design, fonts_.Add(font)));
  }
  {
    // Pinned again: what the program set may have left attributes to the parent.
    ApplyingModel applying(*this);
    w.setFont(Pinned(font));
    PutOnParts(d, Pinned(font));
  }
  learning_ = s.control;
  const host::ObjectRef model = host::MakeRef<host::Font>(FontDesignOf(font));
  host::SetMember(s.control, host::Member::kFont, host::Value(model)).IgnoreError();
  learning_ = nullptr;
  if (recorded_width_ <= 0 && s.control->font()) d.points = s.control->font()->size_points();
}

void AdoptedView::LearnWindowFont() {
  QWidget& w = *window();
  const QFont font = w.font();
  const int before = window_font_;
  window_font_ = fonts_.Add(font);
  fonts_.Release(before);
  if (recorded_width_ <= 0) {
    fonts_.Release(std::exchange(window_design_, fonts_.Add(font)));
  }
  {
    ApplyingModel applying(*this);
    w.setFont(Pinned(font));
  }
  learning_ = &form();
  const host::ObjectRef model = host::MakeRef<host::Font>(FontDesignOf(font));
  host::SetMember(&form(), host::Member::kFont, host::Value(model)).IgnoreError();
  learning_ = nullptr;
  if (recorded_width_ <= 0) form_points_ = form().font().size_points();
}

void AdoptedView::WidgetDestroyed(QObject* o) {
  const auto it = at_.find(o);
  if (it != at_.end()) Leave(*it->second, /*destroyed=*/true);
}

void AdoptedView::Leave(Adopted& d, bool destroyed) {
  QWidget* w = d.widget;
  if (!w) return;
  at_.erase(w);
  if (!destroyed) {
    w->removeEventFilter(this);
    disconnect(w, &QObject::destroyed, this, nullptr);
  }
  host::Control& c = *d.control;
  Forget(d);
  d.followers.clear();
  d.parts.clear();
  fonts_.Release(std::exchange(d.font, -1));
  fonts_.Release(std::exchange(d.design, -1));
  // The control keeps its place: no other control's recorded position moves.
  c.ViewGone();
}

void AdoptedView::WidgetReparented(Adopted& d) {
  QWidget* w = d.widget;
  // A change of window flags sends the same event with the parent unchanged (a dock widget
  // floated, say): the widget is where it was.
  if (!w || w->parentWidget() == d.parent) return;
  for (Adopted& other : adopted_) {
    if (&other == &d || w->isAncestorOf(other.widget)) Leave(other, /*destroyed=*/false);
  }
  // Joined once the program has done with it: the window it is in now adopts it as a widget added
  // later, if that window is adopted (this one included).
  if (JoinElsewhere join = join_elsewhere_) {
    QMetaObject::invokeMethod(
        w, [w, join] { join(*w); }, Qt::QueuedConnection);
  }
}

void AdoptedView::WindowDestroyed() {
  // Qt tells of a widget's end before it destroys the widgets it holds: they go with it.
  for (Adopted& d : adopted_) {
    if (d.widget) {
      d.control->ViewGone();
      Forget(d);
      d.followers.clear();
    }
  }
  at_.clear();
  form_widgets_.clear();
  WindowGone();
  if (on_window_gone_) on_window_gone_();
}

void AdoptedView::Unloaded() {
  FormView::Unloaded();
  Release();
}

}  // namespace morvane::qt
