// Opens the form of a Qt Designer file on a window whose widgets and fonts follow its size in
// proportion, or renders a picture of it or lists its widgets without a display. The program's
// whole run is RunMorvaneUi(), which Python's `python3 -m morvane` calls too.
//
//   morvane-ui FILE.ui [--zoom Z] [--size WxH | --scale X,Y] [--picture OUT.png] [--dump]
//   morvane-ui FILE.ui --check-fit [--size WxH | --scale X,Y | --zoom Z | --maximised]...
//   either with [--font-rule width|smaller|fit] [--keep-aspect] [--min-font PT]
//
// The form is loaded with Qt's own QUiLoader, so what it shows is what the program that uses the
// file would show, and adopted as the view of a model form: the scaler records it at the first
// resize while it is shown and scales it from then on. "Restore Original Size" is an action of
// the window, on Ctrl+0 and on its context menu, so that the form's own layout stays as the file
// has it.
//
// Status: 0 when the window was shown (and the picture written); 1 when the file gives no form,
// --zoom or --scale gives this form a size out of bounds, or the picture cannot be written; 2 for
// a bad command line. A fit check: 0 when no text is clipped that fitted at the design size, 1
// when one is (or the form cannot be checked).
#include <QAbstractNativeEventFilter>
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
#include <QWindow>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/runtime_dir.h"
#include "app/tools/morvane_ui.h"
#include "app/tools/offscreen_messages.h"
#include "app/tools/picture_file.h"
#include "app/tools/ui_command_line.h"
#include "app/tools/ui_file.h"
#include "app/tools/widget_dump.h"
#include "morvane/qt/adopt.h"
#include "morvane/qt/adopt/form_of.h"
#include "morvane/qt/fit_check.h"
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

// Whether the window system has answered a resize asked for since this was made, and the window
// has the size it was given. Qt's offscreen platform answers within the call. On X, Qt takes the
// size it asked for at once, before anything is answered, so only the X server's word counts
// there: a window manager answers a configure request with a ConfigureNotify event even when it
// refuses it (a synthetic one, of the size the window keeps), a bare X server with the real one,
// and Qt may ask again in reply (for the least width it keeps a window at), so the answer is the
// last notice, once Qt's size agrees with it. On other window systems the answer is taken to be
// in once the window system has been synchronised with.
class SizeAnswer : public QAbstractNativeEventFilter {
 public:
  explicit SizeAnswer(QWidget& window)
      : window_(window), xcb_(QGuiApplication::platformName() == "xcb") {
    if (xcb_) QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~SizeAnswer() override {
    if (xcb_) QCoreApplication::instance()->removeNativeEventFilter(this);
  }
  SizeAnswer(const SizeAnswer&) = delete;
  SizeAnswer& operator=(const SizeAnswer&) = delete;

  // Asked once per turn of the event loop: whether the window has `allowed`, the size it may
  // take of the one asked for, or the answer is in and the turns after it that put it on the
  // widget have run.
  bool Given(QSize allowed) {
    if (!xcb_) {
      if (window_.size() == allowed) return true;
      if (!synced_) {
        QGuiApplication::sync();
        synced_ = true;
        return false;
      }
      return ++turns_after_ > 2;
    }
    const qreal ratio = window_.devicePixelRatio();
    const QSize native(qRound(window_.width() * ratio), qRound(window_.height() * ratio));
    if (!notified_ || native != notified_size_) {
      turns_after_ = 0;
      return false;
    }
    return ++turns_after_ > 2;
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    // An xcb_configure_notify_event_t: its type, 22, in the first byte (whose top bit marks an
    // event a client sent), the window configured in the four bytes from the eighth, its width
    // and height in the two bytes from the twentieth and from the twenty-second.
    const auto* bytes = static_cast<const unsigned char*>(message);
    constexpr unsigned char kConfigureNotify = 22;
    if ((bytes[0] & 0x7f) != kConfigureNotify) return false;
    std::uint32_t configured = 0;
    std::memcpy(&configured, bytes + 8, sizeof configured);
    if (configured != static_cast<std::uint32_t>(window_.winId())) return false;
    std::uint16_t width = 0, height = 0;
    std::memcpy(&width, bytes + 20, sizeof width);
    std::memcpy(&height, bytes + 22, sizeof height);
    notified_ = true;
    notified_size_ = QSize(width, height);
    turns_after_ = 0;
    return false;
  }

 private:
  QWidget& window_;
  const bool xcb_;
  bool synced_ = false;
  bool notified_ = false;
  QSize notified_size_;
  int turns_after_ = 0;
};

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
    app::LoadedUiForm loaded = app::LoadUiForm(options_.file, options_.placeholders);
    if (!loaded.window) {
      Say(loaded.error);
      return 1;
    }
    for (const QString& note : loaded.notes) Say(note);
    window_ = std::move(loaded.window);
    if (window_->windowTitle().isEmpty()) {
      window_->setWindowTitle(QFileInfo(options_.file).fileName() + " - morvane-ui");
    }
    // A picture and a list of the widgets are made alike, without a display.
    picture_ = options_.Offscreen();
    // A window for the user opens larger through the adoption, by the outer size that a window
    // manager's frame is part of; a picture has no frame, so morvane-ui resizes its client area.
    // Ctrl++ and Ctrl+- zoom a window for the user; Ctrl+0 is the restore action's, which the
    // window has before it is adopted, so that the zoom keys leave that key to it.
    restore_ = std::make_unique<QAction>("Restore Original Size");
    restore_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    restore_->setShortcutContext(Qt::WindowShortcut);
    window_->addAction(restore_.get());
    // The command line's font rule, aspect and smallest font size take the place of the file's
    // window properties. The options' smallest size of 0 leaves it to the window, and
    // --min-font 0 is none whatever the file says: the property is set for it.
    if (options_.min_font) window_->setProperty(qt::kMinFontSizeProperty, *options_.min_font);
    adopted_ = qt::adopt(window_.get(), Adoption());
    if (!adopted_) {
      Say(options_.file + ": the scaler cannot follow this window");
      return 1;
    }
    QObject::connect(restore_.get(), &QAction::triggered, adopted_,
                     &qt::AdoptedForm::restoreOriginalSize);
    menu_ = std::make_unique<RestoreMenu>(*window_, *restore_);

    // Refused before the window is shown: painting a window of that size takes gigabytes.
    design_ = window_->size();
    // Without a display the window is painted at its design size as soon as it is shown,
    // whatever it is resized to after.
    if (picture_ &&
        !WithinBounds(QFileInfo(options_.file).fileName() + " at its design size", design_)) {
      return 1;
    }
    if (!options_.check_fit && picture_ && !PlanPictureSizes()) return 1;
    if (!picture_ && options_.zoom != 1 &&
        !WithinBounds(QString("--zoom %1").arg(options_.zoom),
                      Multiplied(design_, {options_.zoom, options_.zoom}))) {
      return 1;
    }
    window_->show();
    // A window for the user alone is left to the event loop; a size or a picture needs the
    // window recorded first.
    if (!options_.size && !options_.scale && !picture_) return QApplication::exec();
    if (!WaitUntil([&] { return adopted_->status() != qt::AdoptedForm::Status::Waiting; })) {
      Say(options_.file + ": the window was not shown in " + QString::number(kWaitMs / 1000) +
          " seconds");
      return 1;
    }
    if (adopted_->status() == qt::AdoptedForm::Status::RegistryFull) {
      // Qt's log has said so; the window is shown all the same, as it is.
      Say(options_.file + ": the scaler has no room to record this window: it keeps its layout");
    }
    if (options_.check_fit) return CheckFit();
    if (picture_) {
      for (const QSize& client : picture_sizes_) ResizeTo(client);
      return WriteOutputs();
    }
    if (const int status = ResizeAsAsked(); status != 0) return status;
    return QApplication::exec();
  }

 private:
  // How the window is adopted.
  qt::AdoptOptions Adoption() const {
    qt::AdoptOptions adopt;
    adopt.setZoom(picture_ ? 1.0 : options_.zoom).setZoomKeys(!picture_);
    if (options_.font_rule == "width") adopt.setFontRule(qt::FontRule::Width);
    if (options_.font_rule == "smaller") adopt.setFontRule(qt::FontRule::Smaller);
    if (options_.font_rule == "fit") adopt.setFontRule(qt::FontRule::Fit);
    if (options_.keep_aspect) adopt.setKeepAspect(true);
    return adopt;
  }

  // The client areas a picture is painted at after its design size, in turn: --zoom's, then
  // --size's or --scale's. A picture has no frame: --zoom and --scale multiply the design's
  // client area. Each is checked before anything is painted, as the design size is; says which
  // is out of bounds.
  bool PlanPictureSizes() {
    auto times = [&](double x, double y) {
      return QSize(static_cast<int>(std::lround(x * design_.width())),
                   static_cast<int>(std::lround(y * design_.height())));
    };
    std::vector<std::pair<QString, QSize>> asked;
    if (options_.zoom != 1) {
      asked.emplace_back(QString("--zoom %1").arg(options_.zoom),
                         times(options_.zoom, options_.zoom));
    }
    if (options_.size) {
      asked.emplace_back(
          QString("--size %1x%2").arg(options_.size->width()).arg(options_.size->height()),
          *options_.size);
    } else if (options_.scale) {
      asked.emplace_back(
          QString("--scale %1,%2").arg(options_.scale->width()).arg(options_.scale->height()),
          times(options_.scale->width(), options_.scale->height()));
    }
    // What the window takes of each is within bounds as well: the nearest size it allows is
    // at most the larger of the size asked for and its design size (which its minimum and
    // maximum size bound already).
    for (const auto& [option, client] : asked) {
      if (!WithinBounds(option, client)) return false;
      picture_sizes_.push_back(client);
    }
    return true;
  }

  // The client area that the window takes when `client` is asked for, by its own limits.
  QSize Allowed(QSize client) const {
    return client.expandedTo(window_->minimumSize()).boundedTo(window_->maximumSize());
  }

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
    ResizeTo(client);
    return 0;
  }

  // Gives the window the client area `client` as a user's drag would, and waits for the window
  // system's answer. A window may refuse a size below its minimum or above its maximum, and the
  // window system may give another for reasons of its own: the window keeps what it was given,
  // and the program says so.
  void ResizeTo(QSize client) {
    // A window manager that has not yet placed the window answers its mapping with a configure
    // notice of the size it was shown at; a resize asked for before that would take that notice
    // for its answer, so it waits until the window is on the screen.
    if (QGuiApplication::platformName() == "xcb") {
      WaitUntil([&] { return window_->windowHandle()->isExposed(); });
    }
    // Nothing is asked of the window system, so nothing is answered.
    if (window_->size() == client) return;
    const QSize allowed = Allowed(client);
    SizeAnswer answer(*window_);
    window_->resize(client);
    WaitUntil([&] { return answer.Given(allowed); });
    if (window_->size() != client) {
      Say(QString("the window takes a client area of %1x%2 pixels, not %3x%4")
              .arg(window_->width())
              .arg(window_->height())
              .arg(client.width())
              .arg(client.height()));
    }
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

  // The fit check: the window at each size asked, from its design size each time; a line on
  // standard output for each widget whose text fitted at the design size and is clipped there.
  int CheckFit() {
    const QString name = QFileInfo(options_.file).fileName();
    if (!WithinBounds(name + " at its design size", design_)) return 1;
    const qt::FitCheck check(*window_);
    bool clipped_any = false, failed = false;
    for (const app::UiCheckSize& asked : options_.check_sizes) {
      if (!TakeCheckSize(asked)) {
        failed = true;
        continue;
      }
      for (const qt::ClippedText& c : check.Clipped()) {
        clipped_any = true;
        std::printf("%s %s (%dx%d): %s\n", qPrintable(name), qPrintable(asked.option),
                    window_->width(), window_->height(), qPrintable(Described(c)));
      }
      if (window_->isMaximized()) {
        window_->showNormal();
        WaitUntil([&] { return !window_->isMaximized(); });
      }
      adopted_->restoreOriginalSize();
      WaitUntil([&] { return window_->size() == design_; });
    }
    std::fflush(stdout);
    return clipped_any || failed ? 1 : 0;
  }

  bool TakeCheckSize(const app::UiCheckSize& asked) {
    switch (asked.kind) {
      case app::UiCheckSize::kSize:
        ResizeTo(asked.size);
        return true;
      case app::UiCheckSize::kScale: {
        const QSize outer = adopted_->recordedSize();
        if (!outer.isValid()) return false;
        const host::WindowFrame& frame = qt::FormOf(*adopted_).frame();
        const QSize client =
            Multiplied(outer - QSize(frame.width(), frame.height()), asked.factors);
        if (!WithinBounds(asked.option, client)) return false;
        ResizeTo(client);
        return true;
      }
      case app::UiCheckSize::kZoom: {
        const QSize client(
            static_cast<int>(std::lround(design_.width() * asked.factors.width())),
            static_cast<int>(std::lround(design_.height() * asked.factors.height())));
        if (!WithinBounds(asked.option, client)) return false;
        SizeAnswer answer(*window_);
        adopted_->setZoom(asked.factors.width());
        WaitUntil([&] { return answer.Given(Allowed(client)); });
        return true;
      }
      case app::UiCheckSize::kMaximised:
        window_->showMaximized();
        WaitUntil([&] { return window_->isMaximized(); });
        // The window system's answer and the pass it starts.
        for (int i = 0; i < 3; ++i) WaitUntil([] { return true; });
        return true;
    }
    return false;
  }

  // "remoteLabel (QLabel) needs 119 px across, has 112", and down.
  static QString Described(const qt::ClippedText& c) {
    const QWidget& w = *c.widget;
    QString line = (w.objectName().isEmpty() ? QString("(unnamed)") : w.objectName()) + " (" +
                   w.metaObject()->className() + ")";
    QStringList sides;
    if (c.needs.width() > c.has.width()) {
      sides << QString("needs %1 px across, has %2").arg(c.needs.width()).arg(c.has.width());
    }
    if (c.needs.height() > c.has.height()) {
      sides << QString("needs %1 px down, has %2").arg(c.needs.height()).arg(c.has.height());
    }
    return line + " " + sides.join("; ");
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

  // The list of the widgets and the picture, as the options ask.
  int WriteOutputs() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // The window system's own answer is bounded too, before the picture is drawn.
    if (!WithinBounds("the size the window was given", window_->size())) return 1;
    if (options_.dump) std::fputs(qPrintable(app::DumpWidgets(*window_)), stdout);
    if (options_.picture.isEmpty()) return 0;
    if (const QString problem = app::WritePng(window_->grab().toImage(), options_.picture);
        !problem.isEmpty()) {
      Say(problem);
      return 1;
    }
    return 0;
  }

  const app::UiOptions& options_;
  bool picture_ = false;
  QSize design_;                      // the window's client area as loaded
  std::vector<QSize> picture_sizes_;  // what a picture is resized to, in turn
  // Gone in the reverse order: the menu and the action, then the window with its adopted form.
  std::unique_ptr<QWidget> window_;
  qt::AdoptedForm* adopted_ = nullptr;  // a child of the window
  std::unique_ptr<QAction> restore_;
  std::unique_ptr<RestoreMenu> menu_;
};

}  // namespace
}  // namespace morvane

int morvane::app::RunMorvaneUi(int argc, char** argv) {
  using namespace morvane;
  if (QCoreApplication::instance()) {
    Say("cannot run in a program that has made its QApplication already");
    return 1;
  }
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

  // A picture or a list is made without a display, on a screen of fixed figures.
  QTemporaryFile screen;
  if (options.Offscreen()) {
    if (!screen.open() || screen.write(kPictureScreen) < 0 || !screen.flush()) {
      Say("cannot describe the screen of the picture");
      return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
    app::QuietOffscreenChatter();
  }
  app::ProvideRuntimeDir();
  QApplication qapp(argc, argv);
  if (options.Offscreen()) QApplication::setStyle(QStyleFactory::create("Fusion"));
  qt::InstallFontSubstitutes();
  return UiTool(options).Run();
}
