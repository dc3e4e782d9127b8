/// @file
/// What every object of the model reads while a program runs, gathered in one object: the error
/// object (`Err`), the screen that positions and fonts are measured with, and who hears of the
/// objects' changes. The process has one from its start, ready before any static object could use
/// it; a test may put a fresh one in its place for a while (UseState) and put the process's back.
#pragma once

#include "morvane/host/err_object.h"
#include "morvane/host/notices.h"
#include "morvane/host/screen.h"
#include "morvane/host_export.h"

namespace morvane::host {

struct RuntimeState {
  ErrObject err;
  Screen screen;
  Notices* notices = nullptr;
};

/// The state in use: the process's own unless UseState put another in its place. Err(),
/// TheScreen() and the notices are its parts. A caller that reads them many times in a row (a
/// scaling pass) fetches it once.
MORVANE_HOST_EXPORT RuntimeState& TheState();
/// Puts `state` in use, or the process's own for null; returns the one that was. `state` must
/// outlive its use.
MORVANE_HOST_EXPORT RuntimeState* UseState(RuntimeState* state);

}  // namespace morvane::host
