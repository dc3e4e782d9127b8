#include "morvane/qt/controls/check_box_view.h"

#include "morvane/qt/indicator_style.h"
#include "morvane/qt/qt_text.h"

namespace morvane::qt {
namespace {

Qt::CheckState StateOf(int16_t value) {
  return value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}

}  // namespace

CheckBoxView::CheckBoxView(ControlViewHost& owner, host::CheckBox& box) : box_(box) {
  setStyle(IndicatorStyle::Get());  // the box grows with the font
  // The model toggles the value before the Click, or refuses the click; either way the box shows
  // the value the model has.
  connect(this, &QCheckBox::clicked, this, [this, &owner, &box] {
    owner.TakeUserChange(
        box, [&] { return owner.form().UserClick(box) && checkState() == StateOf(box.value()); });
  });
}

void CheckBoxView::ShowContent() {
  setText(ToQString(box_.caption()));
  setCheckState(StateOf(box_.value()));
}

}  // namespace morvane::qt
