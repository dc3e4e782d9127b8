// A Qt Designer file's form, made by Qt's own loader (QUiLoader), with what went wrong said in
// the words of someone who opened a file: one line for a file that gives no form, one note for
// each class of widget that Qt could not make as the file asks.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace morvane::app {

struct LoadedUiForm {
  // The file's top-level widget, a window without a parent; null when the file gave none.
  std::unique_ptr<QWidget> window;
  // Why there is no window, in one line that names the file.
  QString error;
  // What the loader made otherwise than the file says: a custom widget whose class Qt cannot
  // make is shown as the class it extends; a widget of a class Qt does not know is left out.
  QStringList notes;
};

// Opens `path` for reading into `file`, which must not be open: empty when it is a regular file
// that can be read; otherwise what keeps it from being read as a file (none, a loop of symbolic
// links, a folder, a FIFO or a device, no right to read it), in one line that names it. Never
// waits for a writer. Needs no QApplication.
QString OpenUiFile(const QString& path, QFile& file);
// The same, closing the file again.
QString UiFileProblem(const QString& path);

// Loads `path`; images that the file names are found beside it, and the subwindows of an MDI
// area get the place and size of their pages in the file. A QApplication must exist.
// Qt's own messages while loading are taken in and said once, as error or notes.
// `placeholders`: a widget of a class that Qt cannot make (a plugin's, say) is a framed box that
// names the class, where the widget would be, in place of the class it extends or of nothing, so
// that the form can be judged.
LoadedUiForm LoadUiForm(const QString& path, bool placeholders = false);

}  // namespace morvane::app
