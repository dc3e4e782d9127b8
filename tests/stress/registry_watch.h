// The registry's own rules (slots, names, sizes, the shape of the control tables, growth only),
// checked against what the registry held at the previous check.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace morvane::stress {

class RegistryWatch {
 public:
  RegistryWatch();
  ~RegistryWatch();
  // Empty when all hold, else what broke. `captured_max`: the largest control count of a form
  // that was captured so far.
  std::string Check(int32_t captured_max);

 private:
  struct Last;
  std::unique_ptr<Last> last_;
};

}  // namespace morvane::stress
