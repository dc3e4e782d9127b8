// Opens the form of a Qt Designer file on a window whose widgets and fonts follow its size in
// proportion, or renders a picture of it without a display.
//
//   morvane-ui FILE.ui [--zoom Z] [--size WxH | --scale X,Y] [--picture OUT.png]
//
// The form is loaded with Qt's own QUiLoader, so what it shows is what the program that uses the
// file would show, and adopted as the view of a model form: the scaler records it at the first
// resize while it is shown and scales it from then on. "Restore Original Size" is an action of
// the window, on Ctrl+0 and on its context menu, so that the form's own layout stays as the file
// has it.
//
// Status: 0 when the window was shown (and the picture written); 1 when the file gives no form,
// --zoom or --scale gives this form a size out of bounds, or the picture cannot be written; 2 for
// a bad command line.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QStyleFactory>
#include <QTemporaryFile>
#include <QThread>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include "app/runtime_dir.h"
#include "app/tools/offscreen_messages.h"
#include "app/tools/picture_file.h"
#include "app/tools/ui_command_line.h"
#include "app/tools/ui_file.h"
#include "morvane/qt/adopt.h"
#include "morvane/qt/adopt/form_of.h"
#include "morvane/qt/qt_fonts.h"

namespace morvane {
namespace {

// The screen of a picture: the same on every machine, so that a picture is the same everywhere,
// and larger than the forms.
constexpr char kPictureScreen[] = R"({"screens": [{"name": "morvane-ui", "x": 0, "y": 0,
  "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

// How long the window may take to be shown and recorded, and to take a size: a window manager
// answers in milliseconds, a busy machine in more.
constexpr int kWaitMs = 10000;

void Say(const QString& line) {
  std::fprintf(stderr, "morvane-ui: %s\n", qPrintable(line));
}

// Runs the event loop until `done` holds, for at most kWaitMs; whether it held.
bool WaitUntil(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  for (;;) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (done()) return true;
    if (timer.elapsed() > kWaitMs) return false;
    QThread::msleep(2);
  }
}

// "Restore Original Size" on the window's context menu, where a click that no widget takes
// ends; a main window's own menu of its bars and docks follows it.
class RestoreMenu : public QObject {
 public:
  RestoreMenu(QWidget& window, QAction& restore) : window_(window), restore_(restore) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_ || event->type() != QEvent::ContextMenu) return false;
    QMenu menu;
    menu.addAction(&restore_);
    std::unique_ptr<QMenu> bars;
    if (auto* main = qobject_cast<QMainWindow*>(&window_)) bars.reset(main->createPopupMenu());
    if (bars && !bars->isEmpty()) {
      menu.addSeparator();
      menu.addActions(bars->actions());
    }
    menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
  }

 private:
  QWidget& window_;
  QAction& restore_;
};

class UiTool {
 public:
  explicit UiTool(const app::UiOptions& options) : options_(options) {}

  int Run() {
    app::LoadedUiForm loaded = app::LoadUiForm(options_.file);
    if (!loaded.window) {
      Say(loaded.error);
      return 1;
    }
    for (const QString& note : loaded.notes) Say(note);
    window_ = std::move(loaded.window);
    if (window_->windowTitle().isEmpty()) {
      window_->setWindowTitle(QFileInfo(options_.file).fileName() + " - morvane-ui");
    }
    adopted_ = qt::adopt(window_.get(), qt::AdoptOptions().setZoom(options_.zoom));
    if (!adopted_) {
      Say(options_.file + ": the scaler cannot follow this window");
      return 1;
    }
    restore_ = std::make_unique<QAction>("Restore Original Size");
    restore_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    restore_->setShortcutContext(Qt::WindowShortcut);
    window_->addAction(restore_.get());
    QObject::connect(restore_.get(), &QAction::triggered, adopted_,
                     &qt::AdoptedForm::restoreOriginalSize);
    menu_ = std::make_unique<RestoreMenu>(*window_, *restore_);

    // Refused before the window is shown: painting a window of that size takes gigabytes.
    if (options_.zoom != 1 &&
        !WithinBounds(QString("--zoom %1").arg(options_.zoom),
                      Multiplied(window_->size(), {options_.zoom, options_.zoom}))) {
      return 1;
    }
    // A picture at the design size is bounded as one at a size asked for.
    if (!options_.picture.isEmpty() && !options_.size && !options_.scale && options_.zoom == 1 &&
        !WithinBounds(QFileInfo(options_.file).fileName() + " at its design size",
                      window_->size())) {
      return 1;
    }
    window_->show();
    // A window for the user alone is left to the event loop; a size or a picture needs the
    // window recorded first.
    if (!options_.size && !options_.scale && options_.picture.isEmpty()) {
      return QApplication::exec();
    }
    if (!WaitUntil([&] { return adopted_->status() != qt::AdoptedForm::Status::Waiting; })) {
      Say(options_.file + ": the window was not shown in " + QString::number(kWaitMs / 1000) +
          " seconds");
      return 1;
    }
    if (adopted_->status() == qt::AdoptedForm::Status::RegistryFull) {
      // Qt's log has said so; the window is shown all the same, as it is.
      Say(options_.file + ": the scaler has no room to record this window: it keeps its layout");
    }
    if (const int status = ResizeAsAsked(); status != 0) return status;
    if (!options_.picture.isEmpty()) return WritePicture();
    return QApplication::exec();
  }

 private:
  // --size and --scale: the client area a user would give the window by dragging its border.
  int ResizeAsAsked() {
    QSize client;
    if (options_.size) {
      client = *options_.size;
    } else if (options_.scale) {
      const QSize outer = adopted_->recordedSize();
      if (!outer.isValid()) {
        Say(options_.file + ": the scaler holds no record of this window, so --scale has " +
            "nothing to multiply");
        return 1;
      }
      const host::WindowFrame& frame = qt::FormOf(*adopted_).frame();
      client = Multiplied(outer - QSize(frame.width(), frame.height()), *options_.scale);
      if (!WithinBounds(
              QString("--scale %1,%2").arg(options_.scale->width()).arg(options_.scale->height()),
              client)) {
        return 1;
      }
    } else {
      return 0;
    }
    window_->resize(client);
    // A window manager may take a moment, and a window may refuse a size below its minimum or
    // above its maximum: then it keeps the nearest it allows, as it would under a user's drag.
    const QSize allowed =
        client.expandedTo(window_->minimumSize()).boundedTo(window_->maximumSize());
    WaitUntil([&] { return window_->size() == allowed; });
    if (window_->size() != client) {
      Say(QString("the window takes a client area of %1x%2 pixels, not %3x%4")
              .arg(window_->width())
              .arg(window_->height())
              .arg(client.width())
              .arg(client.height()));
    }
    return 0;
  }

  // The client area of a window whose outer size, the client area `client` and the window's
  // frame, is multiplied by `factors`: what the scaler's ratios give it.
  QSize Multiplied(QSize client, QSizeF factors) const {
    const host::WindowFrame& frame = qt::FormOf(*adopted_).frame();
    return {static_cast<int>(std::lround(factors.width() * (client.width() + frame.width()))) -
                frame.width(),
            static_cast<int>(std::lround(factors.height() * (client.height() + frame.height()))) -
                frame.height()};
  }

  // Whether `client` is a client area the options may give the window; says why not.
  static bool WithinBounds(const QString& option, QSize client) {
    if (client.width() >= 1 && client.height() >= 1 && client.width() <= app::kUiMaxSide &&
        client.height() <= app::kUiMaxSide) {
      return true;
    }
    Say(QString("%1 makes a client area of %2x%3 pixels, outside 1 to %4")
            .arg(option)
            .arg(client.width())
            .arg(client.height())
            .arg(app::kUiMaxSide));
    return false;
  }

  int WritePicture() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (const QString problem = app::WritePng(window_->grab().toImage(), options_.picture);
        !problem.isEmpty()) {
      Say(problem);
      return 1;
    }
    return 0;
  }

  const app::UiOptions& options_;
  // Gone in the reverse order: the menu and the action, then the window with its adopted form.
  std::unique_ptr<QWidget> window_;
  qt::AdoptedForm* adopted_ = nullptr;  // a child of the window
  std::unique_ptr<QAction> restore_;
  std::unique_ptr<RestoreMenu> menu_;
};

}  // namespace
}  // namespace morvane

int main(int argc, char** argv) {
  using namespace morvane;
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  const app::UiCommandLine command = app::ParseUiCommandLine(arguments);
  if (command.outcome == app::UiCommandLine::kHelp) {
    std::fputs(qPrintable(app::UiUsage()), stdout);
    return 0;
  }
  if (command.outcome == app::UiCommandLine::kBad) {
    Say(command.error);
    std::fputs(qPrintable(app::UiUsage()), stderr);
    return 2;
  }
  const app::UiOptions& options = command.options;
  // Said before any window system is asked for, which a file that is not there does not need.
  if (const QString problem = app::UiFileProblem(options.file); !problem.isEmpty()) {
    Say(problem);
    return 1;
  }

  // A picture is made without a display, on a screen of fixed figures.
  QTemporaryFile screen;
  if (!options.picture.isEmpty()) {
    if (!screen.open() || screen.write(kPictureScreen) < 0 || !screen.flush()) {
      Say("cannot describe the screen of the picture");
      return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
    app::QuietOffscreenChatter();
  }
  app::ProvideRuntimeDir();
  QApplication qapp(argc, argv);
  if (!options.picture.isEmpty()) QApplication::setStyle(QStyleFactory::create("Fusion"));
  qt::InstallFontSubstitutes();
  return UiTool(options).Run();
}
