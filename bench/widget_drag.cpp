// The window of bench/widget_form.h on a real display, made to follow its size either by adopting
// it or by the hand-written code of HandScaledWindow, to compare what a live border drag gets.
//
//   morvane-widget-drag N adopted|hand
//
// It prints on standard output, at the window's first paint, where it is:
//   shown <seconds since the epoch> frame <x> <y> <width> <height> client <width> <height>
// and then, at each paint of the window that follows one or more resizes of it, how many it has
// had so far and the client area painted:
//   painted <seconds since the epoch> <resizes> <width> <height>
// which is what scripts/bigform-drag.sh counts (PROGRAM=build/bench/morvane-widget-drag).
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include <QApplication>
#include <QEvent>
#include <QStyleFactory>
#include <QWidget>

#include "app/runtime_dir.h"
#include "bench/widget_form.h"
#include "morvane/qt/adopt.h"

namespace morvane::bench {
namespace {

double Now() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Counts the window's resizes and reports its paints, as the head of this file says.
class PaintReporter : public QObject {
 public:
  explicit PaintReporter(QWidget& window) : window_(window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_) return false;
    if (event->type() == QEvent::Resize && shown_) ++resizes_;
    if (event->type() != QEvent::Paint) return false;
    if (!shown_) {
      shown_ = true;
      const QRect frame = window_.frameGeometry();
      std::printf("shown %.6f frame %d %d %d %d client %d %d\n", Now(), frame.x(), frame.y(),
                  frame.width(), frame.height(), window_.width(), window_.height());
    } else if (resizes_ != reported_) {
      std::printf("painted %.6f %lld %d %d\n", Now(), resizes_, window_.width(), window_.height());
    } else {
      return false;
    }
    reported_ = resizes_;
    std::fflush(stdout);
    return false;
  }

 private:
  QWidget& window_;
  bool shown_ = false;
  long long resizes_ = 0, reported_ = 0;
};

int Usage() {
  std::fprintf(stderr,
               "usage: morvane-widget-drag N adopted|hand\n"
               "Shows a window of N widgets (1 to 1000) that follows its size, adopted by the\n"
               "scaler or scaled by hand-written code.\n");
  return 2;
}

}  // namespace
}  // namespace morvane::bench

int main(int argc, char** argv) {
  using namespace morvane;
  int n = 0;
  const std::string_view count = argc == 3 ? argv[1] : "";
  const auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), n);
  const bool adopted = argc == 3 && std::strcmp(argv[2], "adopted") == 0;
  const bool hand = argc == 3 && std::strcmp(argv[2], "hand") == 0;
  if (count.empty() || ec != std::errc() || end != count.data() + count.size() || n < 1 ||
      n > 1000 || !(adopted || hand)) {
    return bench::Usage();
  }

  app::ProvideRuntimeDir();
  QApplication qapp(argc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  std::unique_ptr<QWidget> window;
  if (hand) {
    window = std::make_unique<bench::HandScaledWindow>(n);
  } else {
    window = std::make_unique<QWidget>();
    window->setObjectName("WidgetDrag");
    bench::BuildWidgetForm(*window, n);
    qt::adopt(window.get());  // owned by the window
  }
  window->setWindowTitle(QString("%1 widgets, %2").arg(n).arg(adopted ? "adopted" : "by hand"));
  bench::PaintReporter reporter(*window);
  window->show();
  return QApplication::exec();
}
