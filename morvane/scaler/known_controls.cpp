#include "morvane/scaler/known_controls.h"

#include <cmath>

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

namespace {

constexpr int32_t Number(ErrNo n) {
  return static_cast<int32_t>(n);
}

inline int32_t CellOf(bool stored, ControlTable::Row row, int32_t i) {
  return stored || static_cast<uint32_t>(i) < row.stored ? row.cells[i] : 0;
}

// What Control::SetBoxTwips and the list box's and combo box's Height do, with the pass's screen:
// the error number, or 0 when the side was set.
int32_t SetSide(const host::Screen& screen, const KnownKind& k, host::Control& c, Box b,
                double twips) {
  // Every value set is finite: a 32-bit cell times a finite ratio, or a sum of two such, so the
  // setters' test for an infinity or NaN cannot fail here.
  const bool is_size = b >= Box::kWidth;
  if (is_size && twips < 0) return Number(ErrNo::kInvalidPropertyValue);
  const double px = screen.ToPixels(twips);
  if (!screen.HoldsPx(px)) return Number(ErrNo::kOverflow);
  if (b == Box::kHeight && k.height != KnownKind::Height::kBox) {
    if (k.height == KnownKind::Height::kRefused) return Number(ErrNo::kReadOnlyProperty);
    static_cast<host::ListBox&>(c).SetHeightPx(static_cast<int32_t>(px));
    return 0;
  }
  const int32_t moved = c.moved_by_tabs_px();
  if (moved != 0 && b == Box::kLeft && !screen.HoldsPx(px, moved)) return Number(ErrNo::kOverflow);
  c.SetBoxPx(b, static_cast<int32_t>(px));
  return 0;
}

// A position in twips as the control reports it, whether it converts to a 32-bit whole number.
inline bool Recordable(double twips) {
  return host::Control::RecordableTwips(twips);
}

}  // namespace

KnownKind KnownKinds::Resolve(const host::MemberTable& t) {
  using host::Control;
  using host::Line;
  KnownKind k;
  k.table = &t;
  const auto number = [&t](Member m, host::MemberAccessor::NumberGetter get,
                           host::MemberAccessor::NumberSetter set) {
    const host::MemberAccessor& a = t[m];
    return a.type == MemberType::kNumber && a.get.number == get && a.set.number == set;
  };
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
    k.font = true;
  } else if (font.type != MemberType::kNone) {
    return k;
  }
  if (t[Member::kLeft].type == MemberType::kNone) {
    for (Member m : {Member::kX1, Member::kY1, Member::kX2, Member::kY2}) {
      if (!number(m, &Line::PointTwips, &Line::SetPointTwips)) return k;
    }
    k.line = true;
    k.known = true;
    return k;
  }
  for (Member m : {Member::kLeft, Member::kTop, Member::kWidth}) {
    if (!number(m, &Control::BoxTwips, &Control::SetBoxTwips)) return k;
  }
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
  k.known = true;
  return k;
}

host::ControlsCollection* KnownControls(host::Object* controls) {
  if (!controls) return nullptr;
  const host::MemberAccessor& item = controls->members()[Member::kItem];
  if (item.type != MemberType::kObjectArray ||
      item.get.object_item != &host::ControlsCollection::ItemAt) {
    return nullptr;
  }
  return static_cast<host::ControlsCollection*>(controls);
}

int32_t ScaleKnownControl(const KnownPass& pass, const KnownKind& k, host::Control& c, int32_t i,
                          int32_t err) {
  const host::Screen& screen = *pass.screen;
  const std::string_view tag = c.tag().view();
  const auto cell = [&pass, i](ControlTable::Row row) { return CellOf(pass.stored, row, i); };
  // Selected(ResizeAll, ctl)
  if (pass.ResizeAll == 0 && !(host::ContainsIgnoringCase(tag, stmt::kAutoResize) &&
                               !host::ContainsIgnoringCase(tag, stmt::kNoResize))) {
    return err;
  }
  // stmt::HasPosition(ctl): Err cleared, then Left as a whole number, or a Line's X1.
  if (k.line) {
    if (!Recordable(static_cast<const host::Line&>(c).point_twips(0))) {
      return Number(ErrNo::kOverflow);
    }
  } else if (!Recordable(static_cast<float>(screen.ToTwips(c.box_px(Box::kLeft))))) {
    return Number(ErrNo::kNotSupported);  // then X1, which a control with a box lacks
  }
  err = 0;
  const double RatioX = pass.RatioX, RatioY = pass.RatioY;
  // The Tag is searched only where a font follows: without one, the statement fails either way.
  if (!k.font) {
    err = Number(ErrNo::kNotSupported);
  } else if (!host::ContainsIgnoringCase(tag, stmt::kNoFontResize)) {
    if (host::Font* font = c.font(); !font) {
      err = Number(ErrNo::kObjectNotSet);
    } else {
      const int32_t recorded = cell(pass.font_size);
      const host::Result<double> points =
          ScaledFontSize(recorded * pass.FontRatio, recorded, pass.min_points);
      if (host::Status s = font->SetSize(*points); !s) err = Number(s.error());
    }
  }
  if (k.line) {
    auto& line = static_cast<host::Line&>(c);
    const auto set = [&line, &err](Member m, double twips) {
      if (host::Status s = host::Line::SetPointTwips(line, m, twips); !s) err = Number(s.error());
    };
    set(Member::kX1, cell(pass.left) * RatioX);
    set(Member::kY1, cell(pass.top) * RatioY);
    // The far end from the near one as the line now holds it.
    set(Member::kX2, line.point_twips(0) + cell(pass.width) * RatioX);
    set(Member::kY2, line.point_twips(1) + cell(pass.height) * RatioY);
    return err;
  }
  const auto set = [&](Box b, double twips) {
    if (const int32_t e = SetSide(screen, k, c, b, twips); e != 0) err = e;
  };
  set(Box::kHeight, cell(pass.height) * RatioY);
  set(Box::kWidth, cell(pass.width) * RatioX);
  // OnTabs(ctl): the Page of a control on no tabbed dialog fails first.
  const host::Control* holder = c.container();
  if (c.tab() >= 0 && holder && holder->kind() == host::ControlKind::kTabDialog) {
    const host::Result<stmt::PlaceOnTabs> tabs = stmt::OnTabs(&c);
    if (tabs) {
      const host::Result<double> left = stmt::LeftOnTabs(cell(pass.left), *tabs, RatioX);
      set(Box::kLeft, *left);
    } else {
      err = Number(tabs.error());
      if (c.box_px(Box::kLeft) >= 0) set(Box::kLeft, cell(pass.left) * RatioX);
    }
  } else {
    err = Number(ErrNo::kNotSupported);
    // Any other control at a negative Left keeps it.
    if (c.box_px(Box::kLeft) >= 0) set(Box::kLeft, cell(pass.left) * RatioX);
  }
  set(Box::kTop, cell(pass.top) * RatioY);
  return err;
}

}  // namespace modMorvane
