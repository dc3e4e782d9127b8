#include "morvane/host/runtime_state.h"

namespace morvane::host {
namespace {

// Constant-initialised: every conversion of a position reads the screen and every failure the
// error object, so neither may wait for the dynamic initialisation of anything.
constinit RuntimeState g_process_state;
constinit RuntimeState* g_state = &g_process_state;

}  // namespace

RuntimeState& TheState() {
  return *g_state;
}

RuntimeState* UseState(RuntimeState* state) {
  RuntimeState* was = g_state;
  g_state = state ? state : &g_process_state;
  return was;
}

ErrObject& Err() {
  return g_state->err;
}

Screen& TheScreen() {
  return g_state->screen;
}

void SetNotices(Notices* n) {
  g_state->notices = n;
}

Notices* TheNotices() {
  return g_state->notices;
}

}  // namespace morvane::host
