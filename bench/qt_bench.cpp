// What the toolkit itself spends: the same geometry and fonts applied to real widgets, a grid
// layout laying out as many, and Form1 resized for real through the front end.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "app/forms.h"
#include "bench/pass_counter.h"
#include "bench/plain_form1.h"
#include "morvane/host/application.h"
#include "morvane/host/controls/line.h"
#include "morvane/qt/qt_fonts.h"
#include "morvane/qt/qt_view.h"
#include "morvane/scaler/modMorvane.h"
#include "morvane/scaler/registry.h"

namespace morvane::bench {
namespace {

// Processes what the window system and Qt queued, as the event loop would between two inputs.
void Settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

// N plain widgets on a shown window; every pass gives each a new geometry and font.
void BM_QtSetGeometryAndFont(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  QWidget top;
  top.resize(1600, 900);
  std::vector<QWidget*> widgets;
  widgets.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    QWidget* w = (i % 2) ? static_cast<QWidget*>(new QLabel("Label", &top))
                         : static_cast<QWidget*>(new QPushButton("Button", &top));
    w->setGeometry(i % 700, (i / 7) % 400, 85, 21);
    widgets.push_back(w);
  }
  top.show();
  Settle();
  QFont small("Liberation Sans"), big("Liberation Sans");
  small.setPixelSize(11);
  big.setPixelSize(16);
  bool grow = false;
  PassCounter counter(state);
  for (auto _ : state) {
    grow = !grow;
    const double r = grow ? 1.5 : 1.25;
    for (int i = 0; i < n; ++i) {
      widgets[static_cast<size_t>(i)]->setGeometry(static_cast<int>((i % 700) * r),
                                                   static_cast<int>(((i / 7) % 400) * 1.2),
                                                   static_cast<int>(85 * r), 25);
      widgets[static_cast<size_t>(i)]->setFont(grow ? big : small);
    }
  }
  counter.Finish(n);
}
BENCHMARK(BM_QtSetGeometryAndFont)
    ->Arg(19)
    ->Arg(1000)
    ->Arg(10000)
    ->ArgName("widgets")
    ->Unit(benchmark::kMicrosecond);

// A grid layout of N widgets laid out again at a new size on every pass.
void BM_QtGridLayout(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  QWidget top;
  auto* grid = new QGridLayout(&top);
  const int columns = 50;
  for (int i = 0; i < n; ++i) grid->addWidget(new QLabel("x"), i / columns, i % columns);
  top.resize(1600, 900);
  top.show();
  Settle();
  bool grow = false;
  PassCounter counter(state);
  for (auto _ : state) {
    grow = !grow;
    grid->setGeometry(QRect(0, 0, grow ? 2400 : 1600, grow ? 1080 : 900));
  }
  counter.Finish(n);
}
BENCHMARK(BM_QtGridLayout)
    ->Arg(19)
    ->Arg(1000)
    ->Arg(10000)
    ->ArgName("widgets")
    ->Unit(benchmark::kMicrosecond);

// A form of `n` command buttons side by side on the form, or of `n` frames, each inside the one
// before.
host::FormDesign RowOrNest(int n, bool nested) {
  host::FormDesign d;
  d.name = "Shown";
  d.client_width = 15 * 1200;
  d.client_height = 15 * 800;
  for (int i = 0; i < n; ++i) {
    host::ControlDesign c;
    c.name = host::Text("C" + std::to_string(i));
    if (nested) {
      c.kind = host::ControlKind::kFrame;
      if (i > 0) c.container = host::Text("C" + std::to_string(i - 1));
      c.left = c.top = 15;
      c.width = 15 * 1100;
      c.height = 15 * 700;
    } else {
      c.kind = host::ControlKind::kCommandButton;
      c.caption = "x";
      c.left = 15 * (i % 100) * 12;
      c.top = 15 * (i / 100 % 40) * 20;
      c.width = 15 * 40;
      c.height = 15 * 20;
    }
    d.controls.push_back(c);
  }
  return d;
}

// What the front end spends to put a loaded form on the screen: its window and every widget
// made, shown and painted once, and gone again. The model loads the form beforehand.
void BM_QtShowForm(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  host::App().Reset();
  const host::FormRef form = host::MakeRef<host::Form>(RowOrNest(n, state.range(1) != 0));
  form->Load().IgnoreError();
  PassCounter counter(state);
  for (auto _ : state) {
    qt::FormWindow window(*form);
    window.show();
    window.repaint();
    Settle();
  }
  counter.Finish(n);
  form->Unload().IgnoreError();
  host::App().Reset();
}
BENCHMARK(BM_QtShowForm)
    ->ArgsProduct({{1000, 8000}, {0, 1}})
    ->ArgNames({"controls", "nested"})
    ->Unit(benchmark::kMillisecond);

// Form1 started on the front end as the demonstration starts it, from a new runtime, with the
// two window sizes that the Form1 cases take turns at; gone again with the runtime at the end.
struct Form1OnScreen {
  Form1OnScreen() {
    host::App().Reset();
    modMorvane::ResetRegistry();
    view = std::make_unique<qt::QtView>();
    demo = std::make_unique<app::Demo>();
    demo->Start().IgnoreError();
    Settle();
    window = view->window(demo->form1());
    // The focus on the window itself: no text cursor blinks meanwhile, in the front end's
    // window or in the plain code's, and the two pictures are the same.
    window->setFocus();
    design = window->size();
    large = QSize(design.width() * 3 / 2, design.height() * 6 / 5);
  }
  ~Form1OnScreen() {
    demo->form1().Unload().IgnoreError();
    demo.reset();
    view.reset();
    host::App().Reset();
  }
  host::Form& form1() const { return demo->form1(); }

  std::unique_ptr<qt::QtView> view;
  std::unique_ptr<app::Demo> demo;
  qt::FormWindow* window = nullptr;
  QSize design, large;
};

// Form1 on a real window through the front end: the window is resized, the model hears of it,
// the scaler lays the form out, and the view puts every widget in its new place.
void BM_Form1EndToEndResize(benchmark::State& state) {
  Form1OnScreen on;
  bool grow = false;
  PassCounter counter(state);
  for (auto _ : state) {
    grow = !grow;
    on.window->resize(grow ? on.large : on.design);
    Settle();
  }
  counter.Finish(19);
  if (on.form1().client_width_px() != on.window->width()) state.SkipWithError("model not in step");
}
BENCHMARK(BM_Form1EndToEndResize)->Unit(benchmark::kMicrosecond);

// The same window resizes with the same widgets given the same geometry and fonts by plain Qt
// code (bench/plain_form1.h): what the toolkit spends on its own, the floor for the front end.
// Its picture must be the front end's at both sizes.
void BM_Form1BareQtResize(benchmark::State& state) {
  Form1OnScreen on;
  qt::FormWindow* const window = on.window;
  PlainForm1 bare(*window, on.form1());
  QImage front_end[2];
  for (int k : {1, 0}) {
    window->resize(k ? on.large : on.design);
    Settle();
    bare.Take(k);
    front_end[k] = window->grab().toImage();
  }
  bare.TakeWidgets();
  bare.show();
  Settle();
  for (int k : {1, 0}) {
    bare.resize(bare.size_at(k));
    Settle();
    if (bare.grab().toImage() != front_end[k]) {
      state.SkipWithError(k ? "the plain code's picture differs from the front end's, large"
                            : "the plain code's picture differs from the front end's, design");
      return;
    }
  }

  bool grow = false;
  PassCounter counter(state);
  for (auto _ : state) {
    grow = !grow;
    bare.resize(bare.size_at(grow ? 1 : 0));
    Settle();
  }
  counter.Finish(19);
}
BENCHMARK(BM_Form1BareQtResize)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morvane::bench
