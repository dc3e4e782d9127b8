// The demonstration on the desktop: Form1 in a real window. Closing it ends the program.
#include <iostream>

#include <QApplication>
#include <QBuffer>
#include <QIcon>
#include <QImageReader>
#include <QStyleFactory>

#include "app/forms.h"
#include "app/resources.h"
#include "host/application.h"
#include "host/err_object.h"
#include "qt/qt_fonts.h"
#include "qt/qt_view.h"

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

}  // namespace
}  // namespace morvane

int main(int argc, char** argv) {
  using namespace morvane;
  QApplication qapp(argc, argv);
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
