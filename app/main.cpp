// The demonstration on the desktop: Form1 in a real window. Closing it ends the program.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <QApplication>
#include <QBuffer>
#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QStyleFactory>
#include <QWidget>

#include "app/forms.h"
#include "app/resources.h"
#include "app/runtime_dir.h"
#include "morvane/host/application.h"
#include "morvane/host/err_object.h"
#include "morvane/qt/qt_fonts.h"
#include "morvane/qt/qt_view.h"

namespace morvane {
namespace {

// Every image of the application icon, so that the window system picks the size it needs.
QIcon ApplicationIcon() {
  const auto bytes = app::ApplicationIcon();
  QByteArray data(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  QImageReader reader(&buffer, "ico");
  QIcon icon;
  for (int i = 0; i < reader.imageCount(); ++i) {
    if (reader.jumpToImage(i)) icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}

// Prints the wall-clock time of the first paint of a top-level window, Form1's, as
// "first-paint <seconds since the epoch>" on standard output, then removes itself. Start-up is
// measured with it from outside: the time a launcher was started against this line.
class FirstPaintReporter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      const auto now = std::chrono::system_clock::now().time_since_epoch();
      std::printf("first-paint %.6f\n", std::chrono::duration<double>(now).count());
      std::fflush(stdout);
      qApp->removeEventFilter(this);
    }
    return false;
  }
};

}  // namespace
}  // namespace morvane

int main(int argc, char** argv) {
  using namespace morvane;
  app::ProvideRuntimeDir();
  QApplication qapp(argc, argv);
  // Set MORVANE_REPORT_FIRST_PAINT (to anything) to have the time of the first paint printed.
  if (std::getenv("MORVANE_REPORT_FIRST_PAINT")) {
    qapp.installEventFilter(new FirstPaintReporter(&qapp));
  }
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication::setWindowIcon(ApplicationIcon());
  qt::InstallFontSubstitutes();
  qt::QtView view;

  app::Demo demo;
  if (host::Status s = demo.Start(); !s) {
    std::cerr << host::UncaughtErrorText(s.error()) << std::endl;
    return 1;
  }
  if (host::App().quit()) return 0;
  return QApplication::exec();
}
