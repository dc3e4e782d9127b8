// Random forms and their programs: designs with up to three hundred controls of every kind, odd
// tags, odd sizes and fonts, custom controls that lack members or refuse values, forms whose size
// reads wrongly while a fault is armed; and for each form what its Resize handler does (the flag
// it passes to the scaler, how often it interferes with other forms).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "morvane/host/control.h"
#include "morvane/host/design.h"
#include "morvane/host/result.h"
#include "tests/stress/entropy.h"
#include "tests/stress/odd_objects.h"
#include "tests/stress/stress_driver.h"

namespace morvane::stress {

// One form of a sequence: its design and its program.
struct FormPlan {
  host::FormDesign design;
  int32_t resize_all = -1;
  std::optional<OddRead> odd_fault;  // an OddForm with this fault, or a plain host::Form
  uint64_t interference_percent = 0;
  // Another plan, of another design, has exactly this name: the two share a slot, so the cells
  // describe whichever was captured last, and a restore is not checked against them.
  bool name_shared = false;
  // Design data that the form must refuse to load, and with which error (kNone: it loads): a loop
  // of containers, or a position that its control could not hold.
  host::ErrNo refusal = host::ErrNo::kNone;
};

class FormGenerator {
 public:
  FormGenerator(Entropy& e, const Options& o, Figures& f) : e_(e), options_(o), figures_(f) {}

  // The forms of a new sequence: one to max_forms, some with the name of another.
  std::vector<FormPlan> Plans();
  // A Tag of keywords, near misses and other words, in any letter case.
  std::string RandomTag();
  // A form size in twips, now and then no usable one.
  double RandomFormTwips();
  // A control that a program adds at run time to a loaded form of design `form`, named apart
  // from the design's by `serial`: like a designed one, now and then of a constructor that makes
  // none (`no_control`) or at a position or size past what it can hold (`past`).
  host::ControlDesign AddedControl(const host::FormDesign& form, size_t serial, bool& no_control,
                                   bool& past);

  // A program's own constructors: a plain control of the design's kind, and none at all.
  static host::ControlRef PlainControl(host::Form& f, const host::ControlDesign& d);
  static host::ControlRef NoControl(host::Form& f, const host::ControlDesign& d);

 private:
  host::FormDesign DesignForm(const std::string& name, host::FormKind kind);
  host::ControlDesign DesignControl(const host::FormDesign& form, size_t i);
  // Spoils the design of `p` so that the form refuses to load, and says with which error.
  void Spoil(FormPlan& p);
  // Puts one of the four coordinates that `c`'s kind uses past what a control can hold.
  void PutPast(host::ControlDesign& c);
  double OddSize(double lo, double hi);
  double OddCoordinate(double lo, double hi);
  host::FontDesign RandomFont();

  Entropy& e_;
  const Options& options_;
  Figures& figures_;
};

}  // namespace morvane::stress
