/// @file
/// The base of the intrinsic controls: what every control of a form offers.
#pragma once

#include <cmath>
#include <cstdint>

#include "morvane/host/design.h"
#include "morvane/host/font.h"
#include "morvane/host/member_table.h"
#include "morvane/host/notices.h"
#include "morvane/host/object.h"
#include "morvane/host/rounding.h"
#include "morvane/host/screen.h"
#include "morvane/host/text_compare.h"
#include "morvane/host_export.h"

namespace morvane::host {

class Form;

/// Which of the four box sides or sizes a geometry call means: one accessor serves all four.
enum class Box : uint8_t { kLeft, kTop, kWidth, kHeight };
// A box member and its side are one subtraction apart.
static_assert(static_cast<int>(Member::kTop) - static_cast<int>(Member::kLeft) ==
                  static_cast<int>(Box::kTop) &&
              static_cast<int>(Member::kWidth) - static_cast<int>(Member::kLeft) ==
                  static_cast<int>(Box::kWidth) &&
              static_cast<int>(Member::kHeight) - static_cast<int>(Member::kLeft) ==
                  static_cast<int>(Box::kHeight));

/// The class of a control as its concrete class says, apart from the kind the control resembles:
/// each class of control has one, which names the class it derives from, up to Control's.
struct ControlClass {
  /// The class it derives from; null for Control's own.
  const ControlClass* base;
};

/// The base of the intrinsic controls: what every control of a form offers, its box kept in
/// whole pixels relative to its container.
class MORVANE_HOST_EXPORT Control : public Object, public FontOwner {
 public:
  /// The class tag of Control, the root of every class of control (As).
  static constexpr ControlClass kClass{nullptr};

  /// A control of a program's own kind, made by a design's `create`: it has the members that
  /// every control of the kind it resembles (its design's `kind`) has, and may put a table of its
  /// own in their place (set_members). `form` is the form that creates it.
  Control(Form& form, const ControlDesign& d);
  ~Control() override;

  /// The kind the control resembles: what members every control of it has, how it is shown. A
  /// program's own control may say a kind without being of that kind's class: what the control
  /// is, As says.
  ControlKind kind() const { return kind_; }
  /// The control as a `T` (a class of control with its own kClass), when its class is `T` or one
  /// derived from it; else null.
  ///@{
  template <class T>
  T* As() {
    return Is(T::kClass) ? static_cast<T*>(this) : nullptr;
  }
  template <class T>
  const T* As() const {
    return Is(T::kClass) ? static_cast<const T*>(this) : nullptr;
  }
  ///@}
  std::string_view TypeName() const override;
  const Control* AsControl() const override { return this; }
  Control* AsControl() override { return this; }
  /// Its Name, Index, Tag, Visible, Enabled and TabIndex.
  ///@{
  const Text& name() const { return name_; }
  int16_t index() const { return index_; }  ///< -1 outside a control array
  const Text& tag() const { return tag_; }
  /// Whether the Tag holds `word` anywhere, case ignored. For a caller that asks the same few
  /// words of every control again and again: it numbers them itself, `slot` 0 to 7, each slot
  /// always for the same word; the answer is found the first time a slot is asked after the Tag
  /// was set, and kept until it is set again.
  bool TagHas(int slot, std::string_view word) const {
    const auto bit = static_cast<uint8_t>(1u << slot);
    if (!(tag_asked_ & bit)) {
      tag_asked_ |= bit;
      if (ContainsIgnoringCase(tag_.view(), word)) {
        tag_found_ |= bit;
      } else {
        tag_found_ &= static_cast<uint8_t>(~bit);
      }
    }
    return (tag_found_ & bit) != 0;
  }
  bool visible() const { return visible_; }
  bool enabled() const { return enabled_; }
  int16_t tab_index() const { return tab_index_; }
  ///@}

  /// The form that holds the control; null once the form has unloaded it.
  Form* form() const { return form_; }
  /// The containing control (a frame or the tabbed-dialog control); null for the form itself.
  Control* container() const { return parent_ ? parent_->AsControl() : nullptr; }
  /// For a control on the tabbed-dialog control: the tab that holds it, else -1.
  int16_t tab() const { return tab_; }

  /// Every control but a Line has a box, kept in whole pixels relative to its container.
  bool has_box() const { return has_box_; }
  /// One side or size of its box, in pixels.
  int32_t box_px(Box b) const { return box_[static_cast<int>(b)]; }
  /// Null for the controls that have no font (Line, Image).
  Font* font() const { return font_.get(); }
  /// Whether controls of kind `k` have a font.
  static bool HasFont(ControlKind k);

  /// The members that every control of kind `k` has: Name, Tag, Visible, Enabled, Index,
  /// Container and Page (read only: the page of the tabbed dialog that holds it, which a control
  /// on no such dialog lacks); TabIndex and Font unless it is a Line or an Image; Left, Top, Width
  /// and Height unless it is a Line. A kind's own table starts from these.
  static const MemberTable& Members(ControlKind k);

  /// Sets one side or size in pixels, as the window system would take it, and tells the view.
  void SetBoxPx(Box b, int32_t px) {
    int32_t& held = box_[static_cast<int>(b)];
    if (held == px) return;
    held = px;
    Changed(BoxMember(b));
  }

  /// The accessors in the tables of the members that a scaling pass reads and sets on every
  /// control: Left, Top, Width and Height (one pair for the four), Tag and Font. Named and inline,
  /// so that a caller that finds one of them in a control's table may call it directly.
  ///@{
  static Result<double> BoxTwips(Object& o, Member m) {
    return PxToTwips(Self(o).box_[static_cast<int>(BoxOf(m))]);
  }
  static Status SetBoxTwips(Object& o, Member m, double twips) {
    Control& c = Self(o);
    double px = 0;
    if (Status s = TwipsToPx(twips, m >= Member::kWidth, px); !s) return s;
    if (c.moved_px_ != 0 && m == Member::kLeft && !c.HoldsMovedLeft(px)) return ErrNo::kOverflow;
    c.SetBoxPx(BoxOf(m), static_cast<int32_t>(px));
    return kOk;
  }
  static Result<Text> TagOf(Object& o, Member) { return Self(o).tag_; }
  static Result<Ref<Object>> FontOf(Object& o, Member) { return Ref<Object>(Self(o).font_); }
  ///@}
  /// Page and Container, which a pass reads to learn whether a tabbed dialog holds the control and
  /// whether its page is shown. Most controls are on no page, and say so at once.
  ///@{
  static Result<double> PageOf(Object& o, Member) {
    const Control& c = Self(o);
    if (c.tab_ < 0) return ErrNo::kNotSupported;
    const Control* holder = c.container();
    if (!holder || holder->kind() != ControlKind::kTabDialog) return ErrNo::kNotSupported;
    return c.tab_;
  }
  static Result<Ref<Object>> ContainerOf(Object& o, Member) {
    if (!Self(o).parent_) return ErrNo::kObjectUnloaded;
    return Ref<Object>(Self(o).parent_);
  }
  ///@}

  /// Whether a position or size in twips, as reported, converts to a 32-bit whole number (halves
  /// to even), as the layout scaler records every one: a value that does not would leave the
  /// control without a position to record. False for a value that is no number.
  static bool RecordableTwips(double twips) {
    const double r = RoundHalfEven(twips);
    return !IsNotANumber(r) && r >= -2147483648.0 && r <= 2147483647.0;
  }

  /// The font told that it changed: the kind adjusts to it, then the view hears of it.
  void FontChanged() final;

  /// Called by the form once it has created every control: the containing control, or the form
  /// itself for a control placed on the form.
  void set_parent(Object* parent) { parent_ = parent; }
  /// Called by a tabbed dialog for each control on its pages: how far it moves the control's Left
  /// when a page is shown or hidden. A Left is then refused unless the control can hold it moved
  /// that far either way.
  void set_moved_by_tabs(int32_t px) { moved_px_ = px; }
  /// How far a tabbed dialog moves the control's Left; 0 on no such dialog.
  int32_t moved_by_tabs_px() const { return moved_px_; }
  /// Called by the form when it unloads: the control no longer belongs to any form.
  void Detach();

  /// The widget that showed the control is gone, destroyed by the program that owned it: the
  /// control keeps its place in its form's Controls, so no other control's position changes, but
  /// every member it has fails from now on with kObjectUnloaded (a member it never had still with
  /// kNotSupported), so that a scaling pass passes over it; and it tells no view of anything.
  void ViewGone();
  /// Whether ViewGone was called.
  bool view_gone() const { return view_gone_; }

 protected:
  /// For a class of control: `members` is its table, `cls` its own kClass.
  Control(Form& form, const ControlDesign& d, const MemberTable& members, const ControlClass& cls);
  /// The control that `o`, an object of a control's table, is.
  static Control& Self(Object& o) { return static_cast<Control&>(o); }
  /// The side of a box member. A table hands the box accessors the four box members only; the
  /// mask keeps a caller that inlines them for some other member clear of the array's bounds.
  static Box BoxOf(Member m) {
    return static_cast<Box>((static_cast<int>(m) - static_cast<int>(Member::kLeft)) & 3);
  }
  /// The box member of side `b`.
  static Member BoxMember(Box b) {
    return static_cast<Member>(static_cast<int>(Member::kLeft) + static_cast<int>(b));
  }

  /// Tells the view that a member changed, while the control belongs to a form and has a view.
  void Changed(Member m) {
    if (form_ && !view_gone_) Notify(*this, m);
  }
  /// What a kind does when its form lets go of it, before it is detached.
  virtual void Detached() {}
  /// What a kind does when its font changed, before the view hears of it: a control whose size
  /// follows its font adjusts it here.
  virtual void AdjustToFont() {}

  /// Pixel value from a twips value for a side or size; refuses what no window could take, and
  /// with kOverflow a value the control could not report as a position the scaler can record.
  /// Inline: a scaling pass converts several positions of every control.
  static Status TwipsToPx(double twips, bool is_size, double& px) {
    if (!IsFiniteNumber(twips)) return ErrNo::kInvalidPropertyValue;
    if (is_size && twips < 0) return ErrNo::kInvalidPropertyValue;
    const Screen& s = TheScreen();
    px = s.ToPixels(twips);
    if (!s.HoldsPx(px)) return ErrNo::kOverflow;
    return kOk;
  }
  /// For a control that a tabbed dialog moves: whether a Left of `px` stays one the scaler can
  /// record when the dialog moves it either way. Out of line: few controls are on a dialog.
  bool HoldsMovedLeft(double px) const;
  /// A pixel position as the runtime reports it in twips: a single-precision number.
  static double PxToTwips(int32_t px) { return static_cast<float>(TheScreen().ToTwips(px)); }

  /// Left, Top, Width and Height in pixels.
  int32_t box_[static_cast<int>(Box::kHeight) + 1] = {0, 0, 0, 0};

 private:
  bool Is(const ControlClass& cls) const {
    for (const ControlClass* c = class_; c; c = c->base) {
      if (c == &cls) return true;
    }
    return false;
  }

  /// The small fields together, so that they share words.
  const ControlClass* class_;
  ControlKind kind_;
  bool has_box_;
  bool visible_ = true;
  bool enabled_ = true;
  bool view_gone_ = false;
  int16_t index_;
  int16_t tab_index_;
  int16_t tab_;
  int32_t moved_px_ = 0;  ///< how far a tabbed dialog moves it, 0 for a control on no such dialog
  Text name_;
  Text tag_;
  /// What TagHas found, one bit per slot asked since the Tag was set.
  mutable uint8_t tag_asked_ = 0;
  mutable uint8_t tag_found_ = 0;
  Form* form_;
  Object* parent_ = nullptr;
  Ref<Font> font_;
};

/// A counted reference to a control.
using ControlRef = Ref<Control>;

/// The type test that tells a Line from every other object. Inline: a scaling pass asks it of
/// every control.
inline bool IsLine(const Object* o) {
  const Control* c = o ? o->AsControl() : nullptr;
  return c && c->kind() == ControlKind::kLine;
}

}  // namespace morvane::host
