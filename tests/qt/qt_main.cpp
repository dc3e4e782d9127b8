#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>
#include <QTemporaryFile>

#include "morvane/qt/qt_fonts.h"

int main(int argc, char** argv) {
  using namespace morvane;
  // CTest sets the offscreen platform; so does a run by hand without a display. Its screen is
  // made larger than the forms, so that maximising one makes it larger.
  QTemporaryFile screen;
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if ((platform.isEmpty() || platform == "offscreen") && screen.open()) {
    screen.write(R"({"screens": [{"name": "tests", "x": 0, "y": 0, "width": 1280,
                     "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screen.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
  }
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  qt::InstallFontSubstitutes();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
