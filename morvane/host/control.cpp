#include "morvane/host/control.h"

#include <algorithm>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "morvane/host/control_kinds.h"
#include "morvane/host/convert.h"
#include "morvane/host/value.h"

namespace morvane::host {
Control::Control(Form& form, const ControlDesign& d) : Control(form, d, Members(d.kind), kClass) {}

Control::Control(Form& form, const ControlDesign& d, const MemberTable& members,
                 const ControlClass& cls)
    : Object(members),
      class_(&cls),
      kind_(d.kind),
      has_box_(KindInfo(d.kind).has_box),
      index_(d.index),
      tab_index_(d.tab_index),
      tab_(d.tab),
      name_(d.name),
      tag_(d.tag),
      form_(&form) {
  // Either its own font or a copy of the form's, which the form puts into the design it creates
  // the control from: never the form's font object itself.
  if (HasFont(kind_)) AdoptFont(font_, d.font ? *d.font : FontDesign{}, *this);
  const Screen& s = TheScreen();
  box_[0] = s.DesignPixels(d.left);
  box_[1] = s.DesignPixels(d.top);
  box_[2] = std::max(0, s.DesignPixels(d.width));
  box_[3] = std::max(0, s.DesignPixels(d.height));
}

Control::~Control() {
  if (font_) font_->set_owner(nullptr);
}

std::string_view Control::TypeName() const {
  return KindInfo(kind_).type_name;
}

bool Control::HasFont(ControlKind k) {
  return KindInfo(k).has_font;
}

bool Control::HoldsMovedLeft(double px) const {
  return TheScreen().HoldsPx(px, moved_px_);
}

void Control::Detach() {
  Detached();
  form_ = nullptr;
  parent_ = nullptr;
}

namespace {

// A table in which every member of `base` fails as a control without a view fails, each with the
// type it has, so that a caller asking for a number, a text or a method meets the same error.
// Made once for each table it starts from, as a program's own kind's table is.
const MemberTable& GoneMembers(const MemberTable& base) {
  static constexpr auto kGone = ErrNo::kObjectUnloaded;
  static std::vector<std::pair<const MemberTable*, std::unique_ptr<const MemberTable>>> made;
  for (const auto& [from, table] : made) {
    if (from == &base || table.get() == &base) return *table;
  }
  std::vector<MemberEntry> own;
  for (size_t i = 0; i < static_cast<size_t>(Member::kCOUNT); ++i) {
    const auto m = static_cast<Member>(i);
    switch (base[m].type) {
      case MemberType::kNone:
        continue;
      case MemberType::kMethod:
        own.push_back(
            {m, MethodMember([](Object&, Member, std::span<const Value>) -> Result<Value> {
               return kGone;
             })});
        break;
      case MemberType::kTextArray:
        own.push_back(
            {m, TextArrayMember(
                    [](Object&, Member, int32_t) -> Result<Text> { return kGone; },
                    [](Object&, Member, int32_t, const Value&) -> Status { return kGone; })});
        break;
      case MemberType::kObjectArray:
        own.push_back({m, ObjectArrayMember([](Object&, Member, int32_t) -> Result<ObjectRef> {
                         return kGone;
                       })});
        break;
      default:
        own.push_back(
            {m, ValueMember([](Object&, Member) -> Result<Value> { return kGone; },
                            [](Object&, Member, const Value&) -> Status { return kGone; })});
        break;
    }
  }
  made.emplace_back(&base,
                    std::make_unique<const MemberTable>(base, std::span<const MemberEntry>(own)));
  return *made.back().second;
}

}  // namespace

void Control::ViewGone() {
  if (view_gone_) return;
  view_gone_ = true;
  set_members(GoneMembers(members()));
  // Whoever still holds the font may change it; the control hears of it no more.
  if (font_) font_->set_owner(nullptr);
}

void Control::FontChanged() {
  AdjustToFont();
  // A control that its form has unloaded has no window left: the view must not hear of it.
  Changed(Member::kFont);
}

const MemberTable& Control::Members(ControlKind k) {
  static constexpr auto kGetShown = [](Object& o, Member m) -> Result<bool> {
    return m == Member::kVisible ? Self(o).visible_ : Self(o).enabled_;
  };
  static constexpr auto kSetShown = [](Object& o, Member m, bool b) -> Status {
    Control& c = Self(o);
    bool& field = (m == Member::kVisible) ? c.visible_ : c.enabled_;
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
                                  Self(o).tag_asked_ = 0;
                                  return kOk;
                                })},
      {Member::kVisible, TruthMember(kGetShown, kSetShown)},
      {Member::kEnabled, TruthMember(kGetShown, kSetShown)},
      {Member::kIndex, NumberMember(NumberType::kInteger,
                                    [](Object& o, Member) -> Result<double> {
                                      if (Self(o).index_ < 0) return ErrNo::kNotSupported;
                                      return Self(o).index_;
                                    })},
      {Member::kContainer, ObjectMember(ContainerOf)},
      {Member::kPage, NumberMember(NumberType::kInteger, PageOf)},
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
                 if (*i < 0) return ErrNo::kInvalidPropertyValue;
                 Self(o).tab_index_ = *i;
                 return kOk;
               })},
          {Member::kFont, ObjectMember(FontOf,
                                       // `Set ctl.Font = other`: the control takes the other font's
                                       // settings, not the object.
                                       [](Object& o, Member, Object* other) -> Status {
                                         auto* font = dynamic_cast<Font*>(other);
                                         if (!font) return ErrNo::kObjectNotSet;
                                         Control& c = Self(o);
                                         AdoptFont(c.font_, font->design(), c);
                                         c.FontChanged();
                                         return kOk;
                                       })},
      }};
  const ControlKindInfo& kind = KindInfo(k);
  if (!kind.has_box) return kEvery;
  if (!kind.has_font || !kind.has_tab_index) return kBoxed;
  return kWithFont;
}

}  // namespace morvane::host
