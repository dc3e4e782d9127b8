#include "app/tools/ui_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QThread>
#include <QUiLoader>

namespace morvane::app {
namespace {

// Takes in what Qt logs on this thread while it is alive, instead of printing it; what other
// threads log goes where it went before.
class LogCapture {
 public:
  LogCapture() : thread_(QThread::currentThread()) {
    current_ = this;
    previous_ = qInstallMessageHandler(&LogCapture::Take);
  }
  ~LogCapture() {
    qInstallMessageHandler(previous_);
    current_ = nullptr;
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const QStringList& messages() const { return messages_; }

 private:
  static void Take(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (current_ && QThread::currentThread() == current_->thread_) {
      current_->messages_.append(message);
    } else if (previous_) {
      previous_(type, context, message);
    }
  }
  static inline LogCapture* current_ = nullptr;
  static inline QtMessageHandler previous_ = nullptr;
  QThread* thread_;
  QStringList messages_;
};

// The loader's own words for what it could not make, in the words of this program. The loader
// quotes class names in single quotes.
QString NoteOf(const QString& file, const QString& message) {
  static const QRegularExpression custom(
      "unable to create a custom widget of the class '([^']*)'; defaulting to base class "
      "'([^']*)'");
  static const QRegularExpression unknown("unable to create a widget of the class '([^']*)'");
  static const QRegularExpression after_unknown("creation of a widget of the class '[^']*' failed");
  if (const QRegularExpressionMatch m = custom.match(message); m.hasMatch()) {
    return QString(
               "%1: Qt cannot make the custom class %2 here: its widgets are shown as %3, the "
               "class it extends")
        .arg(file, m.captured(1), m.captured(2));
  }
  if (const QRegularExpressionMatch m = unknown.match(message); m.hasMatch()) {
    return QString(
               "%1: Qt has no class %2 and the file names no class it extends: its widgets "
               "are left out")
        .arg(file, m.captured(1));
  }
  if (after_unknown.match(message).hasMatch()) return {};  // said by the note before it
  return file + ": " + message;
}

// Why the loader gave no widget, from its error text: the file is no Designer file (with what
// the XML reader found), or it has no top-level widget that Qt can make.
QString ErrorOf(const QString& file, const QString& loader_error) {
  static const QString invalid = "Invalid UI file";
  static const QString reading = "An error has occurred while reading the UI file ";
  if (loader_error == invalid || loader_error.isEmpty()) {
    return file + " has no top-level widget that Qt can make";
  }
  QString detail = loader_error;
  if (detail.startsWith(invalid + ": ")) detail.remove(0, invalid.size() + 2);
  if (detail.startsWith(reading)) detail.remove(0, reading.size());
  return file + " is not a Designer file: " + detail;
}

// Gives each subwindow of an MDI area the place and size that its page has in the file. Qt's
// loader (like the code that uic writes) gives the page its geometry and leaves the subwindow
// around it at its smallest, so that every program with such a file sizes its subwindows itself.
void PlaceSubWindows(QWidget& window) {
  for (QMdiArea* area : window.findChildren<QMdiArea*>()) {
    for (QMdiSubWindow* sub : area->subWindowList()) {
      const QWidget* page = sub->widget();
      if (!page) continue;
      const QMargins frame = sub->contentsMargins();
      const QRect placed = page->geometry();
      sub->setGeometry(QRect(placed.topLeft(), placed.size().grownBy(frame)));
    }
  }
}

}  // namespace

QString UiFileProblem(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return path + ": no such file";
  if (info.isDir()) return path + " is a folder, not a Designer file";
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "cannot read " + path + ": " + file.errorString();
  return {};
}

LoadedUiForm LoadUiForm(const QString& path) {
  LoadedUiForm loaded;
  if (QString problem = UiFileProblem(path); !problem.isEmpty()) {
    loaded.error = std::move(problem);
    return loaded;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    loaded.error = "cannot read " + path + ": " + file.errorString();
    return loaded;
  }
  const QFileInfo info(path);

  QUiLoader loader;
  loader.setWorkingDirectory(info.absoluteDir());
  QWidget* window = nullptr;
  QStringList messages;
  {
    LogCapture capture;
    window = loader.load(&file, nullptr);
    messages = capture.messages();
  }
  if (!window) {
    loaded.error = ErrorOf(path, loader.errorString());
    return loaded;
  }
  loaded.window.reset(window);
  PlaceSubWindows(*window);
  for (const QString& message : messages) {
    const QString note = NoteOf(path, message);
    if (!note.isEmpty() && !loaded.notes.contains(note)) loaded.notes.append(note);
  }
  return loaded;
}

}  // namespace morvane::app
