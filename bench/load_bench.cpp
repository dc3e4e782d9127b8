// Loading a form: building its controls from the design it keeps and finding each one's
// container. The time per control must stay about the same however many controls there are and
// however deep they nest: each container is found by name once, and each chain of containers is
// walked once to make sure it does not lead back to where it started.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/pass_counter.h"
#include "morvane/host/application.h"
#include "morvane/host/form.h"

namespace morvane::bench {
namespace {

// `n` controls: frames each inside the one before (nested), or labels on the form (flat).
host::FormDesign Design(int32_t n, bool nested) {
  host::FormDesign d;
  d.name = "Form1";
  for (int32_t i = 0; i < n; ++i) {
    host::ControlDesign c;
    c.kind = nested ? host::ControlKind::kFrame : host::ControlKind::kLabel;
    c.name = "C" + std::to_string(i);
    if (nested && i > 0) c.container = "C" + std::to_string(i - 1);
    c.left = 15.0 * (i % 100);
    c.top = 15.0 * (i / 100 % 100);
    c.width = 600;
    c.height = 300;
    d.controls.push_back(std::move(c));
  }
  return d;
}

void BM_LoadForm(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  const bool nested = state.range(1) != 0;
  host::App().Reset();
  host::FormRef form = host::MakeRef<host::Form>(Design(n, nested));
  PassCounter counter(state);
  for (auto _ : state) {
    if (!form->Load().ok()) state.SkipWithError("the form did not load");
    state.PauseTiming();
    form->Unload().IgnoreError();
    state.ResumeTiming();
  }
  counter.Finish(n);
  state.SetLabel(nested ? "nested frames" : "flat labels");
  form = nullptr;
  host::App().Reset();
}
BENCHMARK(BM_LoadForm)
    ->ArgsProduct({{1000, 5000, 25000}, {1}})
    ->ArgsProduct({{10000, 100000}, {0}})
    ->ArgNames({"controls", "nested"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane::bench
