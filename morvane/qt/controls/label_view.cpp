/*
 * Copies the model's caption into the label on each ShowContent; the constructor sets only
 * alignment and wrapping.
 */
#include "morvane/qt/controls/label_view.h"

#include "morvane/qt/qt_text.h"

namespace morvane::qt {

LabelView::LabelView(host::CaptionControl& label) : label_(label) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWordWrap(true);
}

void LabelView::ShowContent() {
  setText(ToQString(label_.caption()));
}

}  // namespace morvane::qt
