// Form1 resized on a real X server, as a user meets it: through the front end, against the same
// window with the same widgets updated by plain Qt code. Each resize asks the window system for
// the other of two sizes, as a drag of the border does, and waits until the window has painted
// at it. What counts is the processor time of the whole program (every thread, user and system,
// CLOCK_PROCESS_CPUTIME_ID) per resize, and the time from the request to the end of the paint.
//
// Both windows are on the screen at once, one above the other, and take turns: ten resizes of one,
// ten of the other, the order swapped every turn, 200 resizes of each in a run. On a machine that
// others share, the speed of the machine changes from one second to the next by more than the
// difference measured; taking turns gives both the same machine, and the ratio of one run stays
// within a few per cent where the times of separate runs spread by a fifth.
//
// Runs on the X display that DISPLAY names, with a window manager for the figures to mean what
// a user sees (scripts/bench-x.sh starts a private Xvfb with Openbox). With no X display it says
// so and runs nothing; the offscreen cases are in morvane-bench.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include "app/forms.h"
#include "app/runtime_dir.h"
#include "bench/counters.h"
#include "bench/plain_form1.h"
#include "morvane/host/application.h"
#include "morvane/qt/qt_fonts.h"
#include "morvane/qt/qt_view.h"
#include "morvane/scaler/modMorvane.h"
#include "morvane/scaler/registry.h"

namespace morvane::bench {
namespace {

double ProcessSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Resizes a top-level window through the window system and waits for its paint.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget& window) : window_(window) { window.installEventFilter(this); }
  ~PaintWatch() override { window_.removeEventFilter(this); }

  // Asks the window system for `size`, as a drag of the border does, and waits until the window
  // has painted at that size. Seconds from the request to the end of the paint (0 when the
  // window has that size already); negative when no such paint came within ten seconds.
  double ResizeAndWait(QSize size) {
    if (window_.size() == size) return 0;
    painted_ = false;
    want_ = size;
    QElapsedTimer t;
    t.start();
    window_.windowHandle()->resize(size);
    // The paint is made while an event of the window system is handled; once that returns, the
    // window shows the new size.
    while (!painted_) {
      if (t.elapsed() > 10000) return -1;
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return static_cast<double>(t.nsecsElapsed()) * 1e-9;
  }

  // Makes the window the active one, and waits until it and the one before have been painted
  // for that.
  void Activate() {
    if (QApplication::activeWindow() == &window_) return;
    window_.activateWindow();
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 1000 && QApplication::activeWindow() != &window_) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    for (t.start(); t.elapsed() < 20;) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }

  // Waits until the window is on the screen and the window manager has done with it.
  void Settle() {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 1000 && !window_.windowHandle()->isExposed()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    // What the window manager does to a new window (its frame, its place, the focus) comes in a
    // few round trips.
    for (t.start(); t.elapsed() < 200;) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == &window_ && e->type() == QEvent::Paint && window_.size() == want_) {
      painted_ = true;
    }
    return false;
  }

 private:
  QWidget& window_;
  QSize want_;
  bool painted_ = false;
};

// What the X server shows in the window's client area.
QImage OnScreen(const QWidget& window) {
  return window.screen()
      ->grabWindow(window.winId())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// Puts a top-level window's frame at `at` on the screen, and waits for the window manager.
void PlaceOnScreen(QWidget& window, QPoint at) {
  window.windowHandle()->setFramePosition(at);
  PaintWatch(window).Settle();
}

// Form1 started on the front end as the demonstration starts it, shown and left alone by the
// window manager. The two sizes are Form1's design size and 1.5 times as wide, 1.2 times as
// high.
struct Form1OnX {
  explicit Form1OnX(const qt::QtView& view) : demo(std::make_unique<app::Demo>()) {
    demo->Start().IgnoreError();
    window = view.window(demo->form1());
    // The focus on the window itself: no text cursor blinks meanwhile, in this window or in the
    // plain code's, and the two pictures are the same.
    window->setFocus();
    PaintWatch(*window).Settle();
    sizes[0] = window->size();
    sizes[1] = QSize(sizes[0].width() * 3 / 2, sizes[0].height() * 6 / 5);
  }
  ~Form1OnX() { demo->form1().Unload().IgnoreError(); }
  host::Form& form1() const { return demo->form1(); }

  std::unique_ptr<app::Demo> demo;
  qt::FormWindow* window = nullptr;
  QSize sizes[2];
};

// Saves `a` and `b` in the folder MORVANE_BENCH_SHOTS names, if set.
void SaveShots(const QImage& a, const QImage& b, const char* size) {
  const char* dir = std::getenv("MORVANE_BENCH_SHOTS");
  if (!dir) return;
  QDir().mkpath(dir);
  a.save(QString("%1/form1-%2-front-end.png").arg(dir, size));
  b.save(QString("%1/form1-%2-plain.png").arg(dir, size));
}

// A second Form1 on the front end gives its widgets to a plain window, which shows what the
// front end showed at both sizes, or says which picture differs.
class PlainForm1OnX {
 public:
  explicit PlainForm1OnX(const qt::QtView& view)
      : donor_(view), plain_(*donor_.window, donor_.form1()) {
    QImage front_end[2];
    {
      PaintWatch watch(*donor_.window);
      for (int k : {1, 0}) {
        if (watch.ResizeAndWait(donor_.sizes[k]) < 0) {
          error_ = "the front end's window did not paint";
          return;
        }
        plain_.Take(k);
        front_end[k] = OnScreen(*donor_.window);
      }
    }
    plain_.TakeWidgets();
    plain_.show();
    plain_.setFocus();
    PaintWatch watch(plain_);
    watch.Settle();
    // The same picture as the front end's at both sizes, or the comparison says nothing.
    for (int k : {1, 0}) {
      if (watch.ResizeAndWait(donor_.sizes[k]) < 0) {
        error_ = "the plain code's window did not paint";
        return;
      }
      const QImage shown = OnScreen(plain_);
      SaveShots(front_end[k], shown, k ? "large" : "design");
      if (shown != front_end[k]) {
        error_ = k ? "the plain code's picture differs from the front end's, large"
                   : "the plain code's picture differs from the front end's, design";
      }
    }
  }

  QWidget& window() { return plain_; }
  const QSize* sizes() const { return donor_.sizes; }
  // Why the comparison would say nothing, or null.
  const char* error() const { return error_; }

 private:
  Form1OnX donor_;
  PlainForm1 plain_;
  const char* error_ = nullptr;
};

// The model's runtime and the front end, new for each run and gone at its end.
struct Runtime {
  Runtime() {
    host::App().Reset();
    modMorvane::ResetRegistry();
    view = std::make_unique<qt::QtView>();
  }
  ~Runtime() {
    view.reset();
    host::App().Reset();
  }
  std::unique_ptr<qt::QtView> view;
};

// One window's share of a run: its resizes, their processor time, their latencies and the heap
// allocations made meanwhile.
struct Share {
  QWidget* window;
  const QSize* sizes;
  double cpu = 0, latency = 0;
  uint64_t allocations = 0;
  int resizes = 0;
  bool failed = false;

  // `n` resizes, each to the other size; `n` even, so that the window ends where it began. The
  // window is made the active one first, as the window a user drags is, and what that costs is
  // not counted: an inactive window's widgets ask more of Qt to paint.
  void Resize(int n) {
    PaintWatch watch(*window);
    watch.Activate();
    const uint64_t allocated = Allocations();
    const double start = ProcessSeconds();
    for (int i = 0; i < n; ++i) {
      const double s = watch.ResizeAndWait(sizes[window->size() == sizes[0] ? 1 : 0]);
      if (s < 0) failed = true;
      latency += s;
    }
    cpu += ProcessSeconds() - start;
    allocations += Allocations() - allocated;
    resizes += n;
  }
};

// Form1 through the front end (the window system resizes the window, the model hears of it,
// the scaler lays the form out, and the view puts every widget in its new place), against the
// plain code, in turns. A pass is one turn of each; the figures are the counters, the times of
// a pass being those of both windows.
void BM_Form1ResizeOnX(benchmark::State& state) {
  constexpr int kTurn = 10;
  Runtime runtime;
  Form1OnX front_end(*runtime.view);
  PlainForm1OnX plain(*runtime.view);
  if (plain.error()) {
    state.SkipWithError(plain.error());
    return;
  }
  // One above the other, so that neither uncovers the other when it grows or shrinks.
  PlaceOnScreen(*front_end.window, QPoint(0, 0));
  PlaceOnScreen(plain.window(),
                QPoint(0, front_end.window->frameGeometry().height() + front_end.sizes[1].height() -
                              front_end.sizes[0].height()));
  // The pointer away from both: a window that grows under it gets the widget beneath the pointer
  // entered and drawn hovered, which costs more than the difference measured. In a drag the
  // pointer is on the window's frame.
  QScreen* const screen = front_end.window->screen();
  QCursor::setPos(screen, screen->geometry().bottomRight());
  PaintWatch(*front_end.window).Settle();
  Share shares[2] = {{front_end.window, front_end.sizes}, {&plain.window(), plain.sizes()}};
  bool plain_first = false;
  for (auto _ : state) {
    plain_first = !plain_first;
    shares[plain_first ? 1 : 0].Resize(kTurn);
    shares[plain_first ? 0 : 1].Resize(kTurn);
  }
  if (shares[0].failed || shares[1].failed) {
    state.SkipWithError("a window did not paint at the size asked for within ten seconds");
    return;
  }
  if (front_end.form1().client_width_px() != front_end.window->width()) {
    state.SkipWithError("the model is not in step with the front end's window");
    return;
  }
  // Per resize: processor seconds ("3.2m" is 3.2 ms), seconds to the paint, allocations.
  const auto per_resize = [](const Share& s, double v) { return v / s.resizes; };
  state.counters["front_end"] = per_resize(shares[0], shares[0].cpu);
  state.counters["plain"] = per_resize(shares[1], shares[1].cpu);
  state.counters["ratio"] = shares[0].cpu / shares[1].cpu;
  state.counters["front_end_paint"] = per_resize(shares[0], shares[0].latency);
  state.counters["plain_paint"] = per_resize(shares[1], shares[1].latency);
  state.counters["front_end_allocs"] =
      per_resize(shares[0], static_cast<double>(shares[0].allocations));
  state.counters["plain_allocs"] =
      per_resize(shares[1], static_cast<double>(shares[1].allocations));
}
// 20 turns of each, 200 resizes of each window a run.
BENCHMARK(BM_Form1ResizeOnX)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane::bench

namespace {

// The console's report, and at its end the front end's processor time per resize against the
// plain code's, from the median of the runs when they were repeated.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      if ((r.run_type != Run::RT_Iteration && !median) || r.error_occurred) continue;
      if (auto it = r.counters.find("ratio"); it != r.counters.end()) ratio_ = it->second;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Summary() const {
    if (ratio_ <= 0) return;
    std::printf("\nTarget\n  %-52s %12.3f  (target <= %g)  %s\n",
                "Form1 resize on X, processor time, front end / plain", ratio_, kLimit,
                ratio_ <= kLimit ? "met" : "MISSED");
  }

 private:
  static constexpr double kLimit = 1.05;
  double ratio_ = 0;
};

QtMessageHandler g_previous_handler = nullptr;

// Qt's own words when no X server answers give way to one line of this program's.
void DropMissingDisplay(QtMsgType type, const QMessageLogContext& context, const QString& msg) {
  if (msg.contains("could not connect to display") || msg.contains("Could not load the Qt")) {
    return;
  }
  if (g_previous_handler) g_previous_handler(type, context, msg);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace morvane;
  // The X server, or the offscreen platform when none answers, only to say so.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb;offscreen", 1);
  g_previous_handler = qInstallMessageHandler(DropMissingDisplay);
  app::ProvideRuntimeDir();
  QApplication app(argc, argv);
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    const char* display = std::getenv("DISPLAY");
    std::printf(
        "morvane-bench-x: no X display reachable (DISPLAY=%s): the resize on a real X server is "
        "not measured. scripts/bench-x.sh measures it on a private Xvfb.\n",
        display ? display : "");
    return 0;
  }
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  qt::InstallFontSubstitutes();
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.Summary();
  benchmark::Shutdown();
  return 0;
}
