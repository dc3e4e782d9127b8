// Where an adopted resize goes, against the Qt code it is measured against: the window of
// bench/widget_form.h adopted with the width rule, beside the same window scaled by
// HandScaledWindow and the same tiles in a QGridLayout, all in one process, resized in turns
// between the design size and 1.5 x 1.2 as the benchmark resizes them. It prints the events Qt
// delivered per resize of each, by type and by the class of the object they went to:
//
//   morvane-adopt-cost fixed|following [RESIZES [quiet]]
//
// "fixed" tags every widget of the adopted window and the window "NoFontResize" and lets the
// hand-written code only move and resize; "following" lets the fonts of both follow the width.
// Each window is resized inside a function of its own (ResizeAdopted, ResizeHandWritten,
// ResizeGrid), so that callgrind counts the instructions of each alone:
//
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect=ResizeAdopted
//     --toggle-collect=ResizeHandWritten --toggle-collect=ResizeGrid
//     build/bench/morvane-adopt-cost fixed 4 quiet
//   callgrind_annotate --inclusive=yes callgrind.out.PID | grep Resize
//
// "quiet" counts no events, so that the counting is not in the instructions. At the end it checks
// that the adopted and the hand-written window have every widget in the same box, and exits with
// status 1 otherwise.
#include <QApplication>
#include <QEvent>
#include <QMetaEnum>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/widget_form.h"
#include "morvane/qt/adopt.h"
#include "morvane/qt/qt_fonts.h"

namespace {

void Settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

// Counts the events the application delivers, into the counts of the side being resized.
class EventCounter : public QObject {
 public:
  std::map<std::pair<int, std::string>, long>* into = nullptr;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (into) ++(*into)[{static_cast<int>(e->type()), o->metaObject()->className()}];
    return false;
  }
};

// Out of line and with C linkage, so that callgrind can be told their names.
extern "C" __attribute__((noinline)) void ResizeAdopted(QWidget& w, QSize to) {
  w.resize(to);
  Settle();
}
extern "C" __attribute__((noinline)) void ResizeHandWritten(QWidget& w, QSize to) {
  w.resize(to);
  Settle();
}
extern "C" __attribute__((noinline)) void ResizeGrid(QWidget& w, QSize to) {
  w.resize(to);
  Settle();
}

struct Side {
  const char* name;
  QWidget* window;
  void (*resize)(QWidget&, QSize);
  std::map<std::pair<int, std::string>, long> counts;
};

void Print(const Side& side, int resizes) {
  const QMetaEnum types = QMetaEnum::fromType<QEvent::Type>();
  std::vector<std::pair<long, std::string>> rows;
  long total = 0;
  for (const auto& [key, n] : side.counts) {
    const char* type = types.valueToKey(key.first);
    rows.emplace_back(n, (type ? std::string(type) : std::to_string(key.first)) + " " + key.second);
    total += n;
  }
  std::sort(rows.rbegin(), rows.rend());
  std::printf("%s: %.1f events per resize\n", side.name, static_cast<double>(total) / resizes);
  for (const auto& [n, what] : rows) {
    std::printf("  %9.1f  %s\n", static_cast<double>(n) / resizes, what.c_str());
  }
}

int Usage() {
  std::fprintf(stderr, "usage: morvane-adopt-cost fixed|following [RESIZES [quiet]]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace morvane;
  if (argc < 2 || (std::strcmp(argv[1], "fixed") != 0 && std::strcmp(argv[1], "following") != 0)) {
    return Usage();
  }
  const bool fixed = std::strcmp(argv[1], "fixed") == 0;
  const int resizes = argc > 2 ? std::atoi(argv[2]) : 4;
  const bool quiet = argc > 3 && std::strcmp(argv[3], "quiet") == 0;
  if (resizes < 1) return Usage();
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  qt::InstallFontSubstitutes();
  constexpr int kWidgets = 1000;

  QWidget adopted, grid;
  adopted.setObjectName("AdoptCost");
  const bench::WidgetForm built = bench::BuildWidgetForm(adopted, kWidgets);
  bench::BuildGridForm(grid, kWidgets);
  bench::HandScaledWindow hand(kWidgets, /*fonts=*/!fixed);
  if (fixed) {
    qt::setTag(&adopted, "NoFontResize");
    for (QWidget* w : built.widgets) qt::setTag(w, "NoFontResize");
  }
  qt::adopt(&adopted, qt::AdoptOptions().setFontRule(qt::FontRule::Width));
  std::vector<Side> sides{{"adopted", &adopted, ResizeAdopted, {}},
                          {"hand-written", &hand, ResizeHandWritten, {}},
                          {"QGridLayout", &grid, ResizeGrid, {}}};
  for (Side& s : sides) s.window->show();
  for (int i = 0; i < 20; ++i) Settle();

  const QSize design = built.design;
  const QSize large(design.width() * 3 / 2, design.height() * 6 / 5);
  EventCounter counter;
  if (!quiet) app.installEventFilter(&counter);
  // Two turns to warm (what is made once for a size is not counted), then the measured ones;
  // which window goes first changes every two resizes, as in the benchmark.
  for (int i = 0; i < resizes + 2; ++i) {
    const QSize to = i % 2 == 0 ? large : design;
    for (size_t k = 0; k < sides.size(); ++k) {
      Side& s = sides[(k + static_cast<size_t>(i / 2)) % sides.size()];
      counter.into = i >= 2 ? &s.counts : nullptr;
      if (i >= 2) {
        s.resize(*s.window, to);
      } else {
        s.window->resize(to);
        Settle();
      }
      counter.into = nullptr;
    }
  }
  std::printf("fonts %s, %d resizes of each window\n", fixed ? "fixed" : "following", resizes);
  if (!quiet) {
    for (const Side& s : sides) Print(s, resizes);
  }
  // Every widget's box in the adopted and the hand-written window, which must be the same for
  // the comparison to be fair: the run fails otherwise.
  int differ = 0;
  for (size_t i = 0; i < built.widgets.size(); ++i) {
    const QRect a = built.widgets[i]->geometry(), h = hand.built().widgets[i]->geometry();
    if (a != h && ++differ <= 10) {
      std::printf("box %zu: adopted %d,%d %dx%d, hand-written %d,%d %dx%d\n", i, a.x(), a.y(),
                  a.width(), a.height(), h.x(), h.y(), h.width(), h.height());
    }
  }
  std::printf("%d of %zu boxes differ between the adopted and the hand-written window\n", differ,
              built.widgets.size());
  return differ == 0 ? 0 : 1;
}
