#include "host/form.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "host/application.h"
#include "host/controls/caption_controls.h"
#include "host/controls/tab_dialog.h"
#include "host/convert.h"
#include "host/form_name.h"

namespace morvane::host {
namespace {

std::string HandlerKey(std::string_view name, int16_t index) {
  std::string key(name);
  if (index >= 0) {
    key.push_back('(');
    key.append(std::to_string(index));
    key.push_back(')');
  }
  return key;
}

// Where a window system puts a new window when the program leaves the choice to it: a little
// further down and to the right for each window already open.
constexpr int32_t kCascadeStep = 26;

// The outer size of a window whose client area the design gives, kept between the smallest and
// the largest size the window system lets a sizable window have, as it keeps every later size:
// a form loaded smaller could never be given its own loaded size back.
int32_t DesignOuterPx(double client_twips, int32_t frame_px, int32_t min_px, int32_t max_px) {
  const int32_t client = TheScreen().DesignPixels(client_twips);
  return std::max(min_px, std::clamp(client, 0, std::max(0, max_px - frame_px)) + frame_px);
}

// An outer side of `px` pixels as the window system keeps it, between `min_px` and `max_px`. In
// double precision: a client side near the end of its range plus the frame must not wrap.
int32_t Within(double px, int32_t min_px, int32_t max_px) {
  return static_cast<int32_t>(std::clamp<double>(px, min_px, std::max(min_px, max_px)));
}

}  // namespace

Form::Form(FormDesign design)
    : design_(std::move(design)),
      name_(design_.name),
      caption_(design_.caption),
      tag_(design_.tag),
      font_(Font::Make(design_.font)),
      controls_(MakeRef<ControlsCollection>()) {
  font_->set_owner(this);
  frame_ = App().window_system().FrameOf(*this);
  SizeFromDesign();
}

Form::~Form() {
  font_->set_owner(nullptr);
  for (const ControlRef& c : controls_->items()) c->Detach();
}

std::string_view Form::TypeName() const {
  return kind() == FormKind::kMDIParent ? "MDIForm" : "Form";
}

int32_t Form::width_px() const {
  switch (state_) {
    case kMinimized:
      return App().window_system().MinimizedSize(frame_).width;
    case kMaximized:
      return max_w_ > 0 ? max_w_ : App().window_system().MaximizedSize(*this, frame_).width;
    default:
      return normal_w_;
  }
}

int32_t Form::height_px() const {
  switch (state_) {
    case kMinimized:
      return App().window_system().MinimizedSize(frame_).height;
    case kMaximized:
      return max_h_ > 0 ? max_h_ : App().window_system().MaximizedSize(*this, frame_).height;
    default:
      return normal_h_;
  }
}

void Form::SizeFromDesign() {
  const WindowSystem& ws = App().window_system();
  const PixelSize min = ws.MinimumSize(frame_);
  normal_w_ = DesignOuterPx(design_.client_width, frame_.width(), min.width, ws.MaximumExtent());
  normal_h_ = DesignOuterPx(design_.client_height, frame_.height(), min.height, ws.MaximumExtent());
}

void Form::KeepFrame() {
  if (frame_kept_) return;
  frame_kept_ = true;
  WindowSystem& ws = App().window_system();
  const WindowFrame frame = ws.FrameOf(*this);
  if (frame == frame_) return;
  const PixelSize min = ws.MinimumSize(frame);
  normal_w_ = Within(static_cast<double>(normal_w_) - frame_.width() + frame.width(), min.width,
                     ws.MaximumExtent());
  normal_h_ = Within(static_cast<double>(normal_h_) - frame_.height() + frame.height(), min.height,
                     ws.MaximumExtent());
  frame_ = frame;
  // The outer size changed with the frame, the client area did not: no Resize.
  Changed(Member::kWidth);
  Changed(Member::kHeight);
}

Control* Form::control(std::string_view name, int16_t index) const {
  for (const ControlRef& c : controls_->items()) {
    if (c->name().view() == name && c->index() == index) return c.get();
  }
  return nullptr;
}

void Form::Changed(Member m) {
  if (loaded_) App().Notify(*this, m);
}

Status Form::Load() {
  if (loaded_) return kOk;
  // Refused before anything is made: a form of such a name does not load at all.
  if (Status s = CheckFormName(design_.name.view()); !s) return s;
  FormRef keep(this);
  loaded_ = true;
  visible_ = false;
  shown_since_load_ = false;
  state_ = kNormal;
  max_w_ = max_h_ = 0;
  // Every load starts from the design data: a form closed and loaded again looks as designed.
  name_ = design_.name;
  caption_ = design_.caption;
  tag_ = design_.tag;
  font_->set_owner(nullptr);
  font_ = Font::Make(design_.font);
  font_->set_owner(this);
  if (!frame_kept_) frame_ = App().window_system().FrameOf(*this);
  SizeFromDesign();
  left_ = top_ = kCascadeStep * (1 + App().forms().count() % 10);

  auto controls = MakeRef<ControlsCollection>();
  controls->items_.reserve(design_.controls.size());
  ControlDesign d;
  for (size_t i = 0; i < design_.controls.size(); ++i) {
    design_.controls.Get(i, d);
    controls->items_.push_back(CreateControl(*this, d));
  }
  for (size_t i = 0; i < design_.controls.size(); ++i) {
    const Text& container = design_.controls.container(i);
    if (container.empty()) continue;
    for (const ControlRef& c : controls->items_) {
      if (c->name() == container) {
        controls->items_[i]->set_container(c.get());
        break;
      }
    }
  }
  controls_ = controls;

  App().AddLoaded(*this);
  if (on_load_) {
    const SharedHandler handler = on_load_;
    App().RaiseEvent([&] { (*handler)(*this); });
  }
  return kOk;
}

void Form::DestroyControls() {
  for (const ControlRef& c : controls_->items()) c->Detach();
  // Whoever still holds a control or the old collection keeps a detached object, never a
  // dangling one; the form itself starts its next load with new controls.
  controls_ = MakeRef<ControlsCollection>();
}

Status Form::Unload() {
  if (!loaded_) return kOk;
  FormRef keep(this);
  visible_ = false;
  App().RemoveLoaded(*this);  // the view lets go of its windows here
  loaded_ = false;
  DestroyControls();
  return kOk;
}

Status Form::Show(int16_t style) {
  if (style != 0 && style != 1) return ErrNo::kInvalidPropertyValue;
  if (style == 1 && visible_) return ErrNo::kFormAlreadyDisplayed;
  const auto& modal = App().modal_stack();
  if (style == 0 && !visible_ && !modal.empty()) return ErrNo::kCantShowNonModal;
  FormRef keep(this);
  if (!loaded_) {
    if (Status s = Load(); !s) return s;
    if (!loaded_) return kOk;  // its Load handler unloaded it again
  }
  // Set before the form becomes visible, so that a view shows its window as a modal one.
  const bool was_modal = modal_;
  if (style == 1) modal_ = true;
  if (!visible_) {
    visible_ = true;
    Changed(Member::kVisible);
    // The window is on the screen now, and its frame what the window system gives it: the form
    // keeps that frame from here on, before the first Resize records its outer size.
    KeepFrame();
    if (!shown_since_load_) {
      shown_since_load_ = true;
      RaiseResize();
    }
  }
  if (style == 1 && loaded_ && visible_) App().RunModal(*this);
  modal_ = was_modal;
  return kOk;
}

Status Form::Hide() {
  if (!visible_) return kOk;
  visible_ = false;
  Changed(Member::kVisible);
  return kOk;
}

void Form::Refresh() {
  if (loaded_ && App().observer()) App().observer()->Refreshed(*this);
}

Status Form::SetSize(int32_t* side, double twips) {
  if (!std::isfinite(twips) || twips < 0) return ErrNo::kInvalidPropertyValue;
  const double px = TheScreen().ToPixels(twips);
  if (px > std::numeric_limits<int32_t>::max()) return ErrNo::kOverflow;
  if (state_ != kNormal) return ErrNo::kCantSizeMinimizedOrMaximized;
  // The window system keeps a window between its smallest and largest size.
  const WindowSystem& ws = App().window_system();
  const PixelSize min = ws.MinimumSize(frame_);
  const int32_t v = Within(px, side == &normal_w_ ? min.width : min.height, ws.MaximumExtent());
  if (*side == v) return kOk;
  *side = v;
  Changed(side == &normal_w_ ? Member::kWidth : Member::kHeight);
  RaiseResize();
  return kOk;
}

Status Form::SetWindowState(int32_t state) {
  if (state < kNormal || state > kMaximized) return ErrNo::kInvalidPropertyValue;
  if (state == state_) return kOk;
  state_ = static_cast<int16_t>(state);
  Changed(Member::kWindowState);
  RaiseResize();
  return kOk;
}

void Form::RaiseResize() {
  if (!loaded_ || !on_resize_) return;
  FormRef keep(this);
  const SharedHandler handler = on_resize_;
  App().RaiseEvent([&] { (*handler)(*this); });
}

void Form::set_on_click(std::string_view control, ControlHandler h) {
  // No handler is no entry: an empty one would be called, and throw, on the next click.
  if (!h) {
    click_handlers_.erase(std::string(control));
    return;
  }
  click_handlers_[std::string(control)] = std::move(h);
}

void Form::RaiseClick(Control& c) {
  auto it = click_handlers_.find(HandlerKey(c.name().view(), c.index()));
  if (it == click_handlers_.end()) it = click_handlers_.find(std::string(c.name().view()));
  if (it == click_handlers_.end()) return;
  FormRef keep(this);
  ControlRef keep_control(&c);
  // A copy: the handler may set another handler for its own control while it runs.
  const ControlHandler handler = it->second;
  App().RaiseEvent([&] { handler(*this, c); });
}

bool Form::accepts_input() const {
  return App().TakesInput(*this);
}

bool Form::TakesInputAt(const Control& c) const {
  return accepts_input() && c.form() == this && c.enabled() && c.visible();
}

bool Form::UserResizeClient(int32_t width_px, int32_t height_px) {
  if (!accepts_input() || state_ != kNormal) return false;
  const WindowSystem& ws = App().window_system();
  const PixelSize min = ws.MinimumSize(frame_);
  const int32_t w =
      Within(static_cast<double>(width_px) + frame_.width(), min.width, ws.MaximumExtent());
  const int32_t h =
      Within(static_cast<double>(height_px) + frame_.height(), min.height, ws.MaximumExtent());
  if (w == normal_w_ && h == normal_h_) return true;
  normal_w_ = w;
  normal_h_ = h;
  Changed(Member::kWidth);
  Changed(Member::kHeight);
  RaiseResize();
  return true;
}

bool Form::UserResize(double width_twips, double height_twips) {
  if (!accepts_input() || state_ != kNormal) return false;
  if (!std::isfinite(width_twips) || !std::isfinite(height_twips)) return false;
  const WindowSystem& ws = App().window_system();
  const PixelSize min = ws.MinimumSize(frame_);
  const Screen& s = TheScreen();
  const int32_t w = Within(s.ToPixels(width_twips), min.width, ws.MaximumExtent());
  const int32_t h = Within(s.ToPixels(height_twips), min.height, ws.MaximumExtent());
  return UserResizeClient(w - frame_.width(), h - frame_.height());
}

bool Form::UserSetWindowState(int16_t state, int32_t max_client_width_px,
                              int32_t max_client_height_px) {
  if (!accepts_input()) return false;
  if (state == kMaximized && max_client_width_px > 0 && max_client_height_px > 0) {
    const int32_t w =
        Within(static_cast<double>(max_client_width_px) + frame_.width(), 1, INT32_MAX);
    const int32_t h =
        Within(static_cast<double>(max_client_height_px) + frame_.height(), 1, INT32_MAX);
    const bool resized = state_ == kMaximized && (w != width_px() || h != height_px());
    max_w_ = w;
    max_h_ = h;
    if (resized) {
      Changed(Member::kWidth);
      Changed(Member::kHeight);
      RaiseResize();
      return true;
    }
  }
  return SetWindowState(state).ok();
}

bool Form::UserClick(Control& c) {
  if (!TakesInputAt(c)) return false;
  if (c.kind() == ControlKind::kCheckBox) static_cast<CheckBox&>(c).Toggle();
  RaiseClick(c);
  return true;
}

bool Form::UserSelectTab(Control& tab_dialog, int16_t tab) {
  if (!accepts_input() || tab_dialog.form() != this) return false;
  if (tab_dialog.kind() != ControlKind::kTabDialog) return false;
  return static_cast<TabDialog&>(tab_dialog).SetTab(tab).ok();
}

bool Form::UserSetText(Control& c, const Text& text) {
  if (!TakesInputAt(c)) return false;
  return SetMember(&c, Member::kText, Value(text)).ok();
}

bool Form::UserSelectRow(Control& c, int32_t row) {
  if (!TakesInputAt(c)) return false;
  return SetMember(&c, Member::kListIndex, Value(row)).ok();
}

bool Form::UserClose() {
  if (!accepts_input()) return false;
  return Unload().ok();
}

Result<Value> Form::Get(Member m) {
  const Screen& s = TheScreen();
  switch (m) {
    case Member::kName:
      return Value(name_);
    case Member::kCaption:
      return Value(caption_);
    case Member::kTag:
      return Value(tag_);
    case Member::kVisible:
      return Value(visible_);
    case Member::kWindowState:
      return Value(state_);
    case Member::kLeft:
      return Value(static_cast<float>(s.ToTwips(left_)));
    case Member::kTop:
      return Value(static_cast<float>(s.ToTwips(top_)));
    case Member::kWidth:
      return Value(static_cast<float>(s.ToTwips(width_px())));
    case Member::kHeight:
      return Value(static_cast<float>(s.ToTwips(height_px())));
    case Member::kScaleWidth:
      return Value(static_cast<float>(s.ToTwips(client_width_px())));
    case Member::kScaleHeight:
      return Value(static_cast<float>(s.ToTwips(client_height_px())));
    case Member::kFont:
      return Value(font_);
    case Member::kControls:
      return Value(controls_);
    case Member::kMDIChild:
      // An MDI parent form has no such property: this is how code tells it from other forms.
      if (kind() == FormKind::kMDIParent) return ErrNo::kNotSupported;
      return Value(kind() == FormKind::kMDIChild);
    case Member::kStartUpPosition:
      return Value(int16_t{3});
    default:
      return ErrNo::kNotSupported;
  }
}

Status Form::Set(Member m, const Value& v) {
  switch (m) {
    case Member::kCaption:
    case Member::kTag: {
      const auto t = ToText(v);
      if (!t) return t.error();
      (m == Member::kCaption ? caption_ : tag_) = *t;
      Changed(m);
      return kOk;
    }
    case Member::kVisible: {
      const auto b = ToBoolean(v);
      if (!b) return b.error();
      return *b ? Show(0) : Hide();
    }
    case Member::kWindowState: {
      const auto i = ToLong(v);
      if (!i) return i.error();
      return SetWindowState(*i);
    }
    case Member::kWidth:
    case Member::kHeight: {
      const auto d = ToDouble(v);
      if (!d) return d.error();
      return m == Member::kWidth ? SetWidth(*d) : SetHeight(*d);
    }
    case Member::kLeft:
    case Member::kTop: {
      const auto d = ToDouble(v);
      if (!d) return d.error();
      if (!std::isfinite(*d)) return ErrNo::kInvalidPropertyValue;
      if (state_ != kNormal) return ErrNo::kCantSizeMinimizedOrMaximized;
      const double px = TheScreen().ToPixels(*d);
      if (std::fabs(px) > App().window_system().MaximumExtent())
        return ErrNo::kInvalidPropertyValue;
      (m == Member::kLeft ? left_ : top_) = static_cast<int32_t>(px);
      Changed(m);
      return kOk;
    }
    case Member::kFont: {
      auto* other = dynamic_cast<Font*>(v.object());
      if (!other) return v.type() == VarType::kObject ? ErrNo::kObjectNotSet : ErrNo::kTypeMismatch;
      font_->set_owner(nullptr);
      font_ = Font::Make(other->design());
      font_->set_owner(this);
      Changed(Member::kFont);
      return kOk;
    }
    default:
      return Object::Set(m, v);
  }
}

Result<Value> Form::Call(Member m, std::span<const Value> args) {
  switch (m) {
    case Member::kRefresh:
      Refresh();
      return Value();
    case Member::kHide: {
      if (Status s = Hide(); !s) return s;
      return Value();
    }
    case Member::kShow: {
      int16_t style = 0;
      if (!args.empty() && !args[0].IsEmpty()) {
        const auto i = ToInteger(args[0]);
        if (!i) return i.error();
        style = *i;
      }
      if (Status s = Show(style); !s) return s;
      return Value();
    }
    default:
      return Object::Call(m, args);
  }
}

}  // namespace morvane::host
