/// @file
/// The project's version: one number for the libraries, the tools and the packages, set in the
/// root CMakeLists.txt.
#pragma once

#include <string_view>

#include "morvane/host_export.h"
#include "morvane/version.h"

namespace morvane {

/// The version of the library that the program runs with, "1.0.0" for this release. The macro
/// MORVANE_VERSION is that of the headers it was compiled with; the two differ when a program runs
/// with a shared library of another release than the one it was built against.
MORVANE_HOST_EXPORT std::string_view Version();

}  // namespace morvane
