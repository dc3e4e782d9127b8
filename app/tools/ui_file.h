// A Qt Designer file's form, made by Qt's own loader (QUiLoader), with what went wrong said in
// the words of someone who opened a file: one line for a file that gives no form, one note for
// each class of widget that Qt could not make as the file asks.
#pragma once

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

// What keeps `path` from being read as a file (none, a folder, no right to read it), in one line
// that names it; empty when it can be read. Needs no QApplication.
QString UiFileProblem(const QString& path);

// Loads `path`; images that the file names are found beside it, and the subwindows of an MDI
// area get the place and size of their pages in the file. A QApplication must exist.
// Qt's own messages while loading are taken in and said once, as error or notes.
LoadedUiForm LoadUiForm(const QString& path);

}  // namespace morvane::app
