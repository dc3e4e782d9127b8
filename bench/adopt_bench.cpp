// The window of bench/widget_form.h adopted by the scaler and resized end to end, in turns with
// the same window scaled by hand-written code, so that both meet the same machine; and, in the
// same turns, what the model and the scaler take of an adopted resize.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <memory>

#include "bench/widget_form.h"
#include "morvane/host/application.h"
#include "morvane/qt/adopt.h"
#include "morvane/qt/adopt/form_of.h"
#include "morvane/scaler/registry.h"

namespace morvane::bench {
namespace {

using Clock = std::chrono::steady_clock;

void Settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// Each turn resizes the adopted window (the time the case reports), then the hand-scaled one to
// the same size; then the adopted form's model alone, with no view told of anything, away to the
// other size and back (each a Resize, the scaler's pass and every control member it sets). The
// widgets stay where the adopted resize put them, as the case checks.
void BM_AdoptedAgainstHandWritten(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  host::App().Reset();
  modMorvane::ResetRegistry();
  QWidget window;
  window.setObjectName("AdoptedBench");
  const WidgetForm built = BuildWidgetForm(window, n);
  // The width rule, as the hand-written code's fonts follow the width.
  qt::AdoptedForm* adopted =
      qt::adopt(&window, qt::AdoptOptions().setFontRule(qt::FontRule::Width));
  HandScaledWindow hand(n);
  window.show();
  hand.show();
  for (int i = 0; i < 100 && adopted->status() == qt::AdoptedForm::Status::Waiting; ++i) Settle();
  if (adopted->status() != qt::AdoptedForm::Status::Following) {
    state.SkipWithError("the adopted window was not recorded");
    return;
  }
  host::Form& form = qt::FormOf(*adopted);
  if (form.controls().count() < n) {
    state.SkipWithError("not every widget became a control of the adopted form");
    return;
  }
  host::ViewObserver* const view = host::App().observer();
  const QSize design = built.design;
  const QSize large(design.width() * 3 / 2, design.height() * 6 / 5);

  double adopted_s = 0, hand_s = 0, model_s = 0;
  bool grow = false, view_followed_model = false;
  for (auto _ : state) {
    grow = !grow;
    const QSize to = grow ? large : design, away = grow ? design : large;
    const Clock::time_point t0 = Clock::now();
    window.resize(to);
    Settle();
    const Clock::time_point t1 = Clock::now();
    hand.resize(to);
    Settle();
    const Clock::time_point t2 = Clock::now();
    const QRect last = built.widgets.back()->geometry();
    const Clock::time_point t3 = Clock::now();
    host::App().set_observer(nullptr);
    const bool took = form.UserResizeClient(away.width(), away.height()) &&
                      form.UserResizeClient(to.width(), to.height());
    host::App().set_observer(view);
    const Clock::time_point t4 = Clock::now();
    if (!took) {
      state.SkipWithError("the adopted form's model did not take the size");
      return;
    }
    view_followed_model |= built.widgets.back()->geometry() != last;
    state.SetIterationTime(Seconds(t1 - t0));
    adopted_s += Seconds(t1 - t0);
    hand_s += Seconds(t2 - t1);
    model_s += Seconds(t4 - t3) / 2;
  }
  if (view_followed_model) {
    state.SkipWithError(
        "the widgets followed the model with no view told: the model's share "
        "was not measured alone");
    return;
  }
  if (form.client_width_px() != window.width() || form.client_height_px() != window.height()) {
    state.SkipWithError("model not in step with the window");
    return;
  }
  const auto turns = static_cast<double>(state.iterations());
  state.counters["hand_written_us"] = hand_s / turns * 1e6;
  state.counters["model_scaler_us"] = model_s / turns * 1e6;
  state.counters["adopted_over_hand"] = adopted_s / hand_s;
  state.counters["model_scaler_share"] = model_s / adopted_s;
}
BENCHMARK(BM_AdoptedAgainstHandWritten)
    ->Arg(1000)
    ->ArgName("widgets")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The window of bench/widget_form.h with every widget and the window itself tagged
// "NoFontResize", adopted: recorded and following, or null (the case is then skipped).
qt::AdoptedForm* AdoptWithFontsFixed(benchmark::State& state, QWidget& window,
                                     const WidgetForm& built) {
  qt::setTag(&window, "NoFontResize");
  for (QWidget* w : built.widgets) qt::setTag(w, "NoFontResize");
  qt::AdoptedForm* adopted =
      qt::adopt(&window, qt::AdoptOptions().setFontRule(qt::FontRule::Width));
  window.show();
  for (int i = 0; i < 100 && adopted->status() == qt::AdoptedForm::Status::Waiting; ++i) Settle();
  if (adopted->status() != qt::AdoptedForm::Status::Following) {
    state.SkipWithError("the adopted window was not recorded");
    return nullptr;
  }
  return adopted;
}

// Two windows resized in turns between the design size and 1.5 x 1.2, which goes first changing
// every turn: the time of `timed` is the case's, the sum of each is added to `timed_s` and
// `other_s`.
void Turns(benchmark::State& state, QWidget& timed, QWidget& other, QSize design, double& timed_s,
           double& other_s) {
  const QSize large(design.width() * 3 / 2, design.height() * 6 / 5);
  bool grow = false, timed_first = true;
  for (auto _ : state) {
    grow = !grow;
    const QSize to = grow ? large : design;
    QWidget& first = timed_first ? timed : other;
    QWidget& second = timed_first ? other : timed;
    const Clock::time_point t0 = Clock::now();
    first.resize(to);
    Settle();
    const Clock::time_point t1 = Clock::now();
    second.resize(to);
    Settle();
    const Clock::time_point t2 = Clock::now();
    const double first_s = Seconds(t1 - t0), second_s = Seconds(t2 - t1);
    state.SetIterationTime(timed_first ? first_s : second_s);
    timed_s += timed_first ? first_s : second_s;
    other_s += timed_first ? second_s : first_s;
    if (!grow) timed_first = !timed_first;
  }
}

// Fonts fixed: the adopted window against hand-written code that only moves and resizes the
// same widgets.
void BM_AdoptedFontsFixedAgainstHandWritten(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  host::App().Reset();
  modMorvane::ResetRegistry();
  QWidget window;
  window.setObjectName("FontsFixedBench");
  const WidgetForm built = BuildWidgetForm(window, n);
  HandScaledWindow hand(n, /*fonts=*/false);
  hand.show();
  if (!AdoptWithFontsFixed(state, window, built)) return;
  double adopted_s = 0, hand_s = 0;
  Turns(state, window, hand, built.design, adopted_s, hand_s);
  const auto turns = static_cast<double>(state.iterations());
  state.counters["hand_written_us"] = hand_s / turns * 1e6;
  state.counters["adopted_over_hand"] = adopted_s / hand_s;
}
BENCHMARK(BM_AdoptedFontsFixedAgainstHandWritten)
    ->Arg(1000)
    ->ArgName("widgets")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The Qt program's other way: the same tiles in a QGridLayout (bench/widget_form.h), against the
// adopted window with its fonts fixed, in turns.
void BM_GridLayoutAgainstAdopted(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  host::App().Reset();
  modMorvane::ResetRegistry();
  QWidget window, grid;
  window.setObjectName("GridBenchAdopted");
  const WidgetForm built = BuildWidgetForm(window, n);
  BuildGridForm(grid, n);
  grid.show();
  if (!AdoptWithFontsFixed(state, window, built)) return;
  double grid_s = 0, adopted_s = 0;
  Turns(state, grid, window, built.design, grid_s, adopted_s);
  const auto turns = static_cast<double>(state.iterations());
  state.counters["adopted_fonts_fixed_us"] = adopted_s / turns * 1e6;
  state.counters["grid_over_adopted"] = grid_s / adopted_s;
}
BENCHMARK(BM_GridLayoutAgainstAdopted)
    ->Arg(1000)
    ->ArgName("widgets")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The same window twice, one following the width rule and one the fit rule, resized in turns to
// the same sizes of a drag (sixteen steps from the design size to 1.5 x 1.2 and back): what the
// fit rule's questions cost a resize, end to end. The widths between the steps differ, as in a
// drag, so that a label that wraps its words is measured afresh at each.
void BM_FitAgainstWidth(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  host::App().Reset();
  modMorvane::ResetRegistry();
  QWidget width_window, fit_window;
  width_window.setObjectName("WidthBench");
  fit_window.setObjectName("FitBench");
  const WidgetForm built = BuildWidgetForm(width_window, n);
  BuildWidgetForm(fit_window, n);
  qt::AdoptedForm* by_width =
      qt::adopt(&width_window, qt::AdoptOptions().setFontRule(qt::FontRule::Width));
  qt::AdoptedForm* by_fit =
      qt::adopt(&fit_window, qt::AdoptOptions().setFontRule(qt::FontRule::Fit));
  width_window.show();
  fit_window.show();
  for (int i = 0; i < 100 && (by_width->status() == qt::AdoptedForm::Status::Waiting ||
                              by_fit->status() == qt::AdoptedForm::Status::Waiting);
       ++i) {
    Settle();
  }
  if (by_width->status() != qt::AdoptedForm::Status::Following ||
      by_fit->status() != qt::AdoptedForm::Status::Following) {
    state.SkipWithError("the adopted windows were not recorded");
    return;
  }
  const QSize design = built.design;
  std::vector<QSize> steps;
  for (int i = 1; i <= 8; ++i) {
    steps.emplace_back(design.width() * (16 + i) / 16, design.height() * (40 + i) / 40);
  }
  for (int i = 7; i >= 0; --i) steps.push_back(i ? steps[static_cast<size_t>(i - 1)] : design);
  double width_s = 0, fit_s = 0;
  size_t step = 0;
  for (auto _ : state) {
    const QSize to = steps[step % steps.size()];
    // Which goes first changes from turn to turn, so that neither meets the other's leftovers.
    const bool fit_first = (step++ / steps.size()) % 2 == 1;
    QWidget& first = fit_first ? fit_window : width_window;
    QWidget& second = fit_first ? width_window : fit_window;
    const Clock::time_point t0 = Clock::now();
    first.resize(to);
    Settle();
    const Clock::time_point t1 = Clock::now();
    second.resize(to);
    Settle();
    const Clock::time_point t2 = Clock::now();
    const double first_s = Seconds(t1 - t0), second_s = Seconds(t2 - t1);
    state.SetIterationTime(fit_first ? first_s : second_s);
    width_s += fit_first ? second_s : first_s;
    fit_s += fit_first ? first_s : second_s;
  }
  const auto turns = static_cast<double>(state.iterations());
  state.counters["width_rule_us"] = width_s / turns * 1e6;
  state.counters["fit_over_width"] = fit_s / width_s;
}
BENCHMARK(BM_FitAgainstWidth)
    ->Arg(1000)
    ->ArgName("widgets")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morvane::bench
