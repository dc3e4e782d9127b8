// The form name of an adopted window, from its objectName, its class and its design.
//
// Code finds a form by its Name and the scaler records it under that name, told apart from other
// names without regard to letter case: a name must be an identifier (host/form_name.h), two
// instances of one window (the same objectName, class and design) must share it, so that the
// second is scaled from the first one's record, and windows that differ in any of them must get
// names that differ even compared without letter case. Designer names every new window "Form",
// "Dialog" or "MainWindow": two different windows of one name are the common case, and a record
// shared by them would put the second one's widgets where the first one's stood.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace morvane::qt {

// The name for a window whose objectName is `object_name` (possibly empty), whose class is
// `class_name` and whose design is `design` (DesignKey): the objectName (or the class's name when
// it is empty) made an identifier, with a number after it when another window already took that
// name in any letter case, or a form of another kind holds it. The same three get the same name
// for the life of the process.
std::string WindowFormName(std::string_view object_name, std::string_view class_name,
                           uint64_t design);

// What makes two windows of one objectName and class the same design, folded into a number: the
// size of the client area, and the class and objectName of each widget, in order.
class DesignKey {
 public:
  DesignKey(int width, int height);
  void AddWidget(std::string_view class_name, std::string_view object_name);
  uint64_t value() const { return hash_; }

 private:
  void Add(std::string_view bytes);
  uint64_t hash_;
};

}  // namespace morvane::qt
