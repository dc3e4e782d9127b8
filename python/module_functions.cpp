#include "python/module_functions.h"

#include <QByteArray>
#include <vector>

#include "app/tools/morvane_ui.h"

namespace morvane::python {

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
