// A picture written whole or not at all: a PNG file that a tool writes either holds the whole
// picture, or the tool says why not and leaves nothing of it behind.
#pragma once

#include <QImage>
#include <QString>

namespace morvane::app {

// Writes `image` to `path` as a PNG file: to a temporary file in the same folder first, every
// write and the close checked, renamed to `path` only when all of it is written, so that a file
// of that name keeps what it held until then. A target that is not a regular file (a device, a
// FIFO) is written directly, every write checked. Empty on success; otherwise one line that names
// the file and gives the system's reason ("cannot write out.png: No space left on device").
QString WritePng(const QImage& image, const QString& path);

}  // namespace morvane::app
