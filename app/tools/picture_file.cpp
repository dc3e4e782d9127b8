#include "app/tools/picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageWriter>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvane::app {
namespace {

QString Reason(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

// Writes all of `bytes` to `fd`; 0, or the error of the write that failed.
int WriteAll(int fd, const QByteArray& bytes) {
  const char* at = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, at, static_cast<size_t>(left));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;
    at += n;
    left -= n;
  }
  return 0;
}

// A device or a FIFO keeps nothing half-written that could be removed: written in place.
int WriteInPlace(const std::string& target, const QByteArray& bytes) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = WriteAll(fd, bytes);
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  return error;
}

// The permissions a new file gets from this process, or those of the file it replaces.
mode_t ModeFor(const struct stat* replaced) {
  if (replaced) return replaced->st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

int WriteReplacing(const std::string& target, const struct stat* replaced,
                   const QByteArray& bytes) {
  const std::string::size_type slash = target.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string temporary = dir + "." + name + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  int error = WriteAll(fd, bytes);
  if (error == 0 && ::fchmod(fd, ModeFor(replaced)) != 0) error = errno;
  // A file system may take the blocks only now: what it cannot take is said before the rename.
  if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL) error = errno;
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) ::unlink(temporary.c_str());
  return error;
}

}  // namespace

QString WritePng(const QImage& image, const QString& path) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(image)) return "cannot write " + path + ": " + writer.errorString();
  buffer.close();

  std::string target = QFile::encodeName(path).toStdString();
  struct stat st {};
  int error = 0;
  if (::stat(target.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return "cannot write " + path + ": it is a folder";
    if (!S_ISREG(st.st_mode)) {
      error = WriteInPlace(target, png);
    } else {
      // A symbolic link stays one: the file it names is replaced.
      if (char* real = ::realpath(target.c_str(), nullptr)) {
        target = real;
        std::free(real);
      }
      error = WriteReplacing(target, &st, png);
    }
  } else if (errno == ENOENT) {
    error = WriteReplacing(target, nullptr, png);
  } else {
    error = errno;
  }
  if (error != 0) return "cannot write " + path + ": " + Reason(error);
  return {};
}

}  // namespace morvane::app
