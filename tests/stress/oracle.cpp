#include "tests/stress/oracle.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <unordered_map>

#include "morvane/host/application.h"
#include "morvane/host/control.h"
#include "morvane/host/controls/option_button.h"
#include "morvane/host/font.h"
#include "morvane/host/form_name.h"
#include "morvane/host/procedure.h"
#include "morvane/host/screen.h"
#include "morvane/host/text_compare.h"
#include "morvane/host/value.h"
#include "morvane/scaler/registry.h"
#include "tests/stress/member_reads.h"
#include "tests/stress/odd_objects.h"

namespace morvane::stress {
namespace {

using host::ErrNo;
using host::Member;
using host::Value;

constexpr Member kGeometry[] = {Member::kLeft, Member::kTop, Member::kWidth, Member::kHeight,
                                Member::kX1,   Member::kY1,  Member::kX2,    Member::kY2};

bool Has(const std::optional<std::string>& tag, std::string_view keyword) {
  return tag && host::ContainsIgnoringCase(*tag, keyword);
}

std::string Shown(std::optional<double> v) {
  if (!v) return "unreadable";
  std::ostringstream out;
  out.precision(10);
  out << *v;
  return out.str();
}

std::string Shown(std::optional<int32_t> v) {
  return v ? std::to_string(*v) : std::string("unreadable");
}

std::string Quoted(host::Object* o) {
  return "'" + ReadText(o, Member::kName).value_or("?") + "'";
}

std::string DescribeControl(host::Object* form, int32_t i, host::Object* c) {
  return Quoted(form) + " control " + std::to_string(i) + " (" + std::string(c->TypeName()) + " " +
         ReadText(c, Member::kName).value_or("?") + ")";
}

// What a capture records for a Line's extent: the far end minus the near one, as read.
std::optional<int32_t> ExtentOf(host::Object* c, Member to, Member from) {
  const auto end = ReadNumber(c, to);
  if (!end) return std::nullopt;
  const auto start = ReadNumber(c, from);
  if (!start) return std::nullopt;
  const auto l = host::ToLong(*end - *start);
  if (!l) return std::nullopt;
  return *l;
}

// Where a control stands on a tabbed dialog that says its hidden-page offset, as the scaler reads
// it: the offset, and whether the control's page is not the one shown; nullopt when any of the
// reads fails.
struct OnTabs {
  double offset;
  bool hidden;
};
std::optional<OnTabs> OnTabsOf(host::Object* c) {
  const auto page = ReadNumber(c, Member::kPage);
  if (!page) return std::nullopt;
  const host::ObjectRef holder = ReadObject(c, Member::kContainer);
  if (!holder) return std::nullopt;
  const auto offset = ReadNumber(holder.get(), Member::kHiddenOffset);
  const auto shown = ReadNumber(holder.get(), Member::kTab);
  if (!offset || !shown) return std::nullopt;
  return OnTabs{*offset, *page != *shown};
}

// A control's font size in whole points, as a capture records it.
std::optional<int32_t> FontPointsOf(host::Object* c) {
  const host::ObjectRef font = ReadObject(c, Member::kFont);
  return font ? ReadLong(font.get(), Member::kSize) : std::nullopt;
}

// The error with which a font of the same face refuses `points`, or kNone when it takes them.
ErrNo FontRefuses(host::Object* owner, double points) {
  const host::ObjectRef font = ReadObject(owner, Member::kFont);
  const auto* like = dynamic_cast<const host::Font*>(font.get());
  if (!like) return ErrNo::kNone;
  const auto probe = host::MakeRef<host::Font>(like->design());
  const host::Status st = host::SetMember(probe.get(), Member::kSize, Value(points));
  return st ? ErrNo::kNone : st.error();
}

// The error with which a form of the same design, in window state `state`, refuses to be given
// `width` and then `height` as a restore gives them; kNone when it takes both. The probe is never
// loaded: it raises no events and is none of the loaded forms.
ErrNo FormRefuses(const host::Form& f, int32_t state, int32_t width, int32_t height) {
  // Its own settings are all the probe needs: controls play no part in what a size does.
  const host::FormDesign design{f.design(), {}};
  const auto probe = host::MakeRef<host::Form>(design);
  host::SetMember(probe.get(), Member::kWindowState, Value(static_cast<int16_t>(state)))
      .IgnoreError();
  for (const auto& [m, v] :
       {std::pair{Member::kWidth, width}, std::pair{Member::kHeight, height}}) {
    const host::Status st = host::SetMember(probe.get(), m, Value(static_cast<float>(v)));
    if (!st) return st.error();
  }
  return ErrNo::kNone;
}

}  // namespace

int32_t Oracle::SlotOf(host::Object* form) {
  const auto name = ReadText(form, Member::kName);
  if (!name) return 0;
  const modMorvane::Module& m = modMorvane::TheModule();
  for (int32_t s = 1; s <= m.FormSlots; ++s) {
    if (m.FormNames[s] == *name) return s;
  }
  return 0;
}

bool Oracle::CheckStep() {
  if (journal_.failed()) return false;
  const std::string broken = watch_.Check(journal_.captured_max);
  if (!broken.empty()) Fail("registry: " + broken);
  for (const host::Form* f : journal_.forms) {
    const std::string_view name = f->name().view();
    if (!host::IsFormName(name) && (f->loaded() || modMorvane::IsRegistered(name))) {
      Fail("'" + std::string(name) + "', which is no form name, is " +
           (f->loaded() ? "loaded" : "registered"));
    }
  }
  for (const host::Form* f : journal_.refused) {
    if (f->loaded()) {
      Fail("'" + f->name().str() + "', whose design it must refuse, is loaded");
    }
  }
  if (host::App().uncaught_errors() != journal_.errors_out) {
    Fail("the runtime saw " + std::to_string(host::App().uncaught_errors()) +
         " uncaught errors and the handlers " + std::to_string(journal_.errors_out) +
         "; last: " + journal_.last_error_text);
  }
  return !journal_.failed();
}

// ---------------------------------------------------------------------------------------------
// Refusals.

void Oracle::CheckRefusal(host::Form& f, ErrNo n) {
  host::Procedure proc;
  proc.OnErrorResumeNext();
  proc.Do(f.Load());
  const int32_t number = host::Err().Number();
  const std::string words(host::Err().Description());
  proc.OnErrorGoTo0();
  const std::string who = Quoted(&f);
  if (number != static_cast<int32_t>(n)) {
    Fail(who + " loaded with error " + std::to_string(number) + " (" + words + "), not " +
         std::to_string(static_cast<int32_t>(n)));
  }
  const std::string_view want =
      n == ErrNo::kOverflow ? "Overflow: the control \"" : "Invalid property value: the control \"";
  if (!std::string_view(words).starts_with(want)) {
    Fail(who + " was refused with the words '" + words + "'");
  }
  if (f.loaded() || f.controls().count() != 0 || host::App().loaded_forms() < 0) {
    Fail(who + " was refused, and loaded all the same");
  }
  ++figures_.refusals_checked;
}

void Oracle::CheckScreenRefused(host::Status st, double dpi_before, double dpi) {
  ++figures_.attacks_checked;
  if (st.ok() || host::TheScreen().dpi() != dpi_before) {
    Fail("the screen took " + Shown(std::optional(dpi)) + " dots per inch");
  }
}

void Oracle::CheckRecordable(host::Object* c, Member m, double v, host::Status st,
                             const std::string& where) {
  ++figures_.attacks_checked;
  // Held or refused, what the control holds reads back as a position that converts to a 32-bit
  // whole number.
  if (host::GetMember(c, m).ok() && !ReadLong(c, m)) {
    Fail(where + ": " + std::string(host::MemberName(m)) + " given " + Shown(std::optional(v)) +
         (st.ok() ? "" : " (refused)") + " reads as " + Shown(ReadNumber(c, m)) +
         ", which no 32-bit whole number holds");
  }
}

// ---------------------------------------------------------------------------------------------
// Option groups and controls added at run time.

void Oracle::CheckOptionGroups(host::Form& f) {
  ++figures_.groups_checked;
  const std::string who = Quoted(&f);
  std::unordered_map<const host::Control*, const host::OptionButton::Group*> by_container;
  for (const host::ControlRef& c : f.controls().items()) {
    const auto* button = dynamic_cast<const host::OptionButton*>(c.get());
    if (!button) {
      // A program's own control of that kind has no Value to choose.
      if (c->kind() == host::ControlKind::kOptionButton && host::GetMember(c.get(), Member::kValue))
        Fail(who + " " + c->name().str() + ", a program's own control, reads a Value");
      continue;
    }
    const std::string where = who + " option button " + c->name().str();
    const host::OptionButton::Group* group = button->group().get();
    if (!group || std::count(group->begin(), group->end(), button) != 1) {
      Fail(where + " is not once in its group");
      return;
    }
    const auto [it, first] = by_container.try_emplace(c->container(), group);
    if (it->second != group) Fail(where + " is in another group than its container's others");
    if (!first) continue;
    int chosen = 0;
    for (const host::OptionButton* other : *group) {
      if (other->container() != c->container() || other->form() != &f)
        Fail(where + " shares its group with " + other->name().str() + " of another container");
      chosen += other->value() ? 1 : 0;
    }
    if (chosen > 1) Fail(where + "'s group has " + std::to_string(chosen) + " buttons chosen");
    if (journal_.failed()) return;
  }
}

void Oracle::CheckAdded(host::Form& f, const host::ControlDesign& d,
                        const host::Result<host::ControlRef>& made, int32_t before, ErrNo want) {
  ++figures_.added_checked;
  const std::string who = Quoted(&f) + " adding " + d.name.str();
  const ErrNo got = made ? ErrNo::kNone : made.error();
  if (got != want) {
    Fail(who + ": error " + std::to_string(static_cast<int32_t>(got)) + ", not " +
         std::to_string(static_cast<int32_t>(want)));
    return;
  }
  const int32_t now = f.controls().count();
  if (!made) {
    if (now != before)
      Fail(who + ": refused, and the form has " + std::to_string(now) + " controls");
    return;
  }
  host::Control* c = made->get();
  if (now != before + 1 || f.controls().at(now - 1) != c) {
    Fail(who + ": not at the next position of Controls");
    return;
  }
  // In the first control of the container's name, as a load finds it; on the form without one.
  const host::Control* holder = c->container();
  const host::Control* named = nullptr;
  for (const host::ControlRef& other : f.controls().items()) {
    if (!d.container.empty() && other->name() == d.container && other.get() != c) {
      named = other.get();
      break;
    }
  }
  if (holder != named) Fail(who + ": not in the container it names");
  // A program's odd control reads as it likes.
  for (const Member m : kGeometry) {
    if (!dynamic_cast<OddControl*>(c) && host::GetMember(c, m).ok() && !ReadLong(c, m)) {
      Fail(who + ": " + std::string(host::MemberName(m)) + " reads as " + Shown(ReadNumber(c, m)) +
           ", which no 32-bit whole number holds");
    }
  }
  const host::ObjectRef font = ReadObject(c, Member::kFont);
  if (font && font.get() == ReadObject(&f, Member::kFont).get())
    Fail(who + ": shares the form's font");
}

// ---------------------------------------------------------------------------------------------
// Captures.

void Oracle::CheckCapture(host::Form& f) {
  using namespace modMorvane;
  auto expect = [&](const std::string& cell, int32_t held, std::optional<int32_t> read) {
    if (read && *read != held) {
      Fail("the capture of " + Quoted(&f) + " left " + cell + " at " + std::to_string(held) +
           ", read " + std::to_string(*read));
    }
  };
  if (f.kind() == host::FormKind::kMDIParent) {
    expect("MDIWidth", TheModule().MDIWidth, ReadLong(&f, Member::kWidth));
    expect("MDIHeight", TheModule().MDIHeight, ReadLong(&f, Member::kHeight));
    return;
  }
  const int32_t slot = SlotOf(&f);
  if (slot == 0) return;  // every slot was taken
  ++figures_.captures_checked;
  const std::string s = std::to_string(slot);
  expect("FormWidths(" + s + ")", TheModule().FormWidths[slot], ReadLong(&f, Member::kWidth));
  expect("FormHeights(" + s + ")", TheModule().FormHeights[slot], ReadLong(&f, Member::kHeight));
  if (const auto size = ReadFontSize(&f);
      size &&
      !(TheModule().FormFontSizes[slot] && TheModule().FormFontSizes[slot]->ToDouble() == *size)) {
    Fail("the capture of " + Quoted(&f) + " left FormFontSizes(" + s + ") at " +
         Shown(TheModule().FormFontSizes[slot]
                   ? std::optional(TheModule().FormFontSizes[slot]->ToDouble())
                   : std::nullopt) +
         ", read " + Shown(size));
  }

  const host::ObjectRef controls = ReadObject(&f, Member::kControls);
  const int32_t n = CountOf(controls.get());
  for (int32_t i = 0; i < n && !journal_.failed(); ++i) {
    const host::ObjectRef item = ItemOf(controls.get(), i);
    host::Object* c = item.get();
    if (!ReadLong(c, Member::kLeft) && !ReadLong(c, Member::kX1)) continue;  // no position
    const std::string at = "(" + s + ", " + std::to_string(i) + ")";
    auto cell = [&](const ControlTable& t, const char* name, std::optional<int32_t> read) {
      const auto held = t.At(slot, i);
      if (!held) {
        Fail("the capture of " + Quoted(&f) + " left no cell " + name + at);
      } else {
        expect(name + at, *held, read);
      }
    };
    if (host::IsLine(c)) {
      cell(TheModule().CtlLeft, "CtlLeft", ReadLong(c, Member::kX1));
      cell(TheModule().CtlTop, "CtlTop", ReadLong(c, Member::kY1));
      cell(TheModule().CtlWidth, "CtlWidth", ExtentOf(c, Member::kX2, Member::kX1));
      cell(TheModule().CtlHeight, "CtlHeight", ExtentOf(c, Member::kY2, Member::kY1));
    } else {
      cell(TheModule().CtlLeft, "CtlLeft", ReadLong(c, Member::kLeft));
      cell(TheModule().CtlTop, "CtlTop", ReadLong(c, Member::kTop));
      cell(TheModule().CtlHeight, "CtlHeight", ReadLong(c, Member::kHeight));
      cell(TheModule().CtlWidth, "CtlWidth", ReadLong(c, Member::kWidth));
    }
    cell(TheModule().CtlFontSize, "CtlFontSize", FontPointsOf(c));
  }
}

// ---------------------------------------------------------------------------------------------
// Errors.

void Oracle::JudgeError(host::Form& f, ErrNo n, bool restore, bool was_registered) {
  ++journal_.errors_out;
  ++figures_.errors_out;
  ++figures_.errors_by_number[static_cast<int32_t>(n)];
  const auto* odd = dynamic_cast<const OddForm*>(&f);
  if (odd && odd->armed()) return;  // its size reads as no usable number: any head step may fail
  const std::string who = Quoted(&f) + (restore ? " (restore)" : "");
  const std::string number = std::to_string(static_cast<int32_t>(n));
  const bool capture = !restore && !was_registered;
  if (f.kind() == host::FormKind::kMDIParent) {
    // Its capture reads only its size; the path that resizes its forms passes every error on,
    // but a form that a handler unloaded during that path is passed over, not a position lost.
    if (capture) Fail("error " + number + " left the capture of MDI parent " + who);
    if (n == ErrNo::kSubscriptOutOfRange) Fail("error 9 left the pass of MDI parent " + who);
    return;
  }
  if (capture) {
    Fail("error " + number + " left the capture of " + who);
    return;
  }
  const int32_t slot = SlotOf(&f);
  if (slot == 0) {
    Fail("error " + number + " left the scaling of " + who + ", which has no slot");
    return;
  }
  const int32_t fw = modMorvane::TheModule().FormWidths[slot];
  const int32_t fh = modMorvane::TheModule().FormHeights[slot];
  const double w = ReadNumber(&f, Member::kWidth).value_or(0);
  // The fonts' ratio: the width's, or the smaller for a form that keeps its aspect.
  double font_ratio = w / fw;
  if (f.scaling().keep_aspect) {
    font_ratio = std::min(font_ratio, ReadNumber(&f, Member::kHeight).value_or(0) / fh);
  }
  const int32_t state = ReadLong(&f, Member::kWindowState).value_or(0);
  bool allowed = false;
  // The ratios divide by the recorded size.
  if (fw == 0 || fh == 0) allowed |= (n == ErrNo::kDivisionByZero || n == ErrNo::kOverflow);
  // The form's font may refuse its recorded size times the fonts' ratio.
  if (!Has(ReadText(&f, Member::kTag), "NoFontResize")) {
    const auto& recorded = modMorvane::TheModule().FormFontSizes[slot];
    const double size = (recorded ? recorded->ToDouble() : 0.0) * font_ratio;
    if (!std::isfinite(size)) {
      allowed |= (n == ErrNo::kOverflow);
    } else {
      allowed |= (FontRefuses(&f, size) == n);
    }
  }
  // A restore gives the form its recorded size, which it may refuse: in the state that a nested
  // handler left it in while events interfere, in the normal state once they are calm.
  if (restore) allowed |= (FormRefuses(f, journal_.calm ? host::kNormal : state, fw, fh) == n);
  if (!allowed) {
    std::ostringstream out;
    out << "error " << number << " left the scaling of " << who << " in slot " << slot
        << ", recorded " << fw << " x " << fh << ", now " << w << " x "
        << ReadNumber(&f, Member::kHeight).value_or(0) << ", state " << state;
    Fail(out.str());
  }
}

// ---------------------------------------------------------------------------------------------
// Layouts.

void Oracle::ExpectHolds(host::Object* o, Member m, const Value& v, const std::string& where,
                         const char* when) {
  const auto before = ReadLong(o, m);
  if (!before) return;
  if (!host::SetMember(o, m, v)) return;
  const auto after = ReadLong(o, m);
  if (after != before) {
    const auto given = host::ToDouble(v);
    Fail(where + ": " + std::string(host::MemberName(m)) + " is " + Shown(before) + " " + when +
         ", and " + Shown(after) + " once given " +
         Shown(given ? std::optional<double>(*given) : std::nullopt));
  }
}

void Oracle::ExpectFontHolds(host::Object* o, double points, const std::string& where,
                             const char* when) {
  const host::ObjectRef font = ReadObject(o, Member::kFont);
  if (!font) return;
  const auto before = ReadNumber(font.get(), Member::kSize);
  if (!before) return;
  if (!host::SetMember(font.get(), Member::kSize, Value(points))) return;
  const auto after = ReadNumber(font.get(), Member::kSize);
  if (after != before) {
    Fail(where + ": font is " + Shown(before) + " " + when + ", and " + Shown(after) +
         " once given " + Shown(std::optional<double>(points)) + " points");
  }
}

void Oracle::CheckUnchanged(host::Object* c, const Before& before, bool geometry, bool font,
                            const std::string& where) {
  if (geometry) {
    for (size_t k = 0; k < std::size(kGeometry) && !journal_.failed(); ++k) {
      const auto now = ReadLong(c, kGeometry[k]);
      if (now != before.members[k]) {
        Fail(where + ": " + std::string(host::MemberName(kGeometry[k])) + " went from " +
             Shown(before.members[k]) + " to " + Shown(now) + " in a pass that did not choose it");
      }
    }
  }
  if (font && ReadFontSize(c) != before.font) {
    Fail(where + ": font went from " + Shown(before.font) + " to " + Shown(ReadFontSize(c)) +
         " in a pass, under a Tag that freezes it");
  }
}

void Oracle::BeforePass(host::Form& f) {
  before_form_ = &f;
  before_form_font_ = ReadFontSize(&f);
  before_.clear();
  const host::ObjectRef controls = ReadObject(&f, Member::kControls);
  const int32_t n = CountOf(controls.get());
  for (int32_t i = 0; i < n; ++i) {
    const host::ObjectRef c = ItemOf(controls.get(), i);
    Before& b = before_.emplace_back();
    for (size_t k = 0; k < std::size(kGeometry); ++k)
      b.members[k] = ReadLong(c.get(), kGeometry[k]);
    b.font = ReadFontSize(c.get());
  }
}

// One chosen control at the ratios: the font first, then the geometry, in the order a pass sets
// them, so that a value that depends on another (a list's whole rows on its font, a line's far
// end on its near one) is asked after what it depends on.
void Oracle::CheckControl(host::Object* c, int32_t slot, int32_t i, double rx, double ry,
                          int32_t resize_all, const std::string& where, const char* when,
                          const Shift& shift) {
  using namespace modMorvane;
  if (!ReadLong(c, Member::kLeft) && !ReadLong(c, Member::kX1)) return;  // no position
  // A Tag that cannot be read fails the pass's tests, and a failed test runs what it guards.
  const auto tag = ReadText(c, Member::kTag);
  const bool chosen = resize_all != 0 || !tag || (Has(tag, "AutoResize") && !Has(tag, "NoResize"));
  const Before* before = (before_form_ && static_cast<size_t>(i) < before_.size())
                             ? &before_[static_cast<size_t>(i)]
                             : nullptr;
  if (!chosen) {
    if (before) CheckUnchanged(c, *before, /*geometry=*/true, /*font=*/true, where);
    return;
  }
  if (Has(tag, "NoFontResize")) {
    if (before) CheckUnchanged(c, *before, /*geometry=*/false, /*font=*/true, where);
  } else {
    ExpectFontHolds(c, *TheModule().CtlFontSize.At(slot, i) * rx, where, when);
  }
  const double left = *TheModule().CtlLeft.At(slot, i), top = *TheModule().CtlTop.At(slot, i);
  const double width = *TheModule().CtlWidth.At(slot, i),
               height = *TheModule().CtlHeight.At(slot, i);
  // On a form that keeps its aspect, a control placed on the form itself (its Container reads as
  // the form) is moved by the centring; one in a container, or whose Container cannot be read,
  // is not.
  double dx = 0, dy = 0;
  if ((shift.x != 0 || shift.y != 0) && ReadObject(c, Member::kContainer).get() == shift.form) {
    dx = shift.x;
    dy = shift.y;
  }
  const auto at = [](double cell, double ratio, double by) {
    return by == 0 ? cell * ratio : cell * ratio + by;
  };
  if (host::IsLine(c)) {
    ExpectHolds(c, Member::kX1, Value(at(left, rx, dx)), where, when);
    ExpectHolds(c, Member::kY1, Value(at(top, ry, dy)), where, when);
    if (const auto x1 = ReadNumber(c, Member::kX1))
      ExpectHolds(c, Member::kX2, Value(*x1 + width * rx), where, when);
    if (const auto y1 = ReadNumber(c, Member::kY1))
      ExpectHolds(c, Member::kY2, Value(*y1 + height * ry), where, when);
    return;
  }
  ExpectHolds(c, Member::kHeight, Value(height * ry), where, when);
  ExpectHolds(c, Member::kWidth, Value(width * rx), where, when);
  const auto now = ReadLong(c, Member::kLeft);
  const std::optional<int32_t> was = before ? before->members[0] : std::nullopt;
  if (const auto tabs = OnTabsOf(c)) {
    // On a tabbed dialog: at its place on its page times the ratio (recorded while its page was
    // hidden, its place is the offset right of its Left; a Left less than half the offset to the
    // left is a place a little left of a shown page), parked again while its page is hidden.
    const double place = left < -tabs->offset / 2 ? left + tabs->offset : left;
    ExpectHolds(c, Member::kLeft, Value(place * rx - (tabs->hidden ? tabs->offset : 0.0)), where,
                when);
  } else if (was && *was < 0) {
    // Anywhere else a control at a negative Left keeps it.
    if (now != was) {
      Fail(where + ": Left went from " + Shown(was) + " to " + Shown(now) + " " + when +
           ", though it was negative and the control is on no tabbed dialog");
    }
  } else if (was && left < 0) {
    // At 0 or more before, recorded negative: the first pass set a negative Left, which every
    // later one (a restore runs nested ones first) kept; unless the control made no negative
    // position of it (less than half a pixel, recorded from another control at this position of
    // Controls that kept its twips), and then the last pass set it again.
    if (now && *now >= 0 && rx > 0) {
      ExpectHolds(c, Member::kLeft, Value(at(left, rx, dx)), where, when);
    }
  } else if (was || (now && *now >= 0)) {
    // At 0 or more before, or now: the pass set it (a kept negative Left would still be one).
    ExpectHolds(c, Member::kLeft, Value(at(left, rx, dx)), where, when);
  }
  ExpectHolds(c, Member::kTop, Value(at(top, ry, dy)), where, when);
}

void Oracle::CheckLayout(host::Form& f, int32_t slot, int32_t resize_all, bool form_font,
                         const char* when) {
  using namespace modMorvane;
  const auto w = ReadNumber(&f, Member::kWidth), h = ReadNumber(&f, Member::kHeight);
  if (!w || !h || TheModule().FormWidths[slot] == 0 || TheModule().FormHeights[slot] == 0) return;
  double rx = *w / static_cast<double>(TheModule().FormWidths[slot]);
  double ry = *h / static_cast<double>(TheModule().FormHeights[slot]);
  // A form that keeps its aspect: the smaller ratio both ways, and the layout centred in the
  // client area (ScaleWidth, ScaleHeight) by half the room it leaves there, if a twip or more.
  Shift shift;
  if (f.scaling().keep_aspect) {
    rx = ry = std::min(rx, ry);
    shift.form = &f;
    const auto half_room = [&f, r = rx](Member outer, Member client, int32_t recorded) {
      const auto o = ReadNumber(&f, outer), c = ReadNumber(&f, client);
      if (!o || !c) return 0.0;
      const double room = *c - (recorded - (*o - *c)) * r;
      return room >= 1 ? room / 2 : 0.0;
    };
    shift.x = half_room(Member::kWidth, Member::kScaleWidth, TheModule().FormWidths[slot]);
    shift.y = half_room(Member::kHeight, Member::kScaleHeight, TheModule().FormHeights[slot]);
  }
  const std::string at =
      " at ratios " + Shown(std::optional(rx)) + " x " + Shown(std::optional(ry));
  const std::string when_at = std::string(when) + at;
  if (before_form_ != &f) {
    before_form_ = nullptr;
    before_.clear();
  }
  if (Has(ReadText(&f, Member::kTag), "NoFontResize")) {
    if (before_form_ && ReadFontSize(&f) != before_form_font_) {
      Fail(Quoted(&f) + ": font went from " + Shown(before_form_font_) + " to " +
           Shown(ReadFontSize(&f)) + " " + when + ", under a Tag that freezes it");
    }
  } else if (form_font) {
    const double recorded =
        TheModule().FormFontSizes[slot] ? TheModule().FormFontSizes[slot]->ToDouble() : 0.0;
    ExpectFontHolds(&f, recorded * rx, Quoted(&f), when_at.c_str());
  }
  const host::ObjectRef controls = ReadObject(&f, Member::kControls);
  const int32_t count = CountOf(controls.get());
  // Past what the slot's capture recorded (controls added at run time since) a pass leaves a
  // control as it is.
  const int32_t n = std::min(count, RecordedControls(slot));
  for (int32_t i = 0; i < count && !journal_.failed(); ++i) {
    const host::ObjectRef c = ItemOf(controls.get(), i);
    if (!c) continue;
    if (i >= n) {
      if (before_form_ && static_cast<size_t>(i) < before_.size()) {
        CheckUnchanged(c.get(), before_[static_cast<size_t>(i)], /*geometry=*/true,
                       /*font=*/true, DescribeControl(&f, i, c.get()) + ", past what it recorded,");
      }
      continue;
    }
    CheckControl(c.get(), slot, i, rx, ry, resize_all, DescribeControl(&f, i, c.get()),
                 when_at.c_str(), shift);
  }
  before_form_ = nullptr;
  before_.clear();
}

void Oracle::CheckLastPass(host::Form& f, int32_t resize_all) {
  const int32_t slot = SlotOf(&f);
  // A pass that stopped before its loop (its form's font refused the product, say) left the
  // controls where the pass before put them; a capture leaves them where they were.
  const Journal::Pass& pass = journal_.last_pass[&f];
  if (slot == 0 || ReadLong(&f, Member::kWindowState) != host::kNormal || !pass.scaled ||
      pass.captures != journal_.captures) {
    return;
  }
  // The form's font as the pass left it: an MDI parent's pass may have set it since.
  const bool form_font = ReadFontSize(&f) == pass.font;
  CheckLayout(f, slot, resize_all, form_font, "after the last resize");
}

void Oracle::CheckRestored(host::Form& f) {
  const int32_t slot = SlotOf(&f);
  if (slot == 0) return;
  ++figures_.restores_checked;
  const std::string who = Quoted(&f);
  if (const auto state = ReadLong(&f, Member::kWindowState); state != host::kNormal) {
    Fail(who + " is in window state " + Shown(state) + " after the restore");
    return;
  }
  // The recorded size, handed over as a restore hands it.
  ExpectHolds(&f, Member::kWidth,
              Value(static_cast<float>(modMorvane::TheModule().FormWidths[slot])), who,
              "after the restore");
  ExpectHolds(&f, Member::kHeight,
              Value(static_cast<float>(modMorvane::TheModule().FormHeights[slot])), who,
              "after the restore");
  if (journal_.failed()) return;
  CheckLayout(f, slot, /*resize_all=*/-1, /*form_font=*/true, "after the restore");
}

void Oracle::CheckUnrecordedKept(host::Form& f, uint64_t captures_before) {
  if (journal_.captures != captures_before || before_form_ != &f) return;  // recorded anew
  const int32_t slot = SlotOf(&f);
  if (slot == 0) return;
  const host::ObjectRef controls = ReadObject(&f, Member::kControls);
  const int32_t n =
      std::min<int32_t>(CountOf(controls.get()), static_cast<int32_t>(before_.size()));
  for (int32_t i = modMorvane::RecordedControls(slot); i < n && !journal_.failed(); ++i) {
    const host::ObjectRef c = ItemOf(controls.get(), i);
    CheckUnchanged(c.get(), before_[static_cast<size_t>(i)], /*geometry=*/true, /*font=*/true,
                   Quoted(&f) + " control " + std::to_string(i) + ", past what its slot recorded,");
  }
}

void Oracle::CheckRestoredParent() {
  using modMorvane::TheModule;
  if (TheModule().MDIWidth == 0 || TheModule().MDIHeight == 0) return;
  // The first MDI parent among the loaded forms (not necessarily the one restored, when there
  // are two) is the one that goes back to the recorded parent size.
  host::Object* forms = &host::Forms();
  host::ObjectRef parent;
  for (int32_t i = 0, n = CountOf(forms); i < n && !parent; ++i) {
    host::ObjectRef g = ItemOf(forms, i);
    const auto* form = dynamic_cast<const host::Form*>(g.get());
    if (form && form->kind() == host::FormKind::kMDIParent) parent = g;
  }
  if (!parent || dynamic_cast<const OddForm*>(parent.get())) return;
  const std::string who = "MDI parent " + Quoted(parent.get());
  if (const auto state = ReadLong(parent.get(), Member::kWindowState); state != host::kNormal) {
    Fail(who + " is in window state " + Shown(state) + " after the restore");
    return;
  }
  ExpectHolds(parent.get(), Member::kWidth, Value(static_cast<float>(TheModule().MDIWidth)), who,
              "after the restore");
  ExpectHolds(parent.get(), Member::kHeight, Value(static_cast<float>(TheModule().MDIHeight)), who,
              "after the restore");
}

}  // namespace morvane::stress
