/*
 * Gives each control the state shared by all kinds: identity, visibility, font and a box in whole
 * pixels. The constructor picks a member table by kind and fills the fields from the design. The
 * table's entries are small functions that read or write those fields through the generic Object,
 * and the setters for visibility and font report a change with Changed so that the view can
 * follow. The tables build on one another, from the members of every control, through those with a
 * box, to those with a font and a tab index.
 */
#include "morvane/host/control.h"

#include <algorithm>

#include "morvane/host/convert.h"

namespace morvane::host {
namespace {

// Only Members asks this, to keep TabIndex out of the table of a kind that takes no place in the
// tab order.
bool HasTabIndex(ControlKind k) {
  return k != ControlKind::kLine && k != ControlKind::kImage;
}

}  // namespace

// Chooses the table from the design's kind, then leaves the work to the constructor below.
Control::Control(Form& form, const ControlDesign& d) : Control(form, d, Members(d.kind)) {}

Control::Control(Form& form, const ControlDesign& d, const MemberTable& members)
    : Object(members),
      kind_(d.kind),
      name_(d.name),
      index_(d.index),
      tag_(d.tag),
      tab_index_(d.tab_index),
      tab_(d.tab),
      form_(&form) {
  // Either its own font or a copy of the form's, which the form puts into the design it creates
  // the control from: never the form's font object itself.
  if (HasFont(kind_)) AdoptFont(font_, d.font ? *d.font : FontDesign{}, *this);
  // The design is in twips and the box in pixels: at 96 dpi a Left of 240 twips becomes 240 / 15 =
  // 16. Left and Top may be negative, but a negative width or height becomes 0.
  const Screen& s = TheScreen();
  box_[0] = s.DesignPixels(d.left);
  box_[1] = s.DesignPixels(d.top);
  box_[2] = std::max(0, s.DesignPixels(d.width));
  box_[3] = std::max(0, s.DesignPixels(d.height));
}

// The font is reference-counted and may outlive the control while someone else holds it, so its
// link back to the control must be cut here.
Control::~Control() {
  if (font_) font_->set_owner(nullptr);
}

// The switch has no default, so a compiler can warn when a new kind lacks its name; a value
// outside the enumerators ends at "Control".
std::string_view Control::TypeName() const {
  switch (kind_) {
    case ControlKind::kCommandButton:
      return "CommandButton";
    case ControlKind::kTextBox:
      return "TextBox";
    case ControlKind::kCheckBox:
      return "CheckBox";
    case ControlKind::kListBox:
      return "ListBox";
    case ControlKind::kComboBox:
      return "ComboBox";
    case ControlKind::kFrame:
      return "Frame";
    case ControlKind::kLabel:
      return "Label";
    case ControlKind::kLine:
      return "Line";
    case ControlKind::kImage:
      return "Image";
    case ControlKind::kFileListBox:
      return "FileListBox";
    case ControlKind::kTabDialog:
      return "SSTab";
  }
  return "Control";
}

// Once this has run, reading Container answers kObjectUnloaded, because the entry in Members tests
// the pointer cleared here.
void Control::Detach() {
  form_ = nullptr;
  parent_ = nullptr;
}

// The size adjustment comes first, so when the view hears of the font the control already has its
// new size.
void Control::FontChanged() {
  AdjustToFont();
  // A control that its form has unloaded has no window left: the view must not hear of it.
  Changed(Member::kFont);
}

// Each table is a function-local static, built on the first call and shared by all controls of the
// matching kinds.
const MemberTable& Control::Members(ControlKind k) {
  // Serves two members: whatever is not kVisible reads enabled_, so register it for Visible and
  // Enabled only.
  static constexpr auto kGetShown = [](Object& o, Member m) -> Result<bool> {
    return m == Member::kVisible ? Self(o).visible_ : Self(o).enabled_;
  };
  static constexpr auto kSetShown = [](Object& o, Member m, bool b) -> Status {
    Control& c = Self(o);
    bool& field = (m == Member::kVisible) ? c.visible_ : c.enabled_;
    // Setting the value it already has succeeds without telling the view.
    if (field == b) return kOk;
    field = b;
    c.Changed(m);
    return kOk;
  };
  // Every control.
  static const MemberTable kEvery{
      {Member::kName, TextMember([](Object& o, Member) -> Result<Text> { return Self(o).name_; })},
      {Member::kTag, TextMember(TagOf,
                                [](Object& o, Member, const Text& t) -> Status {
                                  Self(o).tag_ = t;
                                  return kOk;
                                })},
      {Member::kVisible, TruthMember(kGetShown, kSetShown)},
      {Member::kEnabled, TruthMember(kGetShown, kSetShown)},
      {Member::kIndex, NumberMember(NumberType::kInteger,
                                    [](Object& o, Member) -> Result<double> {
                                      // A control outside a control array has index -1, so reading
                                      // its Index is an error, not a number.
                                      if (Self(o).index_ < 0) return ErrNo::kNotSupported;
                                      return Self(o).index_;
                                    })},
      {Member::kContainer, ObjectMember([](Object& o, Member) -> Result<ObjectRef> {
         if (!Self(o).parent_) return ErrNo::kObjectUnloaded;
         return ObjectRef(Self(o).parent_);
       })},
  };
  // With a box.
  static const MemberTable kBoxed{
      kEvery,
      {
          {Member::kLeft, NumberMember(NumberType::kSingle, BoxTwips, SetBoxTwips)},
          {Member::kTop, NumberMember(NumberType::kSingle, BoxTwips, SetBoxTwips)},
          {Member::kWidth, NumberMember(NumberType::kSingle, BoxTwips, SetBoxTwips)},
          {Member::kHeight, NumberMember(NumberType::kSingle, BoxTwips, SetBoxTwips)},
      }};
  // With a box, a font and a place in the tab order.
  static const MemberTable kWithFont{
      kBoxed,
      {
          {Member::kTabIndex,
           NumberMember(
               NumberType::kInteger,
               [](Object& o, Member) -> Result<double> { return Self(o).tab_index_; },
               [](Object& o, Member, double v) -> Status {
                 const auto i = ToInteger(v);
                 if (!i) return i.error();
                 // 0 is the lowest tab index. The value is stored as given, with no check for
                 // another control using it and no notice to the view.
                 if (*i < 0) return ErrNo::kInvalidPropertyValue;
                 Self(o).tab_index_ = *i;
                 return kOk;
               })},
          {Member::kFont, ObjectMember(FontOf,
                                       // `Set ctl.Font = other`: the control takes the other font's
                                       // settings, not the object.
                                       [](Object& o, Member, Object* other) -> Status {
                                         // dynamic_cast gives null both for a null pointer and for
                                         // an object that is not a Font, so both end in
                                         // kObjectNotSet.
                                         auto* font = dynamic_cast<Font*>(other);
                                         if (!font) return ErrNo::kObjectNotSet;
                                         Control& c = Self(o);
                                         AdoptFont(c.font_, font->design(), c);
                                         // Must follow AdoptFont, so that the size adjustment
                                         // works with the new settings.
                                         c.FontChanged();
                                         return kOk;
                                       })},
      }};
  if (k == ControlKind::kLine) return kEvery;
  if (!HasFont(k) || !HasTabIndex(k)) return kBoxed;
  return kWithFont;
}

}  // namespace morvane::host
