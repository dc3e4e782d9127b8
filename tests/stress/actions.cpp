#include "tests/stress/actions.h"

#include <limits>
#include "morvane/host/application.h"
#include "morvane/host/controls/option_button.h"
#include "morvane/host/controls/tab_dialog.h"
#include "morvane/host/member_access.h"
#include "morvane/host/screen.h"
#include "morvane/host/value.h"
#include "morvane/scaler/modMorvane.h"
#include "morvane/scaler/registry.h"
#include "tests/host/design_differences.h"
#include "tests/stress/member_reads.h"
#include "tests/stress/odd_objects.h"

namespace morvane::stress {
namespace {

using host::ErrNo;
using host::Member;
using host::Value;

// OnResize compares this with depth_ after counting itself: handlers at depths 1 to 3 may
// interfere, while one at depth 4 only scales, which ends the recursion.
constexpr int kMaxNesting = 3;  // how deep interfering handlers may reach
// Checked in Step alone, before it adds another instance; Start makes one per plan whatever their
// number.
constexpr size_t kMaxInstances = 40;

}  // namespace

Instance& Actions::NewInstance(size_t plan) {
  const FormPlan& p = plans_[plan];
  host::FormRef f;
  if (p.odd_fault) {
    f = host::FormRef(host::MakeRef<OddForm>(p.design, *p.odd_fault));
  } else {
    f = host::MakeRef<host::Form>(p.design);
  }
  // Every third plan's forms keep their design's aspect, drawing nothing from the entropy, so
  // that a seed runs the same steps as before.
  f->scaling().keep_aspect = plan % 3 == 2;
  // The handler holds no reference to its form: a form that held itself would never go.
  f->set_on_resize([this, plan](host::Form& form) { OnResize(form, plan); });
  instances_.push_back(Instance{f, plan});
  journal_.forms.push_back(f.get());
  if (p.refusal != ErrNo::kNone) journal_.refused.push_back(f.get());
  ++figures_.forms;
  return instances_.back();
}

void Actions::Start() {
  for (size_t i = 0; i < plans_.size(); ++i) {
    Instance& in = NewInstance(i);
    // What the form keeps of its design gives its settings and every control back as designed.
    const host::StoredControls& kept = in.form->design().controls;
    const std::vector<host::ControlDesign>& designed = plans_[i].design.controls;
    const std::string who = "'" + plans_[i].design.name.str() + "'";
    if (const std::string differ =
            host::testing::DesignDifferences(in.form->design(), plans_[i].design);
        !differ.empty())
      journal_.Fail(who + " kept with other " + differ);
    if (kept.size() != designed.size()) journal_.Fail(who + " kept fewer controls");
    for (size_t k = 0; k < kept.size() && k < designed.size() && !journal_.failed(); ++k) {
      const std::string differ = host::testing::DesignDifferences(kept[k], designed[k]);
      if (!differ.empty())
        journal_.Fail(who + " control " + std::to_string(k) + " kept with other " + differ);
    }
    if (plans_[i].refusal != ErrNo::kNone) oracle_.CheckRefusal(*in.form, plans_[i].refusal);
    if (e_.Percent(75)) in.form->Show(0).IgnoreError();
  }
}

// Returns null when there are no instances, or when loaded_only is set and the one picked is not
// loaded. It does not draw again in that case, so a pick costs one draw either way and callers
// must handle null.
Instance* Actions::RandomInstance(bool loaded_only) {
  if (instances_.empty()) return nullptr;
  Instance* pick = &instances_[e_.Below(instances_.size())];
  if (loaded_only && !pick->form->loaded()) return nullptr;
  return pick;
}

// Choices are drawn one statement at a time: the order in which a call's arguments are
// evaluated differs between compilers, and a fuzzer's input must mean the same to every build.
void Actions::UserResizeAtRandom(host::Form& f) {
  const double w = generator_.RandomFormTwips();
  const double h = generator_.RandomFormTwips();
  f.UserResize(w, h);
}

// ---------------------------------------------------------------------------------------------
// The Resize handler, and the commands that call the scaler from a Click.

// After a call that may have captured `f`; `ran` says whether the capture ran at all.
void Actions::NoteCapture(host::Form& f, bool ran, ErrNo err) {
  if (!ran) return;
  // Counts captures that failed too; only one that ended without error has its recorded values
  // checked.
  ++journal_.captures;
  if (err == ErrNo::kNone) oracle_.CheckCapture(f);
  if (f.kind() == host::FormKind::kMDIParent) return;  // a parent's controls: none
  // An ordinary form that holds a slot of its exact name now was captured by it (one without was
  // not, as every slot was taken).
  if (Oracle::SlotOf(&f) == 0) return;
  // Keeps the largest control count seen on a captured form: after forms with 12, 30 and 7
  // controls it is 30.
  journal_.captured_max = std::max(journal_.captured_max, f.controls().count());
}

// Calls the scaler as a form's handler would, with up to two interferences around it: one before
// in half of the interfering calls, and one after if the scaler succeeded. An error is caught
// first, so that the bookkeeping is done and depth_ comes back down, and is then thrown on.
void Actions::OnResize(host::Form& f, size_t plan) {
  ++figures_.resize_events;
  ++depth_;
  // The draw comes last, so a calm run or a handler nested too deep takes nothing from the input
  // here.
  const bool interfere =
      !journal_.calm && depth_ <= kMaxNesting && e_.Percent(plans_[plan].interference_percent);
  if (interfere && e_.Percent(50)) Interfere(f);

  // Read after the first interference, which may have registered or hidden the form, and before
  // the scaler, which may register it. Read any later, a first capture would look like a pass over
  // a form already known.
  const bool was_registered = modMorvane::IsRegistered(f.name().view());
  const bool visible = f.visible();
  ErrNo err = ErrNo::kNone;
  try {
    modMorvane::ResizeForm(f, plans_[plan].resize_all);
  } catch (const host::HostError& e) {
    err = e.number();
  }
  // The scaler captures a form on meeting it visible and unregistered, so those two earlier
  // readings tell whether a capture ran.
  NoteCapture(f, /*ran=*/!was_registered && visible, err);
  // A pass scaled the form's controls when it met the form registered, visible and not
  // minimised, and got past the steps before its loop.
  journal_.last_pass[&f] = {
      was_registered && visible && f.window_state() != host::kMinimized && err == ErrNo::kNone,
      journal_.captures, ReadFontSize(&f)};
  // Comes after last_pass is written, so the entry describes the scaler's own result and not what
  // this disturbance does to it. A nested handler for the same form may still replace the entry.
  if (err == ErrNo::kNone && interfere) Interfere(f);
  --depth_;
  if (err != ErrNo::kNone) {
    oracle_.JudgeError(f, err, /*restore=*/false, was_registered);
    throw host::HostError(err);  // on to the runtime, as an error that left the handler
  }
}

// Does one of eight disturbances, to a random loaded form or, when the pick gives none, to the
// form being resized. Some of them resize again and so come back into OnResize.
void Actions::Interfere(host::Form& self) {
  ++figures_.faults_injected;
  Instance* other = RandomInstance(/*loaded_only=*/true);
  // These references keep both forms alive through an unload, since the caller goes on using self
  // afterwards.
  host::FormRef keep_self(&self);
  host::FormRef target = other ? other->form : keep_self;
  switch (e_.Below(8)) {
    case 0:
      target->SetWidth(generator_.RandomFormTwips()).IgnoreError();
      break;
    case 1:
      target->SetHeight(generator_.RandomFormTwips()).IgnoreError();
      break;
    case 2:
      UserResizeAtRandom(*target);
      break;
    case 3:
      target->Unload().IgnoreError();
      break;
    case 4:
      self.Unload().IgnoreError();
      break;
    case 5:
      self.Hide().IgnoreError();
      break;
    case 6:
      target->SetWindowState(static_cast<int32_t>(e_.Below(3))).IgnoreError();
      break;
    default:
      host::SetMember(&*target, Member::kTag, Value(host::Text(generator_.RandomTag())))
          .IgnoreError();
      break;
  }
}

// Runs the restore as an event and returns its error number, or kNone. The error is judged inside
// the event, before it is rethrown to the runtime.
ErrNo Actions::RestoreCommand(host::Form& f) {
  ErrNo err = ErrNo::kNone;
  host::FormRef keep(&f);
  // As the Click of a "Restore Original Size" button: an error goes on to the runtime.
  host::App().RaiseEvent([&] {
    // Taken before the restore, so the judgement rests on the state the call started from.
    const bool was_registered = modMorvane::IsRegistered(f.name().view());
    try {
      modMorvane::RestoreOriginalSize(f);
    } catch (const host::HostError& e) {
      err = e.number();
      oracle_.JudgeError(f, err, /*restore=*/true, was_registered);
      throw;
    }
  });
  return err;
}

// Captures directly, without going through ResizeForm, so the capture always counts as run, even
// for a form that is already registered.
void Actions::Capture(host::Form& f) {
  host::FormRef keep(&f);
  host::App().RaiseEvent([&] {
    ErrNo err = ErrNo::kNone;
    try {
      modMorvane::StoreOriginalLayout(f);
    } catch (const host::HostError& e) {
      err = e.number();
    }
    NoteCapture(f, /*ran=*/true, err);
    if (err != ErrNo::kNone) {
      oracle_.JudgeError(f, err, /*restore=*/false, /*was_registered=*/false);
      throw host::HostError(err);
    }
  });
}

// Tries extreme values: in about 30 percent of calls a screen resolution that must be refused,
// otherwise a far-off coordinate or size on a random control. The oracle judges the status that
// each setter returns.
void Actions::Attack(host::Form& f) {
  ++figures_.faults_injected;
  if (e_.Percent(30)) {
    static const double kNoScreen[] = {0,
                                       -96,
                                       0.5,
                                       10000.5,
                                       1e300,
                                       std::numeric_limits<double>::infinity(),
                                       -std::numeric_limits<double>::infinity(),
                                       std::numeric_limits<double>::quiet_NaN(),
                                       std::numeric_limits<double>::denorm_min()};
    const double dpi = kNoScreen[e_.Below(std::size(kNoScreen))];
    // Read in its own statement, ahead of the set, so the oracle can tell whether a refused value
    // left the resolution alone.
    const double before = host::TheScreen().dpi();
    oracle_.CheckScreenRefused(host::TheScreen().set_dpi(dpi), before, dpi);
    return;
  }
  const int32_t n = f.controls().count();
  if (n == 0) return;
  host::Control* c = f.controls().at(static_cast<int32_t>(e_.Below(static_cast<uint64_t>(n))));
  if (dynamic_cast<OddControl*>(c)) return;  // reads as it likes
  static const Member kPlaces[] = {Member::kLeft, Member::kTop, Member::kWidth, Member::kHeight,
                                   Member::kX1,   Member::kY1,  Member::kX2,    Member::kY2};
  // Values around the limits of a 32-bit integer: 2147483647 and -2147483648 are the limits
  // themselves, 2147480000 lies 3647 inside the upper one, and 3e9 and 1e12 lie beyond it.
  static const double kFar[] = {3e9,        -3e9,        2147483647, -2147483648.0,
                                2147480000, -2147480000, 1e12,       2e9};
  const Member m = kPlaces[e_.Below(std::size(kPlaces))];
  const double v = kFar[e_.Below(std::size(kFar))];
  oracle_.CheckRecordable(c, m, v, host::SetMember(c, m, Value(v)),
                          "'" + f.name().str() + "' " + c->name().str());
}

// Chooses a tab, sets Value from code or clicks, on one random control. Whichever is done, the
// option groups of the form are checked at the end.
void Actions::Click(host::Form& f) {
  const int32_t n = f.controls().count();
  if (n == 0) return;
  // Held by reference because handlers run by the click may unload the form, and the control is
  // still examined afterwards.
  host::ControlRef c(f.controls().at(static_cast<int32_t>(e_.Below(static_cast<uint64_t>(n)))));
  const std::string where = "'" + f.name().str() + "' " + c->name().str();
  auto* button = dynamic_cast<host::OptionButton*>(c.get());
  if (c->kind() == host::ControlKind::kTabDialog && e_.Percent(50)) {
    const auto tab = static_cast<int16_t>(e_.Between(-1, 5));
    if (f.UserSelectTab(*c, tab) && !dynamic_cast<host::TabDialog*>(c.get())) {
      journal_.Fail(where + ", a program's own control, took a tab chosen as a tabbed dialog");
    }
  } else if (e_.Percent(30)) {
    const bool chosen = e_.Percent(70);
    host::SetMember(c.get(), Member::kValue, Value(chosen)).IgnoreError();
    if (button && button->value() != chosen) {
      journal_.Fail(where + ": an option button given Value " + (chosen ? "True" : "False") +
                    " holds the other");
    }
  } else if (f.UserClick(*c) && button && c->form() == &f && !button->value()) {
    journal_.Fail(where + ": an option button clicked is not chosen");
  }
  oracle_.CheckOptionGroups(f);
}

// Adds a generated control and works out beforehand which error, if any, must come back.
void Actions::AddAtRunTime(host::Form& f, size_t plan) {
  bool no_control = false, past = false;
  const host::ControlDesign d =
      generator_.AddedControl(plans_[plan].design, ++added_, no_control, past);
  // Whether the form is loaded, whether the name and index are in use, and the control count must
  // all be read before AddControl, which can change them.
  const bool loaded = f.loaded();
  const bool taken = loaded && f.control(d.name.view(), d.index) != nullptr;
  const int32_t before = f.controls().count();
  const host::Result<host::ControlRef> made = f.AddControl(d);
  // The first condition that holds decides the expected error: an unloaded form expects
  // kObjectUnloaded even if the design would also overflow.
  oracle_.CheckAdded(f, d, made, before,
                     !loaded      ? ErrNo::kObjectUnloaded
                     : taken      ? ErrNo::kInvalidPropertyValue
                     : past       ? ErrNo::kOverflow
                     : no_control ? ErrNo::kInvalidPropertyValue
                                  : ErrNo::kNone);
}

// ---------------------------------------------------------------------------------------------
// Steps.

void Actions::Step() {
  Instance* in = RandomInstance(/*loaded_only=*/false);
  if (!in) return;
  // A reference of its own keeps the form alive whatever the operation does.
  host::FormRef f = in->form;
  const bool modal_above = !host::App().modal_stack().empty();
  switch (e_.Below(22)) {
    case 0:
    case 1:
    case 2:
      f->Show(0).IgnoreError();
      break;  // show, or show again after a close
    case 3:
      f->Hide().IgnoreError();
      break;
    case 4:
    case 5:
    case 6:
      UserResizeAtRandom(*f);
      break;
    case 7:
      f->SetWidth(generator_.RandomFormTwips()).IgnoreError();
      break;
    case 8:
      f->SetHeight(generator_.RandomFormTwips()).IgnoreError();
      break;
    case 9:
      f->UserSetWindowState(host::kMinimized);
      break;
    case 10:
      if (e_.Percent(50)) {
        f->UserSetWindowState(host::kMaximized);
      } else {
        const auto w = static_cast<int32_t>(e_.Between(1, 40000));
        const auto h = static_cast<int32_t>(e_.Between(1, 40000));
        f->UserSetWindowState(host::kMaximized, w, h);
      }
      break;
    case 11:
      f->UserSetWindowState(host::kNormal);
      break;
    case 12:
      RestoreCommand(*f);
      break;
    case 13:
      if (e_.Percent(50)) {
        f->UserClose();
      } else {
        f->Unload().IgnoreError();
      }
      break;
    case 14:
      if (instances_.size() < kMaxInstances) NewInstance(in->plan).form->Show(0).IgnoreError();
      break;
    case 15: {
      // Tags change at run time: which controls follow changes with them.
      if (e_.Percent(50) || f->controls().count() == 0) {
        host::SetMember(&*f, Member::kTag, Value(host::Text(generator_.RandomTag()))).IgnoreError();
      } else {
        host::Control* c = f->controls().at(
            static_cast<int32_t>(e_.Below(static_cast<uint64_t>(f->controls().count()))));
        host::SetMember(c, Member::kTag, Value(host::Text(generator_.RandomTag()))).IgnoreError();
      }
      break;
    }
    case 16:
      if (auto* odd = dynamic_cast<OddForm*>(f.get())) {
        odd->set_armed(!odd->armed());
        ++figures_.faults_injected;
      } else {
        Attack(*f);
      }
      break;
    case 17:
      if (f->loaded() && f->visible()) Capture(*f);
      break;
    case 18:
      // Only for a loaded, hidden form with no modal form already up.
      if (!modal_above && f->loaded() && !f->visible()) {
        // A modal show: the posted actions run in its loop, then the form is hidden.
        for (int64_t k = e_.Between(0, 4); k > 0; --k) {
          // The draws inside happen when the action runs, not when it is posted, so they fall
          // among those of any handlers run in between.
          host::App().Post([this, f] {
            if (e_.Percent(50)) {
              UserResizeAtRandom(*f);
            } else {
              RestoreCommand(*f);
            }
          });
        }
        // Must be posted before Show(1), which does not return until the form is hidden.
        host::App().Post([f] { f->Hide().IgnoreError(); });
        f->Show(1).IgnoreError();
      }
      break;
    case 19:
      Click(*f);
      break;
    case 20:
      AddAtRunTime(*f, in->plan);
      break;
    default:
      f->SetWindowState(static_cast<int32_t>(e_.Below(3))).IgnoreError();
      break;
  }
}

// ---------------------------------------------------------------------------------------------
// The resizes of a drift run.

void Actions::RandomResizes(host::Form& f, int count) {
  // The drift run resizes a form in the normal state, so a minimised or maximised one is brought
  // back first.
  f.SetWindowState(host::kNormal).IgnoreError();
  for (int r = 0; r < count && !journal_.failed() && !e_.exhausted(); ++r) {
    // Both sizes are drawn even when only one is used, so each round takes the same draws. Half
    // the rounds resize as a user, a quarter set only the width and a quarter only the height.
    const double w = static_cast<double>(e_.Between(1500, 40000));
    const double h = static_cast<double>(e_.Between(500, 30000));
    switch (e_.Below(4)) {
      case 0:
        f.SetWidth(w).IgnoreError();
        break;
      case 1:
        f.SetHeight(h).IgnoreError();
        break;
      default:
        f.UserResize(w, h);
        break;
    }
  }
}

// Resizes by 105 twips, 7 whole pixels at 96 dpi, keeping the height: 6000 becomes 5895, and 3000
// becomes 3105. Does nothing if either size cannot be read.
void Actions::NudgeWidth(host::Form& f) {
  // Narrower when there is room, so that the drag always changes the size.
  const auto w = ReadNumber(&f, Member::kWidth), h = ReadNumber(&f, Member::kHeight);
  if (w && h) f.UserResize(*w + (*w > 3000 ? -105 : 105), *h);
}

}  // namespace morvane::stress
