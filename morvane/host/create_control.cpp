/*
 * Settles a control's font, then has the design's own constructor or its kind's record make the
 * control, and turns an empty result into an error that names it.
 */
#include "morvane/host/create_control.h"

#include <string>

#include "morvane/host/control_kinds.h"
#include "morvane/host/err_object.h"
#include "morvane/host/quoted_text.h"

namespace morvane::host {
namespace {

ControlRef Create(Form& form, const ControlDesign& d) {
  if (d.create) return d.create(form, d);
  return KindInfo(d.kind).make(form, d);
}

}  // namespace

Result<ControlRef> CreateControl(Form& form, const ControlDesign& d, const FontDesign& form_font) {
  ControlRef c;
  if (d.font || !Control::HasFont(d.kind)) {
    c = Create(form, d);
  } else {
    // The design is const, so the form's font goes into a copy, made only when needed.
    ControlDesign with_font = d;
    with_font.font = form_font;
    c = Create(form, with_font);
  }
  if (c) return c;
  std::string name(d.name.view());
  // Array elements share a name; the index tells them apart, as in Line1(2).
  if (d.index >= 0) name += "(" + std::to_string(d.index) + ")";
  Err().LeaveWords(ErrNo::kInvalidPropertyValue,
                   "Invalid property value: the control " + QuotedText(name) +
                       " has a constructor of its own that made no control");
  return ErrNo::kInvalidPropertyValue;
}

}  // namespace morvane::host
