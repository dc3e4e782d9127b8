// A model form on a real window: the Qt front end gives the form a window and each control a
// widget, and a drag of the window's border scales the form through modMorvane. On a display the
// window stays until it is closed. On Qt's offscreen platform (no display, as in a test) the
// program resizes the window once, as a user would, checks that the widgets followed, saves a
// picture of the window when given a file name, and ends.
//
//   qt_window [PICTURE.png]
#include <cstdio>

#include <QApplication>
#include <QString>
#include <QWidget>

#include <morvane/host/form.h>
#include <morvane/qt/form_windows.h>
#include <morvane/scaler/modMorvane.h>

using namespace morvane;

namespace {

// A control with a box, in twips (1440 to the inch, 15 to the pixel on a screen of 96 dpi).
host::ControlDesign Boxed(host::ControlKind kind, const char* name, const char* caption,
                          double left, double top, double width, double height) {
  host::ControlDesign d;
  d.kind = kind;
  d.name = name;
  d.caption = caption;
  d.left = left;
  d.top = top;
  d.width = width;
  d.height = height;
  d.font = host::FontDesign{.name = "Arial", .size = 9};
  return d;
}

host::FormDesign OrderDesign() {
  host::FormDesign form;
  form.name = "Order";
  form.caption = "Order";
  form.client_width = 5400;
  form.client_height = 3000;
  using enum host::ControlKind;
  host::ControlDesign options = Boxed(kFrame, "Options", "Options", 240, 120, 4920, 1560);
  host::ControlDesign express =
      Boxed(kCheckBox, "Express", "Express delivery", 240, 360, 2400, 300);
  express.container = "Options";
  host::ControlDesign wrap = Boxed(kCheckBox, "Wrap", "Gift wrap", 240, 840, 2400, 300);
  wrap.container = "Options";
  form.controls = {
      options,
      express,
      wrap,
      Boxed(kCommandButton, "Restore", "Restore Original Size", 240, 2280, 2160, 480),
      Boxed(kCommandButton, "OK", "OK", 3960, 2280, 1200, 480),
  };
  return form;
}

// The widget's place and size, as Qt shows it.
QRect Shown(const qt::FormWindows& windows, host::Form& form, const char* control) {
  return windows.widget(*form.control(control))->geometry();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Free faces for the ones the forms name (Arial, Tahoma, MS Sans Serif), where they are missing.
  qt::installFontSubstitutes();
  // The model's view: from now on every form that loads gets a window. It ends the event loop
  // when the last form unloads.
  qt::FormWindows windows;

  host::FormRef form = host::MakeRef<host::Form>(OrderDesign());
  form->set_on_resize([](host::Form& f) { modMorvane::ResizeForm(f, -1); });
  form->set_on_click("Restore",
                     [](host::Form& f, host::Control&) { modMorvane::RestoreOriginalSize(f); });
  form->set_on_click("OK", [](host::Form& f, host::Control&) { f.Unload().IgnoreError(); });
  // Showing the form raises its first Resize, which records the design layout.
  if (!form->Show()) return 1;
  if (QApplication::platformName() != "offscreen") return QApplication::exec();

  QWidget* window = windows.window(*form);
  const QRect ok = Shown(windows, *form, "OK");
  window->resize(window->width() * 3 / 2, window->height() * 3 / 2);
  QApplication::processEvents();
  const QRect ok_grown = Shown(windows, *form, "OK");
  std::printf("OK: %d,%d %dx%d at the design size, %d,%d %dx%d at 1.5 times it\n", ok.x(), ok.y(),
              ok.width(), ok.height(), ok_grown.x(), ok_grown.y(), ok_grown.width(),
              ok_grown.height());
  if (argc > 1 && !window->grab().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "qt_window: cannot write %s\n", argv[1]);
    return 1;
  }
  const bool followed = ok_grown.x() > ok.x() && ok_grown.y() > ok.y() &&
                        ok_grown.width() > ok.width() && ok_grown.height() > ok.height();
  std::printf(followed ? "the widgets followed the window\n"
                       : "the widgets did NOT follow the window\n");
  return followed ? 0 : 1;
}
