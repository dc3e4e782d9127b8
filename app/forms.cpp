/*
 * Describes two forms as data, then turns them into live forms with handlers attached. Small
 * helpers each fill in one ControlDesign, and the design functions gather these into a form's
 * control list. Demo's constructor builds the first form, and Start shows it, which leads to
 * Form1_Load and the first Resize. From then on, Resize events go to modMorvane::ResizeForm and
 * clicks on the restore buttons to RestoreOriginalSize. Handlers are tied to controls by name
 * alone, so a control renamed in a design must be renamed in the handler code too.
 */
#include "app/forms.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/resources.h"
#include "morvane/host/controls/list_controls.h"
#include "morvane/host/procedure.h"
#include "morvane/scaler/modMorvane.h"

namespace morvane::app {
namespace {

using host::ControlDesign;
using host::ControlKind;

host::FontDesign FontOf(const char* face) {
  host::FontDesign f;
  f.name = face;
  f.size = 8.25;
  return f;
}

// A control with a box. `font` null: the form's font.
ControlDesign Boxed(ControlKind kind, const char* name, const char* container, double left,
                    double top, double width, double height, const char* caption, const char* font,
                    int16_t tab_index) {
  ControlDesign d;
  d.kind = kind;
  d.name = name;
  // Left and top count from the container's own corner, and an empty name means the form itself:
  // Text3 at 180 inside Frame1, which is itself at 180, starts 360 from the form's left edge.
  d.container = container;
  d.left = left;
  d.top = top;
  d.width = width;
  d.height = height;
  d.caption = caption;
  if (font) d.font = FontOf(font);
  d.tab_index = tab_index;
  return d;
}

// Takes and returns the design by value, so it can wrap a Boxed call inside a control list. It
// sets only the tab number; the caller must pass a Left that already suits a shown or hidden tab.
ControlDesign OnTab(ControlDesign d, int16_t tab) {
  d.tab = tab;
  return d;
}

ControlDesign MultiLine(ControlDesign d) {
  d.multi_line = true;
  return d;
}

// A line is placed by its two end points instead of a box. All lines share one name, so the index
// must differ for each.
ControlDesign LineOf(int16_t index, double x1, double y1, double x2, double y2) {
  ControlDesign d;
  d.kind = ControlKind::kLine;
  d.name = "Line1";
  d.index = index;
  d.x1 = x1;
  d.y1 = y1;
  d.x2 = x2;
  d.y2 = y2;
  d.border_width = 3;
  return d;
}

ControlDesign ImageOf(const char* name, double top, const char* tag, int16_t border_style) {
  ControlDesign d = Boxed(ControlKind::kImage, name, "", 240, top, 960, 480, "", nullptr, -1);
  d.tag = tag;
  d.stretch = true;
  d.border_style = border_style;
  const auto bytes = PictureBitmap();
  // Each image gets a buffer of its own, copied from the resource bytes.
  d.picture = std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end());
  return d;
}

// Controls looked up the way a form's code names them; a missing one is an object not set.
host::ListControl& ListOf(host::Form& f, const char* name) {
  host::Control* control = f.control(name);
  // A control of another kind ends in the same error as a missing name, so callers always get a
  // usable reference.
  auto* c = control ? control->As<host::ListControl>() : nullptr;
  if (!c) throw host::HostError(host::ErrNo::kObjectNotSet);
  return *c;
}

void Form1_Load(host::Form& f) {
  host::Procedure proc;
  host::ListControl& list = ListOf(f, "List1");
  proc.Do(list.AddItem("This List control may not resize "));
  proc.Do(list.AddItem("correctly, even using the Arial font,"));
  proc.Do(list.AddItem("because the Height property must match "));
  proc.Do(list.AddItem("the rows' Heights"));
  host::ListControl& combo = ListOf(f, "Combo1");
  proc.Do(combo.AddItem("Similar as above"));
  // Row 0 exists only once the item above has been added, so the selection comes last.
  proc.Do(combo.SetListIndex(0));
}

}  // namespace

host::FormDesign Form1Design() {
  host::FormDesign f;
  f.name = "Form1";
  f.caption = "Form1";
  f.tag = "AutoResize";
  // In twips, 15 to a pixel at 96 dots per inch: 11250 by 6195 is 750 by 413 pixels.
  f.client_width = 11250;
  f.client_height = 6195;

  ControlDesign tabs =
      Boxed(ControlKind::kTabDialog, "SSTab1", "", 5940, 180, 4635, 2115, "", "Tahoma", 11);
  tabs.tabs = 3;
  tabs.tabs_per_row = 3;
  tabs.current_tab = 2;
  tabs.tab_captions = {"Tab 0", "Tab 1", "Tab 2"};
  // In hundredths of a millimetre, unlike the twips around it: 5.2 mm, about 20 pixels.
  tabs.tab_height = 520;

  constexpr auto kCheck = ControlKind::kCheckBox;
  constexpr auto kButton = ControlKind::kCommandButton;
  constexpr auto kText = ControlKind::kTextBox;
  // In creation order, so SSTab1 and Frame1 stand before the controls that name them as container.
  // Focus order is separate and comes from the last number of each Boxed call. Tab 2 is current,
  // so Check4 has an ordinary Left, while the controls of tabs 0 and 1 sit far to the left, out of
  // sight.
  f.controls = {
      tabs,
      OnTab(Boxed(kCheck, "Check4", "SSTab1", 660, 1140, 1275, 315, "Check2", "Arial", 15), 2),
      OnTab(Boxed(kCheck, "Check3", "SSTab1", -74580, 900, 1275, 315, "Check1", "Arial", 14), 1),
      OnTab(Boxed(kText, "Text4", "SSTab1", -74760, 1380, 2055, 435, "Text4", "Tahoma", 13), 0),
      OnTab(Boxed(kButton, "Command3", "SSTab1", -74760, 660, 2055, 495, "Command3", "Tahoma", 12),
            0),
      Boxed(kCheck, "Check2", "", 4440, 3360, 1275, 315, "Check1", "Arial", 10),
      Boxed(kButton, "Command2", "", 3900, 4260, 1875, 435, "Restore Original Size", "Arial", 9),
      Boxed(ControlKind::kListBox, "List1", "", 180, 2940, 3495, 1320, "", "Arial", 8),
      Boxed(kCheck, "Check1", "", 4440, 2880, 1275, 315, "Check1", "Arial", 7),
      Boxed(kButton, "Command1", "", 3840, 1020, 1935, 1275, "Show Form2", nullptr, 6),
      Boxed(ControlKind::kComboBox, "Combo1", "", 180, 4380, 3495, 330, "Combo1", "Arial", 5),
      Boxed(ControlKind::kFrame, "Frame1", "", 180, 900, 3495, 1815, "Frame1", "Arial", 2),
      MultiLine(Boxed(kText, "Text3", "Frame1", 180, 840, 3015, 795,
                      "This text will always be resized correctly, thanks to the font: Arial\r\n",
                      "Arial", 4)),
      Boxed(kText, "Text2", "Frame1", 180, 300, 3015, 315, "Text2", "Arial", 3),
      MultiLine(Boxed(kText, "Text1", "", 840, 180, 4935, 675,
                      "This text sometimes will not resize correctly, because \r\n"
                      "of the font: MS Sans Serif\r\n",
                      nullptr, 1)),
      LineOf(2, 180, 4980, 180, 6000),
      LineOf(1, 5640, 4860, 180, 6000),
      LineOf(0, 180, 4980, 5580, 5880),
      Boxed(ControlKind::kLabel, "Label1", "", 180, 240, 855, 255, "Label1", "Arial", 0),
  };
  return f;
}

host::FormDesign Form2Design() {
  host::FormDesign f;
  f.name = "Form2";
  f.caption = "Form2";
  f.client_width = 4245;
  f.client_height = 3225;

  ControlDesign files =
      Boxed(ControlKind::kFileListBox, "File1", "", 1680, 1080, 1755, 1845, "", nullptr, 0);
  // This tag and the one on Image1 pick out the two controls that follow the window; Image2 has an
  // empty tag and keeps its size.
  files.tag = "AutoResize";
  f.controls = {
      Boxed(ControlKind::kCommandButton, "Command2", "", 1680, 540, 1875, 435,
            "Restore Original Size", "Arial", 3),
      MultiLine(Boxed(ControlKind::kTextBox, "Text1", "", 240, 2040, 1215, 795,
                      "This textbox will not be resized", nullptr, 1)),
      files,
      Boxed(ControlKind::kLabel, "Label1", "", 240, 120, 2655, 255,
            "Not all the controls will be resized", nullptr, 2),
      ImageOf("Image2", 1380, "", 1),
      ImageOf("Image1", 540, "AutoResize", 0),
  };
  return f;
}

Demo::Demo() : form1_(host::MakeRef<host::Form>(Form1Design())) {
  // Handlers are attached before Start, because showing the form already raises Load and the first
  // Resize.
  form1_->set_on_load(Form1_Load);
  form1_->set_on_resize([](host::Form& f) { modMorvane::ResizeForm(f, -1); });
  // The handler keeps a pointer to this Demo, which must therefore stay alive while Form1 can be
  // clicked.
  form1_->set_on_click("Command1", [this](host::Form&, host::Control&) { ShowForm2(); });
  form1_->set_on_click("Command2",
                       [](host::Form& f, host::Control&) { modMorvane::RestoreOriginalSize(f); });
}

host::Status Demo::Start() {
  return form1_->Show();
}

void Demo::ShowForm2() {
  if (!form2_) {
    form2_ = host::MakeRef<host::Form>(Form2Design());
    // 0 limits resizing to the tagged controls, where Form1 passes -1 to include every control.
    form2_->set_on_resize([](host::Form& f) { modMorvane::ResizeForm(f, 0); });
    form2_->set_on_click("Command2",
                         [](host::Form& f, host::Control&) { modMorvane::RestoreOriginalSize(f); });
  }
  host::Procedure proc;
  // The argument 1 asks for a modal form. Later clicks show the same object again, with the
  // handlers set on the first.
  proc.Do(form2_->Show(int16_t{1}));
}

}  // namespace morvane::app
