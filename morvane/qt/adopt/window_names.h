// The form name of an adopted window, from its objectName and its class.
//
// Code finds a form by its Name and the scaler records it under that name, told apart from other
// names without regard to letter case: a name must be an identifier (host/form_name.h), two
// instances of one window (the same objectName and class) must share it, so that the second is
// scaled from the first one's record, and windows that differ in either must get names that
// differ even compared without letter case.
#pragma once

#include <string>
#include <string_view>

namespace morvane::qt {

// The name for a window whose objectName is `object_name` (possibly empty) and whose class is
// `class_name`: the objectName (or the class's name when it is empty) made an identifier, with a
// number after it when another window already took that name in any letter case, or a form of
// another kind holds it. The same pair gets the same name for the life of the process.
std::string WindowFormName(std::string_view object_name, std::string_view class_name);

}  // namespace morvane::qt
