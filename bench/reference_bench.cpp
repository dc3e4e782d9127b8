// The pass's own work written as one loop over the model's data (reference_pass.h), timed on the
// same forms at the same sizes as BM_ScaleFormLayout. It reports nothing unless it first left
// every box, line end, font and notice as the pass does.
#include <benchmark/benchmark.h>

#include <string>

#include "app/forms.h"
#include "app/synthetic_form.h"
#include "bench/pass_counter.h"
#include "bench/reference_pass.h"
#include "bench/registered_form.h"

namespace morvane::bench {
namespace {

void BM_ReferencePass(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  const std::string differs =
      ReferenceDiffersOnChecks(n == 19 ? app::Form1Design() : app::SyntheticForm(n), -1);
  if (!differs.empty()) {
    state.SkipWithError(("differs from the pass " + differs).c_str());
    return;
  }
  host::FormRef form = RegisteredForm(n);
  const double w = form->normal_width_px() * 15.0, h = form->normal_height_px() * 15.0;
  form->SetWidth(w * 1.5).IgnoreError();
  form->SetHeight(h * 1.2).IgnoreError();
  ReferencePass(*form, -1);  // warm-up
  bool big = false;
  PassCounter counter(state);
  for (auto _ : state) {
    form->SetWidth(w * (big ? 1.5 : 1.25)).IgnoreError();
    big = !big;
    ReferencePass(*form, -1);
  }
  counter.Finish(n);
}
BENCHMARK(BM_ReferencePass)->Apply(ForEachFormSize);

}  // namespace
}  // namespace morvane::bench
