/*
 * Builds a form and has the scaler record it through a Resize handler that is set only around the
 * first Show.
 */
#include "bench/registered_form.h"

#include "app/forms.h"
#include "app/synthetic_form.h"
#include "morvane/host/application.h"
#include "morvane/scaler/modMorvane.h"
#include "morvane/scaler/registry.h"

namespace morvane::bench {

host::FormRef RegisteredForm(int32_t n) {
  host::App().Reset();
  modMorvane::ResetRegistry();
  host::FormRef form =
      host::MakeRef<host::Form>(n == 19 ? app::Form1Design() : app::SyntheticForm(n));
  form->set_on_resize([](host::Form& f) { modMorvane::ResizeForm(f, -1); });
  form->Show().IgnoreError();  // the first Resize records the layout
  // Later size changes by the caller then start no scaling pass by themselves.
  form->set_on_resize(nullptr);
  return form;
}

}  // namespace morvane::bench
