// What a form costs to keep: the heap bytes per control that a loaded form holds once its layout
// is recorded, in three parts: the design data the form keeps for its next load, its controls
// with their fonts and texts, and what the scaler's registry records of it.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/synthetic_form.h"
#include "bench/counters.h"
#include "morvane/host/application.h"
#include "morvane/scaler/modMorvane.h"
#include "morvane/scaler/registry.h"

namespace morvane::bench {
namespace {

void BM_HeapPerControl(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  int64_t design = 0, controls = 0, registry = 0;
  for (auto _ : state) {
    state.PauseTiming();
    host::App().Reset();
    modMorvane::ResetRegistry();
    const int64_t start = LiveHeapBytes();
    host::FormRef form;
    {
      // The caller's own copy of the design is gone before anything is counted: what stays is
      // what the form keeps of it, texts it shares with that copy included.
      const host::FormDesign caller = app::SyntheticForm(n);
      state.ResumeTiming();
      form = host::MakeRef<host::Form>(caller);
      state.PauseTiming();
    }
    const int64_t made = LiveHeapBytes();
    state.ResumeTiming();
    form->Load().IgnoreError();
    state.PauseTiming();
    const int64_t loaded = LiveHeapBytes();
    form->set_on_resize([](host::Form& f) { modMorvane::ResizeForm(f, -1); });
    state.ResumeTiming();
    form->Show().IgnoreError();  // the first Resize records the layout
    state.PauseTiming();
    const int64_t recorded = LiveHeapBytes();
    design = made - start;
    controls = loaded - made;
    registry = recorded - loaded;
    form = nullptr;
    host::App().Reset();
    modMorvane::ResetRegistry();
    state.ResumeTiming();
  }
  const auto per = [n](int64_t bytes) { return static_cast<double>(bytes) / n; };
  state.counters["heap_bytes_per_control"] = per(design + controls + registry);
  state.counters["design_bytes_per_control"] = per(design);
  state.counters["control_bytes_per_control"] = per(controls);
  state.counters["registry_bytes_per_control"] = per(registry);
  state.SetLabel("the form built from a copy of the design, loaded and recorded");
}
BENCHMARK(BM_HeapPerControl)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->ArgName("controls")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane::bench
