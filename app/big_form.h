// The large form as the program morvane-bigform shows it: a generated form of any number of
// controls on which every control follows the window, as on Form1, with its own "Restore
// Original Size" button.
#pragma once

#include <cstdint>

#include "app/big_form_design.h"
#include "morvane/host/form.h"
#include "morvane/host/result.h"

namespace morvane::app {

class BigForm {
 public:
  // Creates the form (not loaded yet) of `controls` controls; images without a picture of the
  // options' own show the demonstration's. The model's screen must be set before.
  explicit BigForm(int32_t controls, BigFormOptions options = {});
  // The form may outlive this object (the runtime holds it while it is loaded): its Resize
  // handler, which counts here, is taken away.
  ~BigForm();
  BigForm(const BigForm&) = delete;
  BigForm& operator=(const BigForm&) = delete;

  // Loads the form, which fills its list boxes and combo boxes, and shows it; showing it raises
  // its first Resize, which records its design layout.
  host::Status Start();

  host::Form& form() const { return *form_; }
  // The form's Resize events whose handler has returned, the one that recorded the layout
  // included: what a measurement of resizes per second counts.
  int64_t resizes() const { return resizes_; }

 private:
  host::FormRef form_;
  int64_t resizes_ = 0;
};

}  // namespace morvane::app
