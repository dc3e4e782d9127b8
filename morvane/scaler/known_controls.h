// A scaling pass over the controls whose every member it uses is answered by the host's own
// accessors, called directly.
//
// Per control the pass runs the statements of Module::ScaleControl. For a control of a host kind
// those statements end in accessors that the host names (the box's, a Line's end points, Tag,
// Font, Page, Container, a list box's and a combo box's Height), and what each of them does can be
// done here at once: with the screen fetched once per pass, the recorded cells read from their
// rows with the bounds checked once per pass, the way a kind's table answers resolved once per
// table, no reference held on the control while it is scaled (a form lets its controls go only
// when it unloads, which nothing such a control's setters call can do: they run no program code,
// and the view only notes what changed), and the error number a statement would leave in Err
// kept here instead of raised, until something that could read Err (a control of a program's own
// kind, or the end of the pass) comes. Every member is set in the same order with the same
// outcome and the same notice as the statements set it.
//
// Internal to the scaler.
#pragma once

#include <cmath>
#include <cstdint>

#include "morvane/host/collection.h"
#include "morvane/host/control.h"
#include "morvane/host/controls/line.h"
#include "morvane/host/controls/list_controls.h"
#include "morvane/host/err_object.h"
#include "morvane/host/form.h"
#include "morvane/host/member_table.h"
#include "morvane/host/screen.h"
#include "morvane/scaler/font_rule.h"
#include "morvane/scaler/keep_aspect.h"
#include "morvane/scaler/registry.h"
#include "morvane/scaler/statements.h"

namespace modMorvane {

namespace host = morvane::host;

// What a pass needs of its form, its module and the runtime, fetched once. `stored`: whether
// every row holds storage for every control of the pass, as a capture makes it, so that a cell
// needs no check of its bounds; without it no control is scaled here.
struct KnownPass {
  const host::Screen* screen = nullptr;
  ControlTable::Row left, top, width, height, font_size;
  bool stored = false;
  int32_t ResizeAll = 0;
  double RatioX = 0;
  double RatioY = 0;
  // The form's font rule, decided before the pass (font_rule.h).
  double FontRatio = 0;
  double min_points = 0;
  // The form, and how far the controls placed on it move when it keeps its aspect.
  const host::Object* form = nullptr;
  Centring centre{};
};

// How one table answers the members a pass uses; `known` when every one is the host's own.
struct KnownKind {
  enum class Height : uint8_t { kBox, kRows, kRefused };
  const host::MemberTable* table = nullptr;
  bool known = false;
  bool line = false;
  bool font = false;  // the table has the host's Font; without one, reading it fails
  Height height = Height::kBox;
};

// The last table met for each kind of control, resolved when it was met first: the controls of
// one kind nearly always share one table.
class KnownKinds {
 public:
  const KnownKind& For(const host::Control& c) {
    const host::MemberTable& t = c.members();
    KnownKind& k = kinds_[static_cast<size_t>(c.kind()) & (kSize - 1)];
    if (k.table != &t) k = Resolve(t, c.kind());
    return k;
  }

 private:
  // Known only when the table's members and the kind agree on whether it is a Line, as the
  // statements test the kind (host::IsLine) and use the members.
  static KnownKind Resolve(const host::MemberTable& t, host::ControlKind kind);
  static constexpr size_t kSize = 16;
  // A slot for each kind, so that an entry found for a control's table is one resolved for its
  // kind.
  static_assert(static_cast<size_t>(host::ControlKind::kCOUNT) <= kSize);
  KnownKind kinds_[kSize];
};

// The controls of a form whose Controls answer Item with the host's own accessor, or null.
host::ControlsCollection* KnownControls(host::Object* controls);

namespace known {

using host::Box;
using host::ErrNo;
using host::Member;

inline constexpr int32_t Number(ErrNo n) {
  return static_cast<int32_t>(n);
}

// The pass's slots of the keywords it asks of every control's Tag (Control::TagHas).
inline constexpr int kAutoResizeSlot = 0;
inline constexpr int kNoResizeSlot = 1;
inline constexpr int kNoFontResizeSlot = 2;

// What Control::SetBoxTwips and the list box's and combo box's Height do, with the pass's screen:
// the error number, or 0 when the side was set.
inline int32_t SetSide(const host::Screen& screen, const KnownKind& k, host::Control& c, Box b,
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

}  // namespace known

// Runs the statements of Module::ScaleControl on control `c` at position `i`, of kind `k` (known),
// and returns the error number they leave in Err (0 for none), or `err` when they leave it as it
// was. Inline: the pass runs it for nearly every control. `kCentred`: whether the pass has a
// centring (pass.centre.any()); without one the statements move no control by it.
template <bool kCentred>
[[gnu::always_inline]] inline int32_t ScaleKnownControl(const KnownPass& pass, const KnownKind& k,
                                                        host::Control& c, int32_t i, int32_t err) {
  using host::Box;
  using host::ErrNo;
  using host::Member;
  const host::Screen& screen = *pass.screen;
  // Every row holds storage for every control of the pass (KnownPass::stored).
  const auto cell = [i](ControlTable::Row row) { return row.cells[i]; };
  // Selected(ResizeAll, ctl)
  if (pass.ResizeAll == 0 && !(c.TagHas(known::kAutoResizeSlot, stmt::kAutoResize) &&
                               !c.TagHas(known::kNoResizeSlot, stmt::kNoResize))) {
    return err;
  }
  // stmt::HasPosition(ctl): Err cleared, then Left as a whole number, or a Line's X1.
  if (k.line) {
    if (!known::Recordable(static_cast<const host::Line&>(c).point_twips(0))) {
      return known::Number(ErrNo::kOverflow);
    }
  } else if (!screen.HoldsPx(c.box_px(Box::kLeft))) {
    // A pixel that the screen holds is one whose twips, as reported, convert to a 32-bit whole
    // number (Screen::HoldsPx): the same test as converting the Left read.
    return known::Number(ErrNo::kNotSupported);  // then X1, which a control with a box lacks
  }
  err = 0;
  const double RatioX = pass.RatioX, RatioY = pass.RatioY;
  // The Tag is searched only where a font follows: without one, the statement fails either way.
  if (!k.font) {
    err = known::Number(ErrNo::kNotSupported);
  } else if (!c.TagHas(known::kNoFontResizeSlot, stmt::kNoFontResize)) {
    if (host::Font* font = c.font(); !font) {
      err = known::Number(ErrNo::kObjectNotSet);
    } else {
      const int32_t recorded = cell(pass.font_size);
      const host::Result<double> points =
          ScaledFontSize(recorded * pass.FontRatio, recorded, pass.min_points);
      if (host::Status s = font->SetSize(*points); !s) err = known::Number(s.error());
    }
  }
  // stmt::OnForm(ctl, form): the controls placed on the form move by the centring.
  double dx = 0, dy = 0;
  if constexpr (kCentred) {
    const host::Result<host::ObjectRef> holder = host::Control::ContainerOf(c, Member::kContainer);
    if (holder && holder->get() == pass.form) {
      dx = pass.centre.x;
      dy = pass.centre.y;
    }
  }
  // stmt::Shifted: by 0 a position is the product itself (without a centring, at no cost).
  const auto shifted = [](double twips, double by) { return by == 0 ? twips : twips + by; };
  if (k.line) {
    auto& line = static_cast<host::Line&>(c);
    const auto set = [&line, &err](Member m, double twips) {
      if (host::Status s = host::Line::SetPointTwips(line, m, twips); !s)
        err = known::Number(s.error());
    };
    set(Member::kX1, shifted(cell(pass.left) * RatioX, dx));
    set(Member::kY1, shifted(cell(pass.top) * RatioY, dy));
    // The far end from the near one as the line now holds it.
    set(Member::kX2, line.point_twips(0) + cell(pass.width) * RatioX);
    set(Member::kY2, line.point_twips(1) + cell(pass.height) * RatioY);
    return err;
  }
  const auto set = [&](Box b, double twips) {
    if (const int32_t e = known::SetSide(screen, k, c, b, twips); e != 0) err = e;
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
      err = known::Number(tabs.error());
      if (c.box_px(Box::kLeft) >= 0) set(Box::kLeft, shifted(cell(pass.left) * RatioX, dx));
    }
  } else {
    err = known::Number(ErrNo::kNotSupported);
    // Any other control at a negative Left keeps it.
    if (c.box_px(Box::kLeft) >= 0) set(Box::kLeft, shifted(cell(pass.left) * RatioX, dx));
  }
  set(Box::kTop, shifted(cell(pass.top) * RatioY, dy));
  return err;
}

// Err as the statements of the pass would have left it: `err`, 0 for none.
inline void RaiseAsLeft(int32_t err) {
  host::ErrObject& e = host::Err();
  if (e.Number() == err) return;
  if (err == 0) {
    e.Clear();
  } else {
    e.Raise(static_cast<host::ErrNo>(err));
  }
}

// The controls of a pass, the first `count`: those of the host's own kinds by direct calls, when
// `known` gives them (KnownControls), any other by `others(i)`, the statements of
// Module::ScaleControl. Returns the number that Err holds as the statements leave it, to be
// raised before anything else could read it.
template <bool kCentred, class Others>
[[gnu::always_inline]] inline int32_t ScaleControls(const KnownPass& pass,
                                                    host::ControlsCollection* known, int32_t count,
                                                    const Others& others) {
  KnownKinds kinds;
  int32_t err = 0;
  for (int32_t i = 0; i < count; ++i) {
    if (host::Control* c = known ? known->at(i) : nullptr) {
      const KnownKind& k = kinds.For(*c);
      if (k.known) {
        err = ScaleKnownControl<kCentred>(pass, k, *c, i, err);
        continue;
      }
    }
    RaiseAsLeft(err);
    others(i);
    err = host::Err().Number();
  }
  return err;
}

// `others` of ScaleControls, called through a pointer.
class ScaleOthers {
 public:
  template <class F>
  explicit ScaleOthers(const F& f)
      : f_(&f), call_([](const void* f, int32_t i) { (*static_cast<const F*>(f))(i); }) {}
  void operator()(int32_t i) const { call_(f_, i); }

 private:
  const void* f_;
  void (*call_)(const void*, int32_t);
};

// ScaleControls for a pass that centres its form's layout (pass.centre.any()), out of line: a
// second copy of the statements inline beside the first costs the pass of every other form some
// instructions per control, as the compiler then inlines less of the first.
int32_t ScaleCentredControls(KnownPass pass, host::ControlsCollection* known, int32_t count,
                             const ScaleOthers& others);

}  // namespace modMorvane
