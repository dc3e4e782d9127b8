// The scaler's passes on the in-memory runtime; reference_bench.cpp holds what they are measured
// against.
#include <benchmark/benchmark.h>

#include "app/forms.h"
#include "bench/pass_counter.h"
#include "bench/registered_form.h"
#include "morvane/host/application.h"
#include "morvane/host/err_object.h"
#include "morvane/scaler/modMorvane.h"
#include "morvane/scaler/registry.h"

namespace morvane::bench {
namespace {

// One scaling pass of a registered form at a new size. Two widths take turns so that every pass
// really changes every chosen control; setting the width (no handler runs) is timed with it.
void BM_ScaleFormLayout(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  const auto resize_all = static_cast<int32_t>(state.range(1));
  host::FormRef form = RegisteredForm(n);
  const double w = form->normal_width_px() * 15.0, h = form->normal_height_px() * 15.0;
  form->SetWidth(w * 1.5).IgnoreError();
  form->SetHeight(h * 1.2).IgnoreError();
  modMorvane::ScaleFormLayout(*form, resize_all);  // warm-up
  bool big = false;
  PassCounter counter(state);
  for (auto _ : state) {
    form->SetWidth(w * (big ? 1.5 : 1.25)).IgnoreError();
    big = !big;
    modMorvane::ScaleFormLayout(*form, resize_all);
  }
  counter.Finish(n);
  state.SetLabel(resize_all ? "ResizeAll -1" : "ResizeAll 0");
}
BENCHMARK(BM_ScaleFormLayout)
    ->ArgsProduct({kFormSizes, {-1, 0}})
    ->ArgNames({"controls", "ResizeAll"})
    ->Unit(benchmark::kMicrosecond);

// "Restore Original Size" on a maximised Form1, with the nested passes of its own Resize events.
// Maximising is timed too, with the form's handler idle so that it costs one event.
void BM_RestoreOriginalSize(benchmark::State& state) {
  host::FormRef form = RegisteredForm(19);
  bool live = true;
  form->set_on_resize([&live](host::Form& f) {
    if (live) modMorvane::ResizeForm(f, -1);
  });
  PassCounter counter(state);
  for (auto _ : state) {
    live = false;
    form->SetWindowState(host::kMaximized).IgnoreError();
    live = true;
    modMorvane::RestoreOriginalSize(*form);
  }
  counter.Finish(19);
}
BENCHMARK(BM_RestoreOriginalSize)->Unit(benchmark::kMicrosecond);

// Recording a form's layout into an empty registry: emptying it is timed too, and the control
// tables are allocated anew on every pass, as they are at a process's first capture.
void BM_StoreOriginalLayout(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  host::FormRef form = RegisteredForm(n);
  PassCounter counter(state);
  for (auto _ : state) {
    modMorvane::ResetRegistry();
    modMorvane::StoreOriginalLayout(*form);
  }
  counter.Finish(n);
}
BENCHMARK(BM_StoreOriginalLayout)->Apply(ForEachFormSize);

}  // namespace
}  // namespace morvane::bench
