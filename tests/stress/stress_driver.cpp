// One sequence: a fresh runtime and registry, random forms, random steps each followed by the
// oracle's checks, and the final checks with the handlers calmed down: a drift run of many
// resizes on one form, then the restore command on every form.
#include "tests/stress/stress_driver.h"

#include <vector>

#include "morvane/host/application.h"
#include "morvane/scaler/registry.h"
#include "tests/stress/actions.h"
#include "tests/stress/form_generator.h"
#include "tests/stress/journal.h"
#include "tests/stress/odd_objects.h"
#include "tests/stress/oracle.h"

namespace morvane::stress {
namespace {

class Sequence {
 public:
  Sequence(Entropy& e, Entropy* slots, const Options& o, Figures& f, uint64_t number)
      : e_(e),
        slots_(slots),
        options_(o),
        figures_(f),
        generator_(e, o, f),
        oracle_(journal_, f),
        actions_(e, generator_, plans_, journal_, oracle_, f) {
    journal_.sequence = number;
  }
  ~Sequence() { host::App().Reset(); }

  std::string Run();

 private:
  void Drift();
  void RestoreAndCheck(host::Form& f, bool name_shared);

  Entropy& e_;
  Entropy* slots_;
  const Options& options_;
  Figures& figures_;
  Journal journal_;
  std::vector<FormPlan> plans_;
  FormGenerator generator_;
  Oracle oracle_;
  Actions actions_;
};

// The restore command on a form, then what it must have done. Of a form whose name another
// design shares only the controls past what its slot recorded are checked: the cells describe
// whichever design was captured last.
void Sequence::RestoreAndCheck(host::Form& f, bool name_shared) {
  if (!f.loaded()) return;
  auto* odd = dynamic_cast<OddForm*>(&f);
  if (odd) odd->set_armed(false);
  const bool parent = f.kind() == host::FormKind::kMDIParent;
  oracle_.BeforePass(f);
  const uint64_t captures = journal_.captures;
  if (actions_.RestoreCommand(f) != host::ErrNo::kNone) return;  // judged already
  if (!f.loaded()) return;
  if (parent) {
    oracle_.CheckRestoredParent();
  } else if (!odd) {
    if (name_shared) {
      oracle_.CheckUnrecordedKept(f, captures);
    } else {
      oracle_.CheckRestored(f);
    }
  }
}

// A thousand random resizes of one ordinary form, a last pass of its own, and the restore: every
// pass scales from the recorded values, so the restore must give them back exactly.
void Sequence::Drift() {
  const std::vector<Instance>& instances = actions_.instances();
  std::vector<size_t> candidates;
  for (size_t k = 0; k < instances.size(); ++k) {
    host::Form& f = *instances[k].form;
    const FormPlan& p = plans_[instances[k].plan];
    if (f.loaded() && f.visible() && f.kind() != host::FormKind::kMDIParent && !p.odd_fault &&
        !p.name_shared && Oracle::SlotOf(&f) != 0) {
      candidates.push_back(k);
    }
  }
  if (candidates.empty()) return;
  const Instance& in = instances[candidates[e_.Below(candidates.size())]];
  host::FormRef f = in.form;
  const int32_t resize_all = plans_[in.plan].resize_all;
  ++figures_.drift_runs;
  actions_.RandomResizes(*f, options_.drift_resizes);
  oracle_.BeforePass(*f);
  // A pass of its own: a fuzzer's input may have run dry before any of the resizes above.
  actions_.NudgeWidth(*f);
  if (!journal_.failed() && f->loaded() && f->visible()) oracle_.CheckLastPass(*f, resize_all);
  if (!journal_.failed()) RestoreAndCheck(*f, /*name_shared=*/false);
}

std::string Sequence::Run() {
  host::App().Reset();
  modMorvane::ResetRegistry();
  if (slots_ && slots_->Percent(40)) {
    // More slots than a module starts with: mostly a few, as many as twenty forms need, now and
    // then the most a program may ask for.
    const int64_t slots = slots_->Percent(80) ? slots_->Between(modMorvane::kStartingSlots + 1, 24)
                                              : modMorvane::kSlotCapacity;
    modMorvane::SetFormSlots(static_cast<int32_t>(slots));
    ++figures_.more_slots;
  }
  host::App().set_error_sink([this](const std::string& text) { journal_.last_error_text = text; });
  plans_ = generator_.Plans();
  actions_.Start();

  const int64_t steps = e_.Between(1, options_.max_steps);
  for (journal_.step = 0; journal_.step < static_cast<uint64_t>(steps) && !e_.exhausted();
       ++journal_.step) {
    actions_.Step();
    ++figures_.steps;
    if (!oracle_.CheckStep()) return journal_.failure;
  }
  journal_.calm = true;
  // A modal loop left waiting would keep the forms below it from taking input.
  host::App().RunPosted();
  Drift();
  // By position: a restore creates no forms, so the list stays as it is.
  for (size_t k = 0; k < actions_.instances().size() && !journal_.failed(); ++k) {
    const Instance& in = actions_.instances()[k];
    host::FormRef f = in.form;
    RestoreAndCheck(*f, plans_[in.plan].name_shared);
  }
  oracle_.CheckStep();
  return journal_.failure;
}

}  // namespace

Driver::Driver(Entropy& entropy, Options options, Entropy* slots)
    : entropy_(entropy), slots_(slots), options_(options) {}
Driver::~Driver() = default;

bool Driver::RunSequence() {
  Sequence s(entropy_, slots_, options_, figures_, figures_.sequences);
  failure_ = s.Run();
  ++figures_.sequences;
  return failure_.empty();
}

}  // namespace morvane::stress
