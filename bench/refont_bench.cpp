// A program that re-fonts an adopted widget over and over, each time with a new size: what one
// change costs early and after a long history, beside the same changes on a plain Qt widget, and
// what the history leaves on the heap.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <chrono>

#include "bench/counters.h"
#include "morvane/host/application.h"
#include "morvane/qt/adopt.h"
#include "morvane/scaler/registry.h"

namespace morvane::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Re-fonts `label` `count` times from change `from` on, each a size not given before; seconds.
double Refont(QLabel& label, int from, int count) {
  QFont f = label.font();
  const Clock::time_point t0 = Clock::now();
  for (int k = from; k < from + count; ++k) {
    f.setPointSizeF(6 + (k % 100000) * 0.0001);
    label.setFont(f);
  }
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

// Each turn: 1,000 changes on a fresh adopted window, 40,000 more, then 1,000 again; the same on
// a plain window. The time the case reports is the adopted window's late 1,000.
void BM_RefontAdoptedWidget(benchmark::State& state) {
  constexpr int kProbe = 1000, kHistory = 40000;
  double early = 0, late = 0, plain = 0;
  int64_t heap = 0;
  for (auto _ : state) {
    host::App().Reset();
    modMorvane::ResetRegistry();
    QWidget window;
    window.setObjectName("RefontBench");
    window.resize(300, 200);
    auto* label = new QLabel("Text", &window);
    label->setGeometry(10, 10, 200, 30);
    qt::adopt(&window);
    early += Refont(*label, 0, kProbe);
    const int64_t before = LiveHeapBytes();
    Refont(*label, kProbe, kHistory);
    heap += LiveHeapBytes() - before;
    const double t = Refont(*label, kProbe + kHistory, kProbe);
    late += t;
    state.SetIterationTime(t);
    QWidget plain_window;
    auto* plain_label = new QLabel("Text", &plain_window);
    plain += Refont(*plain_label, 0, kProbe);
  }
  const auto turns = static_cast<double>(state.iterations());
  state.counters["late_over_early"] = late / early;
  state.counters["adopted_over_plain"] = late / plain;
  state.counters["history_heap_kb"] = static_cast<double>(heap) / turns / 1024;
}
BENCHMARK(BM_RefontAdoptedWidget)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace morvane::bench
