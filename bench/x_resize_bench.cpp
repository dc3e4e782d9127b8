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

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyleFactory>
#include <QStyledItemDelegate>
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
#include "host/application.h"
#include "host/controls/line.h"
#include "host/controls/list_controls.h"
#include "qt/qt_fonts.h"
#include "qt/qt_view.h"
#include "scaler/modMorvane.h"
#include "scaler/registry.h"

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

// Rows as high as the list's font asks for at each size; the front end's list asks the model.
class RowDelegate : public QStyledItemDelegate {
 public:
  int height = 0;
  QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    return {QStyledItemDelegate::sizeHint(o, i).width(), height};
  }
};

// Form1 resized by plain Qt code: on each resize every widget whose place or font differs at
// the new size gets one setGeometry and one setFont, the list lays out its rows for its new
// font, and the window draws the form's lines itself. The places, fonts, row heights and lines
// at both sizes are the front end's, taken from it beforehand; the widgets are the front end's
// own (all sixteen, with their text, the list's rows, the frame's and the tab strip's drawing),
// moved onto a plain window. Stand-ins would make the floor a lighter form: plain buttons in
// place of the editors, the list and the tab strip leave out layout and painting that any code
// showing Form1 must pay for.
class PlainForm1 : public QWidget {
 public:
  struct Place {
    QWidget* widget;
    QRect at[2];
    QFont font[2];
    RowDelegate* rows = nullptr;  // a list's
    int row_height[2] = {};
  };
  struct Line {
    QLine at[2];
    int width;
  };
  std::vector<Place> places;
  std::vector<Line> lines;
  QSize sizes[2];

 protected:
  void resizeEvent(QResizeEvent*) override {
    const int k = size() == sizes[1] ? 1 : 0;
    for (const Place& p : places) {
      if (p.widget->geometry() != p.at[k]) p.widget->setGeometry(p.at[k]);
      if (p.widget->font() != p.font[k]) {
        p.widget->setFont(p.font[k]);
        if (p.rows) {
          // A list lays out its rows for the new font at once: left to Qt, they are laid out
          // from a timer after the first paint, and the list is painted twice.
          p.rows->height = p.row_height[k];
          static_cast<QAbstractItemView*>(p.widget)->doItemsLayout();
        }
      }
    }
  }
  void paintEvent(QPaintEvent*) override {
    const int k = size() == sizes[1] ? 1 : 0;
    QPainter p(this);
    for (const Line& l : lines) {
      QPen pen(palette().color(QPalette::WindowText));
      pen.setWidth(l.width);
      pen.setCapStyle(Qt::RoundCap);
      p.setPen(pen);
      p.drawLine(l.at[k]);
    }
  }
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
  explicit PlainForm1OnX(const qt::QtView& view) : donor_(view) {
    qt::FormWindow* const window = donor_.window;
    plain_.sizes[0] = donor_.sizes[0];
    plain_.sizes[1] = donor_.sizes[1];
    QImage front_end[2];
    {
      PaintWatch watch(*window);
      for (int k : {1, 0}) {
        if (watch.ResizeAndWait(plain_.sizes[k]) < 0) {
          error_ = "the front end's window did not paint";
          return;
        }
        Take(k);
        front_end[k] = OnScreen(*window);
      }
    }
    // The widgets placed on the window move, with what they hold, in the order in which they
    // stand there; the front end's window stays, hidden and still, for what the widgets ask of
    // it when they paint.
    for (QObject* o : window->children()) {
      for (const PlainForm1::Place& p : plain_.places) {
        if (p.widget == o) moved_.push_back({p.widget, !p.widget->isHidden()});
      }
    }
    window->hide();
    for (const Moved& m : moved_) {
      m.widget->setParent(&plain_);
      m.widget->setVisible(m.shown);
    }
    // The list's rows are the plain code's too.
    front_end_rows_.resize(plain_.places.size());
    for (size_t i = 0; i < plain_.places.size(); ++i) {
      PlainForm1::Place& p = plain_.places[i];
      if (p.row_height[0] == 0) continue;
      auto* list = static_cast<QAbstractItemView*>(p.widget);
      front_end_rows_[i] = list->itemDelegate();
      rows_.push_back(std::make_unique<RowDelegate>());
      p.rows = rows_.back().get();
      p.rows->height = p.row_height[0];
      list->setItemDelegate(p.rows);
      list->doItemsLayout();
    }
    plain_.setFont(window->font());
    plain_.setWindowTitle(window->windowTitle());
    plain_.resize(plain_.sizes[0]);
    plain_.show();
    plain_.setFocus();
    PaintWatch watch(plain_);
    watch.Settle();
    // The same picture as the front end's at both sizes, or the comparison says nothing.
    for (int k : {1, 0}) {
      if (watch.ResizeAndWait(plain_.sizes[k]) < 0) {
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

  ~PlainForm1OnX() {
    for (size_t i = 0; i < plain_.places.size(); ++i) {
      if (front_end_rows_[i]) {
        static_cast<QAbstractItemView*>(plain_.places[i].widget)
            ->setItemDelegate(front_end_rows_[i]);
      }
    }
    for (const Moved& m : moved_) {
      m.widget->setParent(donor_.window);
      m.widget->setVisible(m.shown);
    }
  }

  QWidget& window() { return plain_; }
  const QSize* sizes() const { return plain_.sizes; }
  // Why the comparison would say nothing, or null.
  const char* error() const { return error_; }

 private:
  // The front end's places, fonts, row heights and lines at size `k`, which it shows now.
  void Take(int k) {
    host::Form& form = donor_.form1();
    qt::FormWindow* const window = donor_.window;
    if (plain_.places.empty()) {
      for (const host::ControlRef& c : form.controls().items()) {
        if (QWidget* w = window->widget(*c)) plain_.places.push_back({w, {}, {}, nullptr, {}});
        if (c->kind() == host::ControlKind::kLine) {
          plain_.lines.push_back({{}, static_cast<const host::Line&>(*c).border_width()});
        }
      }
    }
    size_t place = 0, line = 0;
    for (const host::ControlRef& c : form.controls().items()) {
      if (c->kind() == host::ControlKind::kLine) {
        const auto& l = static_cast<const host::Line&>(*c);
        plain_.lines[line++].at[k] =
            QLine(l.point_px(0), l.point_px(1), l.point_px(2), l.point_px(3));
      } else if (window->widget(*c)) {
        PlainForm1::Place& p = plain_.places[place++];
        p.at[k] = p.widget->geometry();
        p.font[k] = p.widget->font();
        if (c->kind() == host::ControlKind::kListBox) {
          p.row_height[k] = static_cast<const host::ListBox&>(*c).row_px();
        }
      }
    }
  }

  struct Moved {
    QWidget* widget;
    bool shown;
  };
  Form1OnX donor_;
  PlainForm1 plain_;
  std::vector<Moved> moved_;
  std::vector<std::unique_ptr<RowDelegate>> rows_;
  std::vector<QAbstractItemDelegate*> front_end_rows_;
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
