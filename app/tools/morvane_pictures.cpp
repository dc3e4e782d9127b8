// Renders Form1 and Form2 to PNG files without a display, on Qt's offscreen platform: each at its
// design size, after the window is made 1.5 times as wide and 1.2 times as high, at 0.6 times its
// design size, maximised, and after "Restore Original Size".
//
//   morvane-pictures OUTDIR
//
// Status: 0 when every picture was written; 1 when one was not; 2 for a bad command line.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryFile>
#include <QTimer>

#include "app/forms.h"
#include "app/runtime_dir.h"
#include "app/tools/offscreen_messages.h"
#include "app/tools/picture_file.h"
#include "morvane/host/application.h"
#include "morvane/qt/qt_fonts.h"
#include "morvane/qt/qt_view.h"

namespace morvane {
namespace {

// A screen larger than the forms, so that the maximised pictures show what maximising does.
constexpr char kScreen[] = R"({"screens": [{"name": "pictures", "x": 0, "y": 0,
  "width": 1280, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

class Pictures {
 public:
  Pictures(qt::QtView& view, QString dir) : view_(view), dir_(std::move(dir)) {}

  // The five pictures of one form, named `stem`-design.png and so on.
  bool Take(host::Form& form, const QString& stem) {
    qt::FormWindow* w = view_.window(form);
    if (!w) return Fail("no window for " + stem);
    const double ow = form.normal_width_px(), oh = form.normal_height_px();
    bool ok = Shoot(w, stem + "-design");
    ok = Resize(w, 1.5 * ow, 1.2 * oh) && Shoot(w, stem + "-wide") && ok;
    ok = Resize(w, 0.6 * ow, 0.6 * oh) && Shoot(w, stem + "-small") && ok;
    w->showMaximized();
    Settle();
    ok = Shoot(w, stem + "-maximised") && ok;
    auto* restore = qobject_cast<QPushButton*>(w->widget(*form.control("Command2")));
    if (!restore) return Fail("no restore button on " + stem);
    restore->click();
    Settle();
    return Shoot(w, stem + "-restored") && ok;
  }

  bool Fail(const QString& why) {
    std::fprintf(stderr, "morvane-pictures: %s\n", qPrintable(why));
    return false;
  }

 private:
  // The window is given an outer size, as a border drag gives it; its client area is smaller by
  // the form's frame.
  bool Resize(qt::FormWindow* w, double outer_w, double outer_h) {
    const host::WindowFrame& frame = w->form().frame();
    w->resize(static_cast<int>(std::lround(outer_w)) - frame.width(),
              static_cast<int>(std::lround(outer_h)) - frame.height());
    Settle();
    return true;
  }
  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  bool Shoot(QWidget* w, const QString& name) {
    // After one picture could not be written, the next would not be either (a full disk, a
    // folder taken away): said once.
    if (write_failed_) return false;
    // The text box with the focus would show its cursor in some pictures and not in others, as
    // it blinks.
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    const QString path = QDir(dir_).filePath(name + ".png");
    if (const QString problem = app::WritePng(w->grab().toImage(), path); !problem.isEmpty()) {
      write_failed_ = true;
      return Fail(problem);
    }
    std::printf("%s\n", qPrintable(path));
    std::fflush(stdout);
    return true;
  }

  qt::QtView& view_;
  QString dir_;
  bool write_failed_ = false;
};

}  // namespace
}  // namespace morvane

int main(int argc, char** argv) {
  using namespace morvane;
  constexpr char kUsage[] =
      "usage: morvane-pictures OUTDIR\n"
      "Renders the demonstration's forms, at several sizes, to PNG files in OUTDIR.\n";
  const std::string_view arg = argc == 2 ? argv[1] : "";
  if (arg == "--help" || arg == "-h") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  // An option it does not know is not a folder to fill with pictures (write ./-x for that one).
  if (argc != 2 || arg.empty() || arg.front() == '-') {
    if (argc == 2 && arg.empty())
      std::fputs("morvane-pictures: the folder's name is empty\n", stderr);
    if (!arg.empty()) std::fprintf(stderr, "morvane-pictures: no such option: %s\n", argv[1]);
    std::fputs(kUsage, stderr);
    return 2;
  }
  QTemporaryFile screen;
  if (!screen.open() || screen.write(kScreen) < 0 || !screen.flush()) {
    std::fprintf(stderr, "morvane-pictures: cannot describe the offscreen screen\n");
    return 1;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
  app::QuietOffscreenChatter();
  app::ProvideRuntimeDir();
  QApplication qapp(argc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  qt::InstallFontSubstitutes();
  const QString dir = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "morvane-pictures: cannot make %s\n", argv[1]);
    return 1;
  }

  qt::QtView view;
  app::Demo demo;
  if (!demo.Start()) return 1;
  Pictures pictures(view, dir);
  bool ok = pictures.Take(demo.form1(), "form1");

  // Form2 is shown modally: its pictures are taken inside its modal loop, which ends when the
  // window is closed.
  qt::FormWindow* form1 = view.window(demo.form1());
  QTimer::singleShot(0, [&] {
    host::Form* form2 = demo.form2();
    if (!form2 || !view.window(*form2)) {
      ok = pictures.Fail("Form2 did not open");
      return;
    }
    ok = pictures.Take(*form2, "form2") && ok;
    view.window(*form2)->close();
  });
  auto* show = qobject_cast<QPushButton*>(form1->widget(*demo.form1().control("Command1")));
  if (show) show->click();
  return ok && demo.form2() ? 0 : 1;
}
