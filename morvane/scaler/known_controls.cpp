/*
 * Decides, by comparing accessor pointers in member tables, which controls a scaling pass may set
 * by direct calls. KnownControls tests the collection's Item and Resolve tests a control's table.
 * A mismatch gives null or an entry with `known` false, and ScaleControls then hands those
 * controls to `others`. ScaleCentredControls runs that same loop with the centring compiled in.
 */
#include "morvane/scaler/known_controls.h"

#include "morvane/host/controls/line.h"
#include "morvane/host/controls/list_controls.h"
#include "morvane/host/controls/tab_dialog.h"
#include "morvane/host/text_compare.h"
#include "morvane/scaler/font_rule.h"
#include "morvane/scaler/statements.h"

namespace modMorvane {

using host::Box;
using host::ErrNo;
using host::Member;
using host::MemberType;

KnownKind KnownKinds::Resolve(const host::MemberTable& t, host::ControlKind kind) {
  using host::Control;
  using host::Line;
  KnownKind k;
  // Set before the first test, so a refused table is remembered too: For() compares this pointer
  // and does not resolve it again.
  k.table = &t;
  const auto number = [&t](Member m, host::MemberAccessor::NumberGetter get,
                           host::MemberAccessor::NumberSetter set) {
    const host::MemberAccessor& a = t[m];
    return a.type == MemberType::kNumber && a.get.number == get && a.set.number == set;
  };
  // For Tag, Page and Container the getter alone is compared, since the pass reads them and sets
  // none.
  if (t[Member::kTag].type != MemberType::kText || t[Member::kTag].get.text != &Control::TagOf) {
    return k;
  }
  if (t[Member::kPage].type != MemberType::kNumber ||
      t[Member::kPage].get.number != &Control::PageOf) {
    return k;
  }
  if (t[Member::kContainer].type != MemberType::kObject ||
      t[Member::kContainer].get.object != &Control::ContainerOf) {
    return k;
  }
  const host::MemberAccessor& font = t[Member::kFont];
  if (font.type == MemberType::kObject && font.get.object == &Control::FontOf) {
    // A table with no Font at all may still be known; a Font answered by another getter may not.
    k.font = true;
  } else if (font.type != MemberType::kNone) {
    return k;
  }
  if (t[Member::kLeft].type == MemberType::kNone) {
    for (Member m : {Member::kX1, Member::kY1, Member::kX2, Member::kY2}) {
      if (!number(m, &Line::PointTwips, &Line::SetPointTwips)) return k;
    }
    k.line = true;
    // ScaleKnownControl casts to host::Line on `line` alone, so the kind must agree with the
    // members.
    k.known = kind == host::ControlKind::kLine;
    return k;
  }
  for (Member m : {Member::kLeft, Member::kTop, Member::kWidth}) {
    if (!number(m, &Control::BoxTwips, &Control::SetBoxTwips)) return k;
  }
  // With a box, ScaleKnownControl takes a failed Left to mean that X1 fails as well, which holds
  // only if the table lacks X1.
  if (t[Member::kX1].type != MemberType::kNone) return k;
  if (number(Member::kHeight, &Control::BoxTwips, &Control::SetBoxTwips)) {
    k.height = KnownKind::Height::kBox;
  } else if (number(Member::kHeight, &Control::BoxTwips, &host::ListBox::SetHeightTwips)) {
    k.height = KnownKind::Height::kRows;
  } else if (number(Member::kHeight, &Control::BoxTwips, &host::ComboBox::RefuseHeightTwips)) {
    k.height = KnownKind::Height::kRefused;
  } else {
    return k;
  }
  k.known = kind != host::ControlKind::kLine;
  return k;
}

host::ControlsCollection* KnownControls(host::Object* controls) {
  if (!controls) return nullptr;
  const host::MemberAccessor& item = controls->members()[Member::kItem];
  if (item.type != MemberType::kObjectArray ||
      item.get.object_item != &host::ControlsCollection::ItemAt) {
    return nullptr;
  }
  // The matching ItemAt is what justifies this downcast.
  return static_cast<host::ControlsCollection*>(controls);
}

int32_t ScaleCentredControls(KnownPass pass, host::ControlsCollection* known, int32_t count,
                             const ScaleOthers& others) {
  return ScaleControls<true>(pass, known, count, others);
}

}  // namespace modMorvane
