// What users and code do to the forms of a sequence: show, hide, close and unload them, drag their
// borders, minimise and maximise them, set their sizes and Tags, click "Restore Original Size",
// capture them by hand, show them modally; and the Resize handler each form runs, which calls the
// scaler and, now and then, interferes with other forms from inside the event. Every error that
// leaves the scaler goes to the oracle to be judged, and every capture to be checked.
#pragma once

#include <cstdint>
#include <vector>

#include "morvane/host/err_object.h"
#include "morvane/host/form.h"
#include "tests/stress/entropy.h"
#include "tests/stress/form_generator.h"
#include "tests/stress/journal.h"
#include "tests/stress/oracle.h"
#include "tests/stress/stress_driver.h"

namespace morvane::stress {

// A form object made from a plan; a plan may have several.
struct Instance {
  host::FormRef form;
  size_t plan = 0;
};

class Actions {
 public:
  Actions(Entropy& e, FormGenerator& generator, const std::vector<FormPlan>& plans,
          Journal& journal, Oracle& oracle, Figures& figures)
      : e_(e),
        generator_(generator),
        plans_(plans),
        journal_(journal),
        oracle_(oracle),
        figures_(figures) {}

  // A form of each plan, most of them shown.
  void Start();
  // One random action of a user or of code on a random form.
  void Step();
  // A click of "Restore Original Size" on `f`: the error that left it, already judged.
  host::ErrNo RestoreCommand(host::Form& f);
  // From the normal state, `count` random sizes set by code or dragged by the user.
  void RandomResizes(host::Form& f, int count);
  // One border drag that changes the width a little: a scaling pass of the form's own, after
  // whatever changed Tags since the previous one.
  void NudgeWidth(host::Form& f);

  const std::vector<Instance>& instances() const { return instances_; }

 private:
  Instance& NewInstance(size_t plan);
  Instance* RandomInstance(bool loaded_only);
  void OnResize(host::Form& f, size_t plan);
  void Interfere(host::Form& self);
  void Capture(host::Form& f);
  void NoteCapture(host::Form& f, bool ran, host::ErrNo err);
  void UserResizeAtRandom(host::Form& f);
  // What a program may try that the runtime must refuse: a screen setting that no real screen
  // has, or a position or size past what can be recorded on a control of `f`.
  void Attack(host::Form& f);
  // A user's click on a control of `f`, a tab chosen on a tabbed dialog, or code that sets an
  // option button's Value: what the control's class does, never what its kind resembles.
  void Click(host::Form& f);
  // A control that code adds to `f` while it runs, designed as the controls of `plan` are.
  void AddAtRunTime(host::Form& f, size_t plan);

  Entropy& e_;
  FormGenerator& generator_;
  const std::vector<FormPlan>& plans_;
  Journal& journal_;
  Oracle& oracle_;
  Figures& figures_;
  std::vector<Instance> instances_;
  int depth_ = 0;     // how deep in nested Resize handlers
  size_t added_ = 0;  // controls added at run time, which names them apart
};

}  // namespace morvane::stress
