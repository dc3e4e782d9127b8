/*
 * Generates a test form in which kind, tag, position and font all follow from a control's number,
 * so equal counts give equal forms. Control 0 is the tab control that later controls name as their
 * container, so it has to come first.
 */
#include "app/synthetic_form.h"

#include <cstdio>
#include <string_view>

namespace morvane::app {
namespace {

constexpr host::ControlKind kCycle[] = {
    host::ControlKind::kCommandButton, host::ControlKind::kLine,  host::ControlKind::kTextBox,
    host::ControlKind::kCheckBox,      host::ControlKind::kImage, host::ControlKind::kLabel,
    host::ControlKind::kFrame,         host::ControlKind::kLine,  host::ControlKind::kComboBox,
};

constexpr const char* kTags[] = {
    "",
    "AutoResize",
    "autoresize",
    "xAUTORESIZEx",
    "",
    "AutoResize NoResize",
    "NoFontResize AutoResize",
    "some longer tag text",
};

}  // namespace

host::FormDesign SyntheticForm(int32_t controls) {
  host::FormDesign form;
  form.name = "Synthetic";
  form.caption = "Synthetic";
  form.client_width = 11250;
  form.client_height = 6195;
  // The count must not be negative, since the cast would make it enormous; zero gives an empty
  // form.
  form.controls.reserve(static_cast<size_t>(controls));
  for (int32_t i = 0; i < controls; ++i) {
    host::ControlDesign c;
    char name[16];
    std::snprintf(name, sizeof name, "C%d", static_cast<int>(i));
    c.name = std::string_view(name);
    if (i == 0) {
      c.kind = host::ControlKind::kTabDialog;
      c.left = 5940;
      c.top = 180;
      c.width = 4635;
      c.height = 2115;
      c.tabs = 3;
      c.current_tab = 0;
      form.controls.push_back(c);
      continue;
    }
    c.kind = kCycle[i % std::size(kCycle)];
    // Nine kinds against eight tags: the pairing repeats only after 72 controls.
    c.tag = kTags[i % std::size(kTags)];
    const double x = 15.0 * (i % 700);
    const double y = 15.0 * ((i / 7) % 400);
    if (c.kind == host::ControlKind::kLine) {
      c.x1 = x;
      c.y1 = y;
      // Odd lines run right to left: number 1 goes from x = 15 to -585, number 10 from 150 to
      // 1050.
      c.x2 = x + (i % 2 ? -600 : 900);
      c.y2 = y + 300;
    } else {
      c.left = x;
      c.top = y;
      c.width = 1275;
      c.height = 315;
      if (i % 10 == 5) {
        // On a tab that is not shown: kept far to the left.
        c.container = "C0";
        c.tab = 1;
        c.left = x - 75000;
      }
      // Nine is a multiple of 3, so this always picks buttons, check boxes and frames.
      if (i % 3 == 0) c.font = host::FontDesign{"Arial", 8.25};
    }
    form.controls.push_back(std::move(c));
  }
  return form;
}

}  // namespace morvane::app
