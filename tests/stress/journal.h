// What one sequence has done so far, as the actions tell it and the oracle needs it: what the
// latest Resize of each form did, the captures, the errors that left the handlers, and the first
// check that failed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "morvane/host/form.h"

namespace morvane::stress {

struct Journal {
  // Where the sequence is, for a failure's message.
  uint64_t sequence = 0;
  uint64_t step = 0;
  // The final checks: the handlers no longer interfere, and a restore meets no form that
  // something else minimised or maximised on the way.
  bool calm = false;

  // What the latest Resize of a form did: whether it ran a scaling pass over its controls to the
  // end, how many captures had happened by then (a capture of the same name since records other
  // values), and the font size it left (an MDI parent's pass sets the fonts of the other forms,
  // and one whose size it leaves as it was runs no pass of its own).
  struct Pass {
    bool scaled = false;
    uint64_t captures = 0;
    std::optional<double> font;
  };
  std::unordered_map<const host::Form*, Pass> last_pass;
  uint64_t captures = 0;
  // Every form the sequence made, loaded or not, for the checks that look at all of them.
  std::vector<const host::Form*> forms;
  // The largest control count of a form that a capture gave a slot.
  int32_t captured_max = 0;
  // Errors that left a handler for the runtime, and what the runtime last reported.
  int32_t errors_out = 0;
  std::string last_error_text;

  // Keeps the first failure, with where the sequence was.
  void Fail(const std::string& what);
  bool failed() const { return !failure.empty(); }
  std::string failure;
};

}  // namespace morvane::stress
