// A form of the in-memory model, scaled by modMorvane, without a window: the form records its
// design layout the first time it is shown; made twice as wide and half as high again, its
// controls and their fonts follow; "Restore Original Size" puts it back. It prints the layout at
// each step and ends with status 1 if the controls did not follow as they should.
#include <cstdio>
#include <string>

#include <morvane/host/control.h>
#include <morvane/host/form.h>
#include <morvane/host/version.h>
#include <morvane/scaler/modMorvane.h>

using namespace morvane;

namespace {

// A control with a box, in twips (1440 to the inch, 15 to the pixel on a screen of 96 dpi).
host::ControlDesign Boxed(host::ControlKind kind, const char* name, const char* caption,
                          double left, double top, double width, double height) {
  host::ControlDesign d;
  d.kind = kind;
  d.name = name;
  d.caption = caption;
  d.left = left;
  d.top = top;
  d.width = width;
  d.height = height;
  d.font = host::FontDesign{.name = "Arial", .size = 9};
  return d;
}

host::FormDesign GreetingDesign() {
  host::FormDesign form;
  form.name = "Greeting";  // the scaler records a form under its Name
  form.caption = "Greeting";
  form.client_width = 4800;
  form.client_height = 2400;
  using enum host::ControlKind;
  form.controls = {
      Boxed(kLabel, "NameLabel", "Name:", 240, 300, 960, 300),
      Boxed(kTextBox, "NameText", "", 1320, 240, 3240, 360),
      Boxed(kCommandButton, "OK", "OK", 3360, 1680, 1200, 420),
      Boxed(kCommandButton, "Restore", "Restore Original Size", 240, 1680, 2040, 420),
  };
  // Its tag keeps this button's font at its design size, however large the form grows.
  form.controls.back().tag = "NoFontResize";
  return form;
}

struct Box {
  int32_t left, top, width, height;
  double points;
};

Box BoxOf(const host::Control& c) {
  return {c.box_px(host::Box::kLeft), c.box_px(host::Box::kTop), c.box_px(host::Box::kWidth),
          c.box_px(host::Box::kHeight), c.font() ? c.font()->size_points() : 0};
}

void Print(const char* when, host::Form& form) {
  std::printf("%s: the form's client area is %d x %d pixels\n", when, form.client_width_px(),
              form.client_height_px());
  for (const host::ControlRef& c : form.controls().items()) {
    const Box b = BoxOf(*c);
    std::printf("  %-10s at %4d,%4d  %4d x %3d  %5.2f pt\n", std::string(c->name().view()).c_str(),
                b.left, b.top, b.width, b.height, b.points);
  }
}

}  // namespace

int main() {
  const std::string_view version = Version();
  std::printf("Morvane %.*s\n", static_cast<int>(version.size()), version.data());

  host::FormRef form = host::MakeRef<host::Form>(GreetingDesign());
  // -1: every control follows the form; 0 would move only those tagged "AutoResize".
  form->set_on_resize([](host::Form& f) { modMorvane::ResizeForm(f, -1); });
  form->set_on_click("Restore",
                     [](host::Form& f, host::Control&) { modMorvane::RestoreOriginalSize(f); });
  // Showing the form raises its first Resize, which records the design layout.
  if (!form->Show()) return 1;
  Print("design", *form);
  const Box ok = BoxOf(*form->control("OK"));
  const Box restore = BoxOf(*form->control("Restore"));

  // What a user's drag of the border does: the outer size, in twips, as Width and Height read.
  const double width = host::TheScreen().ToTwips(form->width_px());
  const double height = host::TheScreen().ToTwips(form->height_px());
  form->UserResize(2 * width, 1.5 * height);
  Print("twice as wide, half as high again", *form);
  const Box ok_grown = BoxOf(*form->control("OK"));
  const Box restore_grown = BoxOf(*form->control("Restore"));
  bool followed = ok_grown.left > ok.left && ok_grown.width > ok.width && ok_grown.top > ok.top &&
                  ok_grown.points > ok.points && restore_grown.width > restore.width &&
                  restore_grown.points == restore.points;

  form->UserClick(*form->control("Restore"));
  Print("after \"Restore Original Size\"", *form);
  const Box ok_back = BoxOf(*form->control("OK"));
  followed = followed && ok_back.left == ok.left && ok_back.top == ok.top &&
             ok_back.width == ok.width && ok_back.height == ok.height;

  std::printf(followed ? "the controls followed the form\n"
                       : "the controls did NOT follow the form\n");
  return followed ? 0 : 1;
}
