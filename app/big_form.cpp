#include "app/big_form.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/resources.h"
#include "morvane/host/controls/list_controls.h"
#include "morvane/host/procedure.h"
#include "morvane/scaler/modMorvane.h"

namespace morvane::app {
namespace {

// Some rows in every list box, and some entries in every combo box's list, so that they show
// what their rows do when the form is scaled.
void BigForm_Load(host::Form& f) {
  host::Procedure proc;
  for (const host::ControlRef& c : f.controls().items()) {
    auto* list = c->As<host::ListControl>();
    if (!list || c->kind() == host::ControlKind::kFileListBox) continue;
    const std::string name(c->name().view());
    const int rows = c->kind() == host::ControlKind::kListBox ? 5 : 3;
    for (int i = 1; i <= rows; ++i) proc.Do(list->AddItem(name + " row " + std::to_string(i)));
  }
}

}  // namespace

BigForm::BigForm(int32_t controls, BigFormOptions options) {
  if (!options.picture) {
    const auto bytes = PictureBitmap();
    options.picture = std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end());
  }
  form_ = host::MakeRef<host::Form>(BigFormDesign(controls, options));
  form_->set_on_load(BigForm_Load);
  form_->set_on_resize([this](host::Form& f) {
    modMorvane::ResizeForm(f, -1);
    ++resizes_;
  });
  form_->set_on_click("Command1",
                      [](host::Form& f, host::Control&) { modMorvane::RestoreOriginalSize(f); });
}

BigForm::~BigForm() {
  form_->set_on_resize(nullptr);
}

host::Status BigForm::Start() {
  return form_->Show();
}

}  // namespace morvane::app
