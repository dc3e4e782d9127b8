#include "python/module_functions.h"

#include <QByteArray>
#include <vector>

#include "app/tools/morvane_ui.h"

namespace morvane::python {

qt::AdoptedForm* Adopt(QWidget* window, qreal zoom, bool has_resize_all, int resize_all,
                       int font_rule, bool keep_aspect) {
  qt::AdoptOptions options;
  options.setZoom(zoom);
  if (has_resize_all) options.setResizeAll(resize_all);
  if (font_rule >= 0) options.setFontRule(static_cast<qt::FontRule>(font_rule));
  options.setKeepAspect(keep_aspect);
  return qt::adopt(window, options);
}

qt::AdoptedForm* AdoptedFormOf(QWidget* window) {
  return window ? window->findChild<qt::AdoptedForm*>(QString(), Qt::FindDirectChildrenOnly)
                : nullptr;
}

int RunUi(const QStringList& arguments) {
  // main()'s arguments: the bytes of each in the locale's encoding, kept for the whole run (the
  // QApplication keeps pointers to them), and a null after the last.
  std::vector<QByteArray> bytes;
  bytes.reserve(arguments.size());
  std::vector<char*> argv;
  for (const QString& argument : arguments) {
    bytes.push_back(argument.toLocal8Bit());
    argv.push_back(bytes.back().data());
  }
  argv.push_back(nullptr);
  return app::RunMorvaneUi(static_cast<int>(arguments.size()), argv.data());
}

}  // namespace morvane::python
