// A scaling pass over the controls whose every member it uses is answered by the host's own
// accessors, called directly.
//
// Per control the pass runs the statements of Module::ScaleControl. For a control of a host kind
// those statements end in accessors that the host names (the box's, a Line's end points, Tag,
// Font, Page, Container, a list box's and a combo box's Height), and what each of them does can be
// done here at once: with the screen fetched once per pass, the recorded cells read from their
// rows with the bounds checked once per pass, the way a kind's table answers resolved once per
// table, no reference held on the control while it is scaled, and the error number a statement
// would leave in Err kept here instead of raised, until something that could read Err (a control
// of a program's own kind, or the end of the pass) comes. Every member is set in the same order
// with the same outcome and the same notice as the statements set it.
//
// Internal to the scaler.
#pragma once

#include <cstdint>

#include "morvane/host/collection.h"
#include "morvane/host/control.h"
#include "morvane/host/form.h"
#include "morvane/host/member_table.h"
#include "morvane/host/screen.h"
#include "morvane/scaler/registry.h"

namespace modMorvane {

namespace host = morvane::host;

// What a pass needs of its form, its module and the runtime, fetched once. `stored`: whether
// every row holds storage for every control of the pass, as a capture makes it, so that a cell
// needs no check of its bounds.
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
    if (k.table != &t) k = Resolve(t);
    return k;
  }

 private:
  static KnownKind Resolve(const host::MemberTable& t);
  static constexpr size_t kSize = 16;
  KnownKind kinds_[kSize];
};

// The controls of a form whose Controls answer Item with the host's own accessor, or null.
host::ControlsCollection* KnownControls(host::Object* controls);

// Runs the statements of Module::ScaleControl on control `c` at position `i`, of kind `k` (known),
// and returns the error number they leave in Err (0 for none), or `err` when they leave it as it
// was.
int32_t ScaleKnownControl(const KnownPass& pass, const KnownKind& k, host::Control& c, int32_t i,
                          int32_t err);

}  // namespace modMorvane
