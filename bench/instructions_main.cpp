// Counts, under callgrind, the instructions of scaling passes over one form: the scaler's pass or
// ReferencePass, the same way the benchmark times them. scripts/bench.sh --instructions runs it
// with instrumentation only inside MeasuredPasses, so that what callgrind counts is the passes
// alone, and divides by the passes and controls printed here.
//
//   morvane-bench-instructions pass|reference CONTROLS PASSES [RESIZEALL]
//
// It first checks that ReferencePass leaves the form as the pass does, and refuses (status 1)
// otherwise.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/forms.h"
#include "app/synthetic_form.h"
#include "bench/reference_pass.h"
#include "bench/registered_form.h"
#include "morvane/scaler/modMorvane.h"

namespace {

// Out of line and with C linkage, so that callgrind can be told its name.
extern "C" __attribute__((noinline)) void MeasuredPasses(morvane::host::Form& form, bool reference,
                                                         int32_t resize_all, int32_t passes,
                                                         double w) {
  for (int32_t p = 0; p < passes; ++p) {
    form.SetWidth(w * (p % 2 == 0 ? 1.25 : 1.5)).IgnoreError();
    if (reference) {
      morvane::bench::ReferencePass(form, resize_all);
    } else {
      modMorvane::ScaleFormLayout(form, resize_all);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || (std::strcmp(argv[1], "pass") != 0 && std::strcmp(argv[1], "reference") != 0)) {
    std::fprintf(stderr, "usage: %s pass|reference CONTROLS PASSES [RESIZEALL]\n", argv[0]);
    return 2;
  }
  const bool reference = std::strcmp(argv[1], "reference") == 0;
  const int32_t n = std::atoi(argv[2]);
  const int32_t passes = std::atoi(argv[3]);
  const int32_t resize_all = argc > 4 ? std::atoi(argv[4]) : -1;
  if (n < 1 || passes < 1) return 2;
  const std::string differs = morvane::bench::ReferenceDiffersOnChecks(
      n == 19 ? morvane::app::Form1Design() : morvane::app::SyntheticForm(n), resize_all);
  if (!differs.empty()) {
    std::fprintf(stderr, "ReferencePass differs from the pass %s\n", differs.c_str());
    return 1;
  }
  morvane::host::FormRef form = morvane::bench::RegisteredForm(n);
  const double w = form->normal_width_px() * 15.0, h = form->normal_height_px() * 15.0;
  form->SetHeight(h * 1.2).IgnoreError();
  // A warm-up outside MeasuredPasses, so not counted: the first pass at a size sets everything.
  form->SetWidth(w * 1.5).IgnoreError();
  if (reference) {
    morvane::bench::ReferencePass(*form, resize_all);
  } else {
    modMorvane::ScaleFormLayout(*form, resize_all);
  }
  std::printf("passes %d controls %d\n", passes, n);
  MeasuredPasses(*form, reference, resize_all, passes, w);
  return 0;
}
