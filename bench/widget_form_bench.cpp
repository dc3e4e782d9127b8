// A window of 1,000 widgets placed with setGeometry, resized end to end (the resize, the widgets'
// new geometry and fonts, layout and painting) with hand-written code doing the scaling: what a
// program pays when it scales its own window by hand.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/pass_counter.h"
#include "bench/widget_form.h"

namespace morvane::bench {
namespace {

void Settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

void BM_HandWrittenResize(benchmark::State& state) {
  HandScaledWindow window(static_cast<int>(state.range(0)));
  const QSize design = window.built().design;
  const QSize large(design.width() * 3 / 2, design.height() * 6 / 5);
  window.show();
  Settle();
  bool grow = false;
  PassCounter counter(state);
  for (auto _ : state) {
    grow = !grow;
    window.resize(grow ? large : design);
    Settle();
  }
  counter.Finish(state.range(0));
}
BENCHMARK(BM_HandWrittenResize)->Arg(1000)->ArgName("widgets")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morvane::bench
