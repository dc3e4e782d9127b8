#include "morvane/host/form.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "morvane/host/controls/caption_controls.h"
#include "morvane/host/controls/option_button.h"
#include "morvane/host/controls/tab_dialog.h"
#include "morvane/host/convert.h"
#include "morvane/host/create_control.h"
#include "morvane/host/design_check.h"
#include "morvane/host/form_name.h"
#include "morvane/host/member_access.h"
#include "morvane/host/notices.h"
#include "morvane/host/runtime.h"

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

// The option button that a control is: of that kind and of that class (a program's own control
// of that kind is none, and a program's own class derived from it that says another kind is
// none either).
OptionButton* AsOptionButton(Control* c) {
  return c->kind() == ControlKind::kOptionButton ? c->As<OptionButton>() : nullptr;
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
    : Object(Members(design.kind)),
      design_(std::move(design)),
      name_(design_.name),
      caption_(design_.caption),
      tag_(design_.tag),
      controls_(MakeRef<ControlsCollection>()) {
  AdoptFont(font_, design_.font, *this);
  frame_ = TheRuntime().window_system().FrameOf(*this);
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
      return TheRuntime().window_system().MinimizedSize(frame_).width;
    case kMaximized:
      return max_w_ > 0 ? max_w_ : TheRuntime().window_system().MaximizedSize(*this, frame_).width;
    default:
      return normal_w_;
  }
}

int32_t Form::height_px() const {
  switch (state_) {
    case kMinimized:
      return TheRuntime().window_system().MinimizedSize(frame_).height;
    case kMaximized:
      return max_h_ > 0 ? max_h_ : TheRuntime().window_system().MaximizedSize(*this, frame_).height;
    default:
      return normal_h_;
  }
}

void Form::SizeFromDesign() {
  const WindowSystem& ws = TheRuntime().window_system();
  const PixelSize min = ws.MinimumSize(frame_);
  normal_w_ = DesignOuterPx(design_.client_width, frame_.width(), min.width, ws.MaximumExtent());
  normal_h_ = DesignOuterPx(design_.client_height, frame_.height(), min.height, ws.MaximumExtent());
}

void Form::KeepFrame() {
  if (frame_kept_) return;
  frame_kept_ = true;
  WindowSystem& ws = TheRuntime().window_system();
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
  if (loaded_) Notify(*this, m);
}

Status Form::Load() {
  if (loaded_) return kOk;
  // Refused before anything is made: a form of such a name does not load at all.
  if (Status s = CheckFormName(design_.name.view()); !s) return s;
  std::vector<int32_t> holders;
  if (Status s = CheckDesign(design_.controls, holders); !s) return s;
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
  AdoptFont(font_, design_.font, *this);
  if (!frame_kept_) frame_ = TheRuntime().window_system().FrameOf(*this);
  SizeFromDesign();
  left_ = top_ = kCascadeStep * (1 + TheRuntime().loaded_forms() % 10);

  auto controls = MakeRef<ControlsCollection>();
  auto& items = controls->items_;
  items.reserve(design_.controls.size());
  const FontDesign font = font_->design();
  ControlDesign d;
  for (size_t i = 0; i < design_.controls.size(); ++i) {
    design_.controls.Get(i, d);
    Result<ControlRef> c = CreateControl(*this, d, font);
    if (!c) {
      // Nothing made is kept, and what a program's constructor kept belongs to no form: the form
      // is as unloaded as before.
      for (const ControlRef& made : items) made->Detach();
      loaded_ = false;
      return c.status();
    }
    items.push_back(std::move(*c));
  }
  controls_ = controls;
  OptionGroups groups;
  for (size_t i = 0; i < items.size(); ++i) {
    Place(*items[i], holders[i] < 0 ? nullptr : items[static_cast<size_t>(holders[i])].get(),
          &groups);
  }

  TheRuntime().AddLoaded(*this);
  if (on_load_) {
    const SharedHandler handler = on_load_;
    TheRuntime().RaiseEvent([&] { (*handler)(*this); });
  }
  return kOk;
}

void Form::Place(Control& c, Control* holder, OptionGroups* groups) {
  Object* parent = holder ? static_cast<Object*>(holder) : this;
  c.set_parent(parent);
  // By its class, not its kind: a program's own control may resemble a tabbed dialog.
  if (auto* tabs = holder ? holder->As<TabDialog>() : nullptr) tabs->AddControl(c);
  // By its class too: a program's own control that resembles an option button is none.
  auto* button = AsOptionButton(&c);
  if (!button) return;
  // The buttons of one container are one group.
  std::shared_ptr<OptionButton::Group> group;
  if (groups) {
    group = (*groups)[parent];
  } else {
    for (const ControlRef& other : controls_->items()) {
      const OptionButton* peer = AsOptionButton(other.get());
      if (peer && peer != button && other->container() == c.container() && !other->view_gone()) {
        group = peer->group();
        if (group) break;
      }
    }
  }
  if (!group) group = std::make_shared<OptionButton::Group>();
  if (groups) (*groups)[parent] = group;
  button->Join(std::move(group));
}

Result<ControlRef> Form::AddControl(const ControlDesign& d) {
  if (!loaded_) return ErrNo::kObjectUnloaded;
  if (control(d.name.view(), d.index)) return ErrNo::kInvalidPropertyValue;
  // The first control of the container's name, as a load finds it.
  Control* holder = nullptr;
  if (!d.container.empty()) {
    for (const ControlRef& other : controls_->items()) {
      if (other->name() == d.container) {
        holder = other.get();
        break;
      }
    }
  }
  // Refused as the same design in a form's design data is: a position the scaler could not
  // record, or one that a tabbed dialog would move past that (and past what a pixel can hold).
  if (Status s = CheckCoordinates(d, holder && holder->As<TabDialog>()); !s) return s;
  FormRef keep(this);
  Result<ControlRef> made = CreateControl(*this, d, font_->design());
  if (!made) return made.error();
  ControlRef c = std::move(*made);
  controls_->items_.push_back(c);
  Place(*c, holder);
  return c;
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
  TheRuntime().RemoveLoaded(*this);  // the view lets go of its windows here
  loaded_ = false;
  DestroyControls();
  return kOk;
}

Status Form::Show(int16_t style) {
  if (style != 0 && style != 1) return ErrNo::kInvalidPropertyValue;
  if (style == 1 && visible_) return ErrNo::kFormAlreadyDisplayed;
  const auto& modal = TheRuntime().modal_stack();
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
  if (style == 1 && loaded_ && visible_) TheRuntime().RunModal(*this);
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
  if (loaded_) NotifyRefreshed(*this);
}

Status Form::SetSize(int32_t* side, double twips) {
  if (!std::isfinite(twips) || twips < 0) return ErrNo::kInvalidPropertyValue;
  const double px = TheScreen().ToPixels(twips);
  if (px > std::numeric_limits<int32_t>::max()) return ErrNo::kOverflow;
  if (state_ != kNormal) return ErrNo::kCantSizeMinimizedOrMaximized;
  // The window system keeps a window between its smallest and largest size.
  const WindowSystem& ws = TheRuntime().window_system();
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
  TheRuntime().RaiseEvent([&] { (*handler)(*this); });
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
  TheRuntime().RaiseEvent([&] { handler(*this, c); });
}

bool Form::accepts_input() const {
  return TheRuntime().TakesInput(*this);
}

bool Form::TakesInputAt(const Control& c) const {
  return accepts_input() && c.form() == this && c.enabled() && c.visible();
}

bool Form::UserResizeClient(int32_t width_px, int32_t height_px) {
  return accepts_input() && TakeClientSize(width_px, height_px);
}

bool Form::TakeClientSize(int32_t width_px, int32_t height_px) {
  if (state_ != kNormal) return false;
  const WindowSystem& ws = TheRuntime().window_system();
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
  const WindowSystem& ws = TheRuntime().window_system();
  const PixelSize min = ws.MinimumSize(frame_);
  const Screen& s = TheScreen();
  const int32_t w = Within(s.ToPixels(width_twips), min.width, ws.MaximumExtent());
  const int32_t h = Within(s.ToPixels(height_twips), min.height, ws.MaximumExtent());
  return UserResizeClient(w - frame_.width(), h - frame_.height());
}

bool Form::UserSetWindowState(int16_t state, int32_t max_client_width_px,
                              int32_t max_client_height_px) {
  return accepts_input() && TakeWindowState(state, max_client_width_px, max_client_height_px);
}

bool Form::TakeWindowState(int16_t state, int32_t max_client_width_px,
                           int32_t max_client_height_px) {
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
  // By class: a program's own control of a kind that resembles these does its own clicking.
  if (c.kind() == ControlKind::kCheckBox) {
    if (auto* box = c.As<CheckBox>()) box->Toggle();
  }
  if (OptionButton* button = AsOptionButton(&c)) button->Choose();
  RaiseClick(c);
  return true;
}

bool Form::UserSelectTab(Control& tab_dialog, int16_t tab) {
  if (!accepts_input() || tab_dialog.form() != this) return false;
  auto* tabs = tab_dialog.As<TabDialog>();
  return tabs && tabs->SetTab(tab).ok();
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

const MemberTable& Form::Members(FormKind kind) {
  // A position or size in twips, from pixels, as a single-precision number.
  static constexpr auto kTwips = [](int32_t px) -> double {
    return static_cast<float>(TheScreen().ToTwips(px));
  };
  static constexpr auto kGetText = [](Object& o, Member m) -> Result<Text> {
    const Form& f = Self(o);
    return m == Member::kName ? f.name_ : m == Member::kCaption ? f.caption_ : f.tag_;
  };
  static constexpr auto kSetText = [](Object& o, Member m, const Text& t) -> Status {
    Form& f = Self(o);
    (m == Member::kCaption ? f.caption_ : f.tag_) = t;
    f.Changed(m);
    return kOk;
  };
  static constexpr auto kGetPlace = [](Object& o, Member m) -> Result<double> {
    const Form& f = Self(o);
    switch (m) {
      case Member::kLeft:
        return kTwips(f.left_);
      case Member::kTop:
        return kTwips(f.top_);
      case Member::kWidth:
        return kTwips(f.width_px());
      case Member::kHeight:
        return kTwips(f.height_px());
      case Member::kScaleWidth:
        return kTwips(f.client_width_px());
      default:
        return kTwips(f.client_height_px());
    }
  };
  static constexpr auto kSetPosition = [](Object& o, Member m, double twips) -> Status {
    Form& f = Self(o);
    if (!std::isfinite(twips)) return ErrNo::kInvalidPropertyValue;
    if (f.state_ != kNormal) return ErrNo::kCantSizeMinimizedOrMaximized;
    const double px = TheScreen().ToPixels(twips);
    if (std::fabs(px) > TheRuntime().window_system().MaximumExtent())
      return ErrNo::kInvalidPropertyValue;
    (m == Member::kLeft ? f.left_ : f.top_) = static_cast<int32_t>(px);
    f.Changed(m);
    return kOk;
  };
  static constexpr auto kSetSize = [](Object& o, Member m, double twips) -> Status {
    return m == Member::kWidth ? Self(o).SetWidth(twips) : Self(o).SetHeight(twips);
  };
  static const MemberTable kMDIParent{
      {Member::kName, TextMember(kGetText)},
      {Member::kCaption, TextMember(kGetText, kSetText)},
      {Member::kTag, TextMember(kGetText, kSetText)},
      {Member::kVisible,
       TruthMember([](Object& o, Member) -> Result<bool> { return Self(o).visible_; },
                   [](Object& o, Member, bool b) -> Status {
                     return b ? Self(o).Show(0) : Self(o).Hide();
                   })},
      {Member::kWindowState,
       NumberMember(
           NumberType::kInteger, [](Object& o, Member) -> Result<double> { return Self(o).state_; },
           [](Object& o, Member, double v) -> Status {
             const auto i = ToLong(v);
             if (!i) return i.error();
             return Self(o).SetWindowState(*i);
           })},
      {Member::kLeft, NumberMember(NumberType::kSingle, kGetPlace, kSetPosition)},
      {Member::kTop, NumberMember(NumberType::kSingle, kGetPlace, kSetPosition)},
      {Member::kWidth, NumberMember(NumberType::kSingle, kGetPlace, kSetSize)},
      {Member::kHeight, NumberMember(NumberType::kSingle, kGetPlace, kSetSize)},
      {Member::kScaleWidth, NumberMember(NumberType::kSingle, kGetPlace)},
      {Member::kScaleHeight, NumberMember(NumberType::kSingle, kGetPlace)},
      {Member::kFont,
       ObjectMember([](Object& o, Member) -> Result<ObjectRef> { return ObjectRef(Self(o).font_); },
                    [](Object& o, Member, Object* other) -> Status {
                      auto* font = dynamic_cast<Font*>(other);
                      if (!font) return ErrNo::kObjectNotSet;
                      Form& f = Self(o);
                      AdoptFont(f.font_, font->design(), f);
                      f.Changed(Member::kFont);
                      return kOk;
                    })},
      {Member::kControls, ObjectMember([](Object& o, Member) -> Result<ObjectRef> {
         return ObjectRef(Self(o).controls_);
       })},
      {Member::kStartUpPosition,
       NumberMember(NumberType::kInteger, [](Object&, Member) -> Result<double> { return 3; })},
      {Member::kRefresh,
       MethodMember([](Object& o, Member, std::span<const Value>) -> Result<Value> {
         Self(o).Refresh();
         return Value();
       })},
      {Member::kHide, MethodMember([](Object& o, Member, std::span<const Value>) -> Result<Value> {
         if (Status s = Self(o).Hide(); !s) return s;
         return Value();
       })},
      {Member::kShow,
       MethodMember([](Object& o, Member, std::span<const Value> args) -> Result<Value> {
         int16_t style = 0;
         if (!args.empty() && !args[0].IsEmpty()) {
           const auto i = ToInteger(args[0]);
           if (!i) return i.error();
           style = *i;
         }
         if (Status s = Self(o).Show(style); !s) return s;
         return Value();
       })},
  };
  static const MemberTable kOther{
      kMDIParent,
      {
          {Member::kMDIChild, TruthMember([](Object& o, Member) -> Result<bool> {
             return Self(o).kind() == FormKind::kMDIChild;
           })},
      }};
  return kind == FormKind::kMDIParent ? kMDIParent : kOther;
}

}  // namespace morvane::host
