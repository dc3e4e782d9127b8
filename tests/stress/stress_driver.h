// A randomized stress driver for the scaler and the form runtime beneath it.
//
// Each sequence builds a fresh set of forms (up to twenty, past the scaler's twelve slots) with
// up to three hundred controls of every kind, odd tags, odd sizes and custom controls that lack
// members or refuse values; gives them Resize handlers that call the scaler and, now and then,
// resize or unload other forms; then runs random user and code actions over them. The oracle
// checks what must always hold, asking the forms and controls what they hold rather than
// predicting it:
//   - after every step, the registry's rules (slots, names, sizes, table shape, growth only);
//   - after every capture, that the registry holds what the form and its controls reported;
//   - an error leaves the scaler only from the steps that let errors pass to the caller, never
//     from a control loop;
// and at the end of the sequence, with the handlers calmed down:
//   - after a thousand random resizes every chosen control holds its recorded geometry times the
//     ratios, as the control takes such a value, and the controls the last pass did not choose
//     are as they were before it;
//   - the restore command then puts every recorded form back to its recorded size and every
//     control back to its recorded geometry, exactly where the form takes its recorded size (no
//     drift).
//
// The parts: entropy.h (where choices come from), form_generator.h (random forms and their
// programs), actions.h (what users and code do to them), oracle.h (the checks), registry_watch.h.
//
//   morvane::stress::SeededEntropy e(42);
//   morvane::stress::Driver d(e);
//   if (!d.RunSequence()) std::cerr << d.failure();
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "tests/stress/entropy.h"
#include "tests/stress/registry_watch.h"

namespace morvane::stress {

struct Options {
  int max_forms = 20;
  int max_controls = 300;
  int max_steps = 60;
  // Random resizes before the restore that must give back the recorded values exactly.
  int drift_resizes = 1000;
};

// What the fuzz target runs each input with: fewer steps and resizes, as an input runs dry soon.
inline Options FuzzerOptions() {
  Options o;
  o.max_steps = 40;
  o.drift_resizes = 100;
  return o;
}

// What the runs did, summed over every sequence of one driver.
struct Figures {
  uint64_t sequences = 0;
  uint64_t steps = 0;  // top-level actions
  uint64_t forms = 0;  // form objects created
  uint64_t controls = 0;
  uint64_t resize_events = 0;    // Resize handlers run, nested ones included
  uint64_t faults_injected = 0;  // odd members, odd values set, odd sizes, interfering handlers
  uint64_t errors_out = 0;       // errors that left the scaler, each where they may
  std::map<int32_t, uint64_t> errors_by_number;
  uint64_t captures_checked = 0;  // captures checked against what the form reported
  uint64_t restores_checked = 0;  // forms checked against their recorded geometry
  uint64_t drift_runs = 0;
  uint64_t refusals_checked = 0;  // designs refused as they must be, with the words they must say
  uint64_t attacks_checked = 0;   // screen settings and positions set that must be refused
  uint64_t groups_checked = 0;    // forms whose option groups were checked after a click
  uint64_t added_checked = 0;     // controls added at run time, or refused as they must be
  uint64_t more_slots = 0;        // sequences run with more than the twelve slots to start with
};

class Driver {
 public:
  // `slots`, when given, draws the number of slots of each sequence's module (twelve, or more
  // as a program may ask for): a stream of its own, so that `entropy` draws the same forms and
  // steps with it as without.
  explicit Driver(Entropy& entropy, Options options = {}, Entropy* slots = nullptr);
  ~Driver();

  // Builds a new set of forms and runs one sequence over it, starting from an empty runtime and
  // an empty registry. False when a check failed; failure() then says what and where.
  bool RunSequence();

  const Figures& figures() const { return figures_; }
  const std::string& failure() const { return failure_; }

 private:
  Entropy& entropy_;
  Entropy* slots_;
  Options options_;
  Figures figures_;
  std::string failure_;
};

}  // namespace morvane::stress
