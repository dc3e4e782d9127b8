// What the toolkit itself spends: the same geometry and fonts applied to real widgets, a grid
// layout laying out as many, and Form1 resized for real through the front end.
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QWidget>
#include <memory>
#include <vector>

#include "app/forms.h"
#include "bench/pass_counter.h"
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

// The same window resizes with the same widgets given the same geometry and fonts directly:
// what the toolkit spends on its own, the floor for the front end.
//
// The widgets are the front end's own, moved onto a plain window: all sixteen of Form1 (those in
// the frame and on the tabs too), of the kinds the form has, with their text, the list's rows,
// and the form's lines drawn the same way. Stand-ins would make the floor a lighter form: plain
// buttons in place of the editors, the list and the tab strip, or only the widgets placed on the
// window itself, leave out layout and painting that any code showing Form1 must pay for.
class BareForm1 : public QWidget {
 public:
  struct Place {
    QWidget* widget;
    QRect design, large;
    QFont design_font, large_font;
  };
  std::vector<Place> places;
  QSize large_size;
  const qt::FormWindow* lines = nullptr;  // draws the form's lines, as the front end does

 protected:
  void resizeEvent(QResizeEvent*) override {
    const bool grown = size() == large_size;
    for (const Place& p : places) {
      p.widget->setGeometry(grown ? p.large : p.design);
      p.widget->setFont(grown ? p.large_font : p.design_font);
      // A list lays out its rows for the new font at once, as the front end has it do: left to
      // Qt, they are laid out from a timer after the first paint, and the list is painted twice.
      if (auto* list = qobject_cast<QAbstractItemView*>(p.widget)) list->doItemsLayout();
    }
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    lines->PaintLines(p, nullptr);
  }
};

void BM_Form1BareQtResize(benchmark::State& state) {
  // Take the places that the front end gives Form1's widgets at both sizes.
  Form1OnScreen on;
  qt::FormWindow* const window = on.window;
  const QSize design = on.design, large = on.large;
  BareForm1 bare;
  for (const host::ControlRef& c : on.form1().controls().items()) {
    if (QWidget* w = window->widget(*c))
      bare.places.push_back({w, w->geometry(), {}, w->font(), {}});
  }
  window->resize(large);
  Settle();
  for (BareForm1::Place& p : bare.places) {
    p.large = p.widget->geometry();
    p.large_font = p.widget->font();
  }
  // The widgets placed on the window move, with what they hold; the front end's window stays,
  // hidden and still, for what the widgets ask of it when they paint.
  struct Moved {
    QWidget* widget;
    bool shown;
  };
  std::vector<Moved> moved;
  for (const BareForm1::Place& p : bare.places) {
    if (p.widget->parentWidget() == window) moved.push_back({p.widget, !p.widget->isHidden()});
  }
  window->hide();
  for (const Moved& m : moved) {
    m.widget->setParent(&bare);
    m.widget->setVisible(m.shown);
  }
  bare.setFont(window->font());
  bare.lines = window;
  bare.large_size = large;
  bare.resize(design);
  bare.show();
  Settle();

  bool grow = false;
  PassCounter counter(state);
  for (auto _ : state) {
    grow = !grow;
    bare.resize(grow ? large : design);
    Settle();
  }
  counter.Finish(19);

  for (const Moved& m : moved) {
    m.widget->setParent(window);
    m.widget->setVisible(m.shown);
  }
}
BENCHMARK(BM_Form1BareQtResize)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morvane::bench
