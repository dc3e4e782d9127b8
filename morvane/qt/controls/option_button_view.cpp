#include "morvane/qt/controls/option_button_view.h"

#include "morvane/qt/indicator_style.h"
#include "morvane/qt/qt_text.h"

namespace morvane::qt {

OptionButtonView::OptionButtonView(ControlViewHost& owner, host::OptionButton& button)
    : button_(button) {
  setStyle(IndicatorStyle::Get());  // the round indicator grows with the font
  // The model clears the group's other button, and the window shows each button's Value.
  setAutoExclusive(false);
  connect(this, &QRadioButton::clicked, this, [this, &owner, &button] {
    owner.TakeUserChange(
        button, [&] { return owner.form().UserClick(button) && isChecked() == button.value(); });
  });
}

void OptionButtonView::ShowContent() {
  setText(ToQString(button_.caption()));
  setChecked(button_.value());
}

}  // namespace morvane::qt
