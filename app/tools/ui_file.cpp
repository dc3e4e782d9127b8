#include "app/tools/ui_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QThread>
#include <QUiLoader>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The custom widget classes that the file declares, each with the classes it says it extends
// (a file may declare a class twice).
std::map<QString, QStringList> DeclaredExtends(const QByteArray& contents) {
  std::map<QString, QStringList> extends;
  QXmlStreamReader xml(contents);
  QString name, base;
  int depth = 0;  // 1: <ui>, 2: <customwidgets>, 3: <customwidget>
  while (!xml.atEnd() && !xml.hasError()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::StartElement) {
      const auto tag = xml.name();
      if ((depth == 0 && tag == u"ui") || (depth == 1 && tag == u"customwidgets") ||
          (depth == 2 && tag == u"customwidget")) {
        if (++depth == 3) name = base = QString();
      } else if (depth == 3 && tag == u"class") {
        name = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
      } else if (depth == 3 && tag == u"extends") {
        base = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
      } else {
        xml.skipCurrentElement();
      }
    } else if (token == QXmlStreamReader::EndElement && depth > 0) {
      if (depth-- == 3 && !name.isEmpty() && !base.isEmpty()) extends[name].append(base);
    }
  }
  return extends;
}

// Qt's loader makes a custom class it cannot make as the class that it extends, and that one as
// the class it extends in turn, calling itself for every step: a class that extends itself, by
// any number of steps, never ends, and a chain of thousands of them runs out of stack. Says
// which, in words that name the classes; empty when the declarations are sound.
QString ExtendsProblem(const std::map<QString, QStringList>& extends) {
  // Far more steps than any real hierarchy of widget classes has.
  constexpr int kMaxSteps = 64;
  enum Mark { kOnPath = 1, kDone = 2 };
  std::map<QString, int> marks;
  QStringList path;
  QString problem;
  std::function<bool(const QString&)> visit = [&](const QString& name) {
    const auto declared = extends.find(name);
    if (declared == extends.end()) return true;  // one of Qt's classes, or none
    int& mark = marks[name];
    if (mark == kDone) return true;
    if (mark == kOnPath) {
      QStringList loop = path.mid(path.indexOf(name));
      loop.append(name);
      problem =
          loop.size() == 2
              ? QString("the custom class %1 extends itself").arg(name)
              : QString("the custom classes extend each other: %1").arg(loop.join(" extends "));
      return false;
    }
    if (path.size() >= kMaxSteps) {
      problem = QString("the custom class %1 extends a chain of more than %2 custom classes")
                    .arg(path.front())
                    .arg(kMaxSteps);
      return false;
    }
    mark = kOnPath;
    path.append(name);
    for (const QString& base : declared->second) {
      if (!visit(base)) return false;
    }
    path.removeLast();
    marks[name] = kDone;
    return true;
  };
  for (const auto& [name, bases] : extends) {
    if (!visit(name)) return problem;
  }
  return {};
}

}  // namespace

QString OpenUiFile(const QString& path, QFile& file) {
  const QByteArray native = QFile::encodeName(path);
  // Without waiting: a FIFO opened for reading waits for a writer, and a device may never end.
  const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT) return path + ": no such file";
    if (error == ELOOP) return path + " is a loop of symbolic links, not a file";
    return "cannot read " + path + ": " + QString::fromLocal8Bit(std::strerror(error));
  }
  // What was opened is what is checked: the name may meanwhile name something else.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const bool folder = S_ISDIR(st.st_mode);
    ::close(fd);
    if (folder) return path + " is a folder, not a Designer file";
    return path + " is not a regular file";
  }
  // A regular file is read as any file is.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return "cannot read " + path + ": " + file.errorString();
  }
  return {};
}

QString UiFileProblem(const QString& path) {
  QFile file;
  return OpenUiFile(path, file);
}

namespace {

// Qt's loader, with a framed box naming the class for each widget whose class it cannot make.
class PlaceholderLoader final : public QUiLoader {
 public:
  QWidget* createWidget(const QString& class_name, QWidget* parent, const QString& name) override {
    if (!parent || availableWidgets().contains(class_name)) {
      return QUiLoader::createWidget(class_name, parent, name);
    }
    auto* box = new QFrame(parent);
    box->setObjectName(name);
    box->setFrameShape(QFrame::Box);
    auto* label = new QLabel(class_name, box);
    label->setObjectName(name + "_class");
    label->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(label);
    return box;
  }
};

}  // namespace

LoadedUiForm LoadUiForm(const QString& path, bool placeholders) {
  LoadedUiForm loaded;
  QFile file;
  if (QString problem = OpenUiFile(path, file); !problem.isEmpty()) {
    loaded.error = std::move(problem);
    return loaded;
  }
  // Read once, checked, and given to the loader as read.
  QBuffer contents;
  contents.setData(file.readAll());
  if (file.error() != QFileDevice::NoError) {
    loaded.error = "cannot read " + path + ": " + file.errorString();
    return loaded;
  }
  if (const QString problem = ExtendsProblem(DeclaredExtends(contents.data()));
      !problem.isEmpty()) {
    loaded.error = path + ": " + problem + ": no widget of such a class can be made";
    return loaded;
  }
  contents.open(QIODevice::ReadOnly);
  const QFileInfo info(path);

  PlaceholderLoader placeholder_loader;
  QUiLoader plain_loader;
  QUiLoader& loader = placeholders ? placeholder_loader : plain_loader;
  loader.setWorkingDirectory(info.absoluteDir());
  QWidget* window = nullptr;
  QStringList messages;
  {
    LogCapture capture;
    window = loader.load(&contents, nullptr);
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
