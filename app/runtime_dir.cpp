#include "app/runtime_dir.h"

#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace morvane::app {

void ProvideRuntimeDir() {
  if (const char* dir = std::getenv("XDG_RUNTIME_DIR"); dir && *dir) return;
  const char* tmp = std::getenv("TMPDIR");
  const std::string base = tmp && *tmp ? tmp : "/tmp";
  std::string dir = base + "/morvane-runtime-" + std::to_string(geteuid());
  mkdir(dir.c_str(), 0700);  // an existing folder is checked below like a new one
  struct stat st {};
  bool ours = lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid();
  if (ours && (st.st_mode & 07777) != 0700) ours = chmod(dir.c_str(), 0700) == 0;
  if (!ours) {
    std::string fresh = base + "/morvane-runtime-XXXXXX";
    if (!mkdtemp(fresh.data())) return;  // Qt makes one of its own then, and says so
    dir = fresh;
  }
  setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
}

}  // namespace morvane::app
