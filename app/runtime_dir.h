// The private folder for run-time files that Qt wants of every program on a desktop.
#pragma once

namespace morvane::app {

// Qt wants a private folder of the user's for run-time files and, where the session has none
// (a root shell, a container, a bare X server), warns on every start before making one itself.
// This makes it instead, quietly, and names it in XDG_RUNTIME_DIR: the same folder on every
// start, made by this user with mode 0700; when that name is taken by something else, a new
// folder. Call it before the QApplication is made.
void ProvideRuntimeDir();

}  // namespace morvane::app
