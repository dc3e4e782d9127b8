// The scaler's passes on the in-memory runtime, and the bare arithmetic they stand on.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/forms.h"
#include "app/synthetic_form.h"
#include "bench/pass_counter.h"
#include "host/application.h"
#include "host/err_object.h"
#include "scaler/modMorvane.h"
#include "scaler/registry.h"

namespace morvane::bench {
namespace {

// A loaded, shown and registered form of `n` controls (19: the design of Form1).
host::FormRef RegisteredForm(int32_t n) {
  host::App().Reset();
  modMorvane::ResetRegistry();
  host::FormRef form =
      host::MakeRef<host::Form>(n == 19 ? app::Form1Design() : app::SyntheticForm(n));
  form->set_on_resize([](host::Form& f) { modMorvane::ResizeForm(f, -1); });
  form->Show().IgnoreError();  // the first Resize records the layout
  form->set_on_resize(nullptr);
  return form;
}

// The form sizes every per-control case runs at: Form1's design, and three large forms.
void ForEachFormSize(benchmark::internal::Benchmark* b) {
  for (int64_t n : {19, 1000, 10000, 100000}) b->Arg(n);
  b->ArgName("controls")->Unit(benchmark::kMicrosecond);
}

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
    ->ArgsProduct({{19, 1000, 10000, 100000}, {-1, 0}})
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

// The limit: the same arithmetic on an array of plain structs, four products and a font per
// control, with nothing looked up by name and no error modes.
struct Recorded {
  int32_t left, top, width, height, font;
};
struct Placed {
  double left, top, width, height, font;
};

void BM_PlainLoopLimit(benchmark::State& state) {
  const auto n = static_cast<size_t>(state.range(0));
  std::vector<Recorded> recorded(n);
  for (size_t i = 0; i < n; ++i) {
    recorded[i] = {static_cast<int32_t>(15 * i), 180, 1275, 315, 8};
  }
  std::vector<Placed> placed(n);
  double rx = 1.5, ry = 1.2;
  PassCounter counter(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(rx);
    benchmark::DoNotOptimize(ry);
    for (size_t i = 0; i < n; ++i) {
      const Recorded& r = recorded[i];
      placed[i] = {r.left * rx, r.top * ry, r.width * rx, r.height * ry, r.font * rx};
    }
    benchmark::ClobberMemory();
  }
  counter.Finish(static_cast<int64_t>(n));
}
BENCHMARK(BM_PlainLoopLimit)->Apply(ForEachFormSize);

}  // namespace
}  // namespace morvane::bench
