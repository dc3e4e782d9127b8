// The demonstration: Form1, the start-up form, on which every control follows the window, and
// Form2, opened modally from it, on which only the controls tagged "AutoResize" do.
#pragma once

#include "morvane/host/design.h"
#include "morvane/host/form.h"
#include "morvane/host/result.h"

namespace morvane::app {

// The forms as designed: their settings and their controls in creation order.
host::FormDesign Form1Design();
host::FormDesign Form2Design();

// The application's forms and their event handlers. Form1 exists from start-up; the one Form2
// object is created on the first click of "Show Form2" and kept for the rest of the process.
class Demo {
 public:
  // Creates Form1 (not loaded yet). The model's screen must be set before.
  Demo();
  Demo(const Demo&) = delete;
  Demo& operator=(const Demo&) = delete;

  // Start-up: Form1 loads, which fills its list and combo box, and shows; showing it raises its
  // first Resize, which records its design layout.
  host::Status Start();

  host::Form& form1() const { return *form1_; }
  // Null until "Show Form2" is first clicked.
  host::Form* form2() const { return form2_.get(); }

 private:
  void ShowForm2();

  host::FormRef form1_;
  host::FormRef form2_;
};

}  // namespace morvane::app
