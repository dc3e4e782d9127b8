// A generated form of N controls of every kind on a real window, every control following the
// window as on Form1, so that a drag on the border of a big form can be felt. The form is laid
// out to fit the screen.
//
//   morvane-bigform N
//
// With MORVANE_REPORT_RESIZES set (to anything), the program prints on standard output, at its
// first paint, where its window is:
//   shown <seconds since the epoch> frame <x> <y> <width> <height> client <width> <height>
// and then, at each paint of the window that follows one or more finished Resize events of the
// form, how many have finished so far and the client area painted:
//   painted <seconds since the epoch> <resizes> <width> <height>
// which is what scripts/bigform-drag.sh counts.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string_view>

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>

#include "app/big_form.h"
#include "app/runtime_dir.h"
#include "morvane/host/application.h"
#include "morvane/host/err_object.h"
#include "morvane/host/screen.h"
#include "morvane/host/window_system.h"
#include "morvane/qt/qt_fonts.h"
#include "morvane/qt/qt_view.h"

namespace morvane {
namespace {

void Usage(std::FILE* to) {
  std::fprintf(to,
               "usage: morvane-bigform N\n"
               "Shows a form of N controls of every kind, N a whole number from %d to %d, on\n"
               "which every control follows the window.\n",
               app::kBigFormMinControls, app::kBigFormMaxControls);
}

// The number of controls: digits only, within the range; none otherwise.
bool ParseControls(std::string_view arg, int32_t& controls) {
  if (arg.empty() || arg.find_first_not_of("0123456789") != std::string_view::npos) return false;
  const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), controls);
  return ec == std::errc() && end == arg.data() + arg.size() &&
         controls >= app::kBigFormMinControls && controls <= app::kBigFormMaxControls;
}

double Now() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Reports the paints of the form's window, as the head of this file says. It watches the whole
// application until the first paint, since the window may paint for the first time while it is
// being shown, and then the window alone, so as not to slow down every other event.
class ResizeReporter : public QObject {
 public:
  ResizeReporter(const qt::QtView& view, const app::BigForm& form) : view_(view), form_(form) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    QWidget* window = view_.window(form_.form());
    if (watched != window) return false;
    if (!shown_) {
      shown_ = true;
      qApp->removeEventFilter(this);
      window->installEventFilter(this);
      const QRect frame = window->frameGeometry();
      std::printf("shown %.6f frame %d %d %d %d client %d %d\n", Now(), frame.x(), frame.y(),
                  frame.width(), frame.height(), window->width(), window->height());
    } else if (form_.resizes() != reported_) {
      std::printf("painted %.6f %lld %d %d\n", Now(), static_cast<long long>(form_.resizes()),
                  window->width(), window->height());
    } else {
      return false;
    }
    reported_ = form_.resizes();
    std::fflush(stdout);
    return false;
  }

 private:
  const qt::QtView& view_;
  const app::BigForm& form_;
  bool shown_ = false;
  int64_t reported_ = 0;
};

// The client area the form may take: the screen's, less what a window frame takes.
app::BigFormOptions FitToScreen() {
  app::BigFormOptions options;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return options;
  const QSize available = screen->availableGeometry().size();
  const host::WindowFrame frame = host::HeadlessWindowSystem().frame();
  options.fit_width = host::TheScreen().ToTwips(available.width() - frame.width());
  options.fit_height = host::TheScreen().ToTwips(available.height() - frame.height());
  return options;
}

}  // namespace
}  // namespace morvane

int main(int argc, char** argv) {
  using namespace morvane;
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    Usage(stdout);
    return 0;
  }
  int32_t controls = 0;
  if (argc != 2 || !ParseControls(argv[1], controls)) {
    if (argc == 2) {
      std::fprintf(stderr, "morvane-bigform: N must be a whole number from %d to %d, not \"%s\"\n",
                   app::kBigFormMinControls, app::kBigFormMaxControls, argv[1]);
    }
    Usage(stderr);
    return 2;
  }

  app::ProvideRuntimeDir();
  QApplication qapp(argc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  qt::InstallFontSubstitutes();
  qt::QtView view;  // sets the model's screen, which the fit needs

  app::BigForm big(controls, FitToScreen());
  std::optional<ResizeReporter> reporter;  // ends before the form and the view
  if (std::getenv("MORVANE_REPORT_RESIZES")) reporter.emplace(view, big);
  if (host::Status s = big.Start(); !s) {
    std::cerr << host::UncaughtErrorText(s.error()) << std::endl;
    return 1;
  }
  if (host::App().quit()) return 0;
  return QApplication::exec();
}
