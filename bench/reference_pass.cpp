#include "bench/reference_pass.h"

#include "app/big_form_design.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <unordered_map>
#include <utility>
#include <vector>

#include "morvane/host/application.h"
#include "morvane/host/controls/line.h"
#include "morvane/host/controls/list_controls.h"
#include "morvane/host/controls/tab_dialog.h"
#include "morvane/host/err_object.h"
#include "morvane/host/screen.h"
#include "morvane/host/text_compare.h"
#include "morvane/scaler/font_rule.h"
#include "morvane/scaler/keep_aspect.h"
#include "morvane/scaler/modMorvane.h"
#include "morvane/scaler/registry.h"

namespace morvane::bench {
namespace {

using host::Box;
using host::ControlKind;

inline int32_t CellOf(modMorvane::ControlTable::Row row, int32_t i) {
  return static_cast<uint32_t>(i) < row.stored ? row.cells[i] : 0;
}

}  // namespace

void ReferencePass(host::Form& form, int32_t ResizeAll) {
  const modMorvane::Module& mm = modMorvane::TheModule();
  const int32_t slot = mm.FindSlot(form.name().view());
  const host::Screen& screen = host::TheScreen();
  // What the runtime reports for a pixel position: twips as a single-precision number.
  const auto reported = [&screen](int32_t px) {
    return static_cast<double>(static_cast<float>(screen.ToTwips(px)));
  };
  double rx = 0, ry = 0, font_ratio = 0, cx = 0, cy = 0;
  const double min_points = form.scaling().min_font_points;
  int32_t n = 0;
  if (slot <= mm.FormSlots) {
    rx = reported(form.width_px()) / mm.FormWidths[slot];
    ry = reported(form.height_px()) / mm.FormHeights[slot];
    // A form that keeps its aspect: the smaller ratio both ways, and the controls placed on the
    // form moved to centre the layout in its client area.
    if (form.scaling().keep_aspect) {
      rx = ry = std::min(rx, ry);
      cx = modMorvane::CentringOffset(reported(form.width_px()), reported(form.client_width_px()),
                                      mm.FormWidths[slot], rx);
      cy = modMorvane::CentringOffset(reported(form.height_px()), reported(form.client_height_px()),
                                      mm.FormHeights[slot], ry);
    }
    // The form's font rule, decided once before the controls, as the pass decides it.
    font_ratio =
        modMorvane::FormFontRatio(mm, form, slot, mm.RecordedControls(slot), ResizeAll, rx, ry);
    if (!host::ContainsIgnoringCase(form.tag().view(), "NoFontResize")) {
      const double size = mm.FormFontSizes[slot] ? mm.FormFontSizes[slot]->ToDouble() : 0.0;
      form.font()
          .SetSize(*modMorvane::ScaledFontSize(size * font_ratio, size, min_points))
          .IgnoreError();
    }
    n = std::min(form.controls().count(), mm.RecordedControls(slot));
  }
  const modMorvane::ControlTable::Row left = mm.CtlLeft.RowOf(slot), top = mm.CtlTop.RowOf(slot),
                                      width = mm.CtlWidth.RowOf(slot),
                                      height = mm.CtlHeight.RowOf(slot),
                                      points = mm.CtlFontSize.RowOf(slot);
  // A side or size in twips as a control takes it: a finite number, a size not below 0, and a
  // whole pixel that the control can report back as a position the scaler records. Every product
  // below is finite (a 32-bit cell times a finite ratio), so none is checked for an overflow.
  const auto pixels = [&screen](double twips, bool is_size, double& px) {
    if (is_size && twips < 0) return false;
    px = screen.ToPixels(twips);
    return screen.HoldsPx(px);
  };
  const double offset = reported(host::TabDialog::HiddenTabOffsetPx());
  const bool centring = cx != 0 || cy != 0;
  host::ControlsCollection& controls = form.controls();
  for (int32_t i = 0; i < n; ++i) {
    host::Control& c = *controls.at(i);
    // A control whose widget is gone refuses every member, its position first.
    if (c.view_gone()) continue;
    // The keywords as the control keeps them once found (Control::TagHas), in the slots the pass
    // asks them in.
    if (ResizeAll == 0 && !(c.TagHas(0, "AutoResize") && !c.TagHas(1, "NoResize"))) continue;
    const bool is_line = c.kind() == ControlKind::kLine;
    auto* line = is_line ? static_cast<host::Line*>(&c) : nullptr;
    // Only a position that reads as a 32-bit whole number is one.
    // Only a position that reads as a 32-bit whole number is one: for a box, a pixel that the
    // screen holds.
    if (is_line ? !host::Control::RecordableTwips(line->point_twips(0))
                : !screen.HoldsPx(c.box_px(Box::kLeft))) {
      continue;
    }
    if (host::Font* font = c.font()) {
      if (!c.TagHas(2, "NoFontResize")) {
        // The face's sizes, the smallest pixel height, the size read back, the control that
        // follows its font and the notice: the font's own.
        const int32_t recorded = CellOf(points, i);
        font->SetSize(*modMorvane::ScaledFontSize(recorded * font_ratio, recorded, min_points))
            .IgnoreError();
      }
    }
    // Moved by the centring only when placed on the form itself, and by 0 not moved at all.
    double dx = 0, dy = 0;
    if (centring && !c.container()) {
      dx = cx;
      dy = cy;
    }
    const auto shifted = [](double twips, double by) { return by != 0 ? twips + by : twips; };
    if (is_line) {
      using L = host::Line;
      using host::Member;
      L::SetPointTwips(c, Member::kX1, shifted(CellOf(left, i) * rx, dx)).IgnoreError();
      L::SetPointTwips(c, Member::kY1, shifted(CellOf(top, i) * ry, dy)).IgnoreError();
      L::SetPointTwips(c, Member::kX2, line->point_twips(0) + CellOf(width, i) * rx).IgnoreError();
      L::SetPointTwips(c, Member::kY2, line->point_twips(1) + CellOf(height, i) * ry).IgnoreError();
      continue;
    }
    double px = 0;
    if (pixels(CellOf(height, i) * ry, true, px)) {
      const ControlKind k = c.kind();
      if (k == ControlKind::kListBox || k == ControlKind::kFileListBox) {
        static_cast<host::ListBox&>(c).SetHeightPx(static_cast<int32_t>(px));
      } else if (k != ControlKind::kComboBox ||
                 !static_cast<host::ComboBox&>(c).integral_height()) {
        c.SetBoxPx(Box::kHeight, static_cast<int32_t>(px));
      }
    }
    if (pixels(CellOf(width, i) * rx, true, px)) c.SetBoxPx(Box::kWidth, static_cast<int32_t>(px));
    // On a tabbed dialog: scaled at its place on its page and parked while the page is hidden.
    // Anywhere else a control at a negative Left keeps it.
    const host::Control* holder = c.container();
    const bool on_tabs =
        c.tab() >= 0 && holder && holder->kind() == ControlKind::kTabDialog && !holder->view_gone();
    bool move = true;
    double to = 0;
    if (on_tabs) {
      double place = CellOf(left, i);
      if (place < -offset / 2) place += offset;
      const bool hidden = c.tab() != static_cast<const host::TabDialog*>(holder)->current_tab();
      to = place * rx - (hidden ? offset : 0.0);
    } else {
      move = c.box_px(Box::kLeft) >= 0;
      to = shifted(CellOf(left, i) * rx, dx);
    }
    if (move && pixels(to, false, px) &&
        (c.moved_by_tabs_px() == 0 || screen.HoldsPx(px, c.moved_by_tabs_px()))) {
      c.SetBoxPx(Box::kLeft, static_cast<int32_t>(px));
    }
    if (pixels(shifted(CellOf(top, i) * ry, dy), false, px)) {
      c.SetBoxPx(Box::kTop, static_cast<int32_t>(px));
    }
  }
  form.Refresh();
  host::Err().Clear();
}

namespace {

// The notices of one form, as positions in its Controls (-1 the form itself, -2 its Refresh).
class Journal : public host::ViewObserver {
 public:
  struct Entry {
    int32_t at;
    host::Member member;
    bool operator==(const Entry&) const = default;
  };
  void Watch(host::Form& f) {
    at_.clear();
    at_[&f] = -1;
    for (int32_t i = 0; i < f.controls().count(); ++i) at_[f.controls().at(i)] = i;
    entries.clear();
  }
  void Changed(host::Object& o, host::Member m) override {
    const auto it = at_.find(&o);
    entries.push_back({it == at_.end() ? -3 : it->second, m});
  }
  void Refreshed(host::Form&) override { entries.push_back({-2, host::Member::kRefresh}); }
  std::vector<Entry> entries;

 private:
  std::unordered_map<const host::Object*, int32_t> at_;
};

std::string StateDiffers(host::Form& a, host::Form& b) {
  if (a.font().size() != b.font().size()) return "the form's font";
  for (int32_t i = 0; i < a.controls().count(); ++i) {
    const host::Control& x = *a.controls().at(i);
    const host::Control& y = *b.controls().at(i);
    const std::string at = "control " + std::to_string(i) + " (" + std::string(x.TypeName()) + ")";
    for (int k = 0; k < 4; ++k) {
      if (x.box_px(static_cast<Box>(k)) != y.box_px(static_cast<Box>(k))) {
        return at + ": box side " + std::to_string(k) + " " +
               std::to_string(x.box_px(static_cast<Box>(k))) + " against " +
               std::to_string(y.box_px(static_cast<Box>(k)));
      }
      if (x.kind() == ControlKind::kLine && static_cast<const host::Line&>(x).point_twips(k) !=
                                                static_cast<const host::Line&>(y).point_twips(k)) {
        return at + ": end point " + std::to_string(k);
      }
    }
    if (x.font() && x.font()->size() != y.font()->size()) {
      return at + ": font size " + std::to_string(x.font()->size_points()) + " against " +
             std::to_string(y.font()->size_points());
    }
  }
  return {};
}

}  // namespace

host::FormDesign RulesForm() {
  host::FormDesign form;
  form.name = "Rules";
  form.client_width = 9000;
  form.client_height = 6000;
  form.font = host::FontDesign{"MS Sans Serif", 8.25};
  const auto add = [&form](host::ControlKind k, const char* name, double left, double top,
                           double width, double height) -> host::ControlDesign& {
    host::ControlDesign c;
    c.kind = k;
    c.name = name;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    form.controls.push_back(std::move(c));
    return form.controls.back();
  };
  using K = ControlKind;
  add(K::kTabDialog, "Tabs", 3000, 300, 4500, 3000).current_tab = 1;
  // A shown page's control a little left of its page, and hidden pages' controls left of theirs.
  auto& near = add(K::kCommandButton, "Near", -60, 600, 1200, 360);
  near.container = "Tabs";
  near.tab = 1;
  auto& parked = add(K::kTextBox, "Parked", 600 - 75000, 900, 1500, 315);
  parked.container = "Tabs";
  parked.tab = 0;
  auto& parked_far = add(K::kListBox, "ParkedList", -30 - 75000, 1200, 1500, 900);
  parked_far.container = "Tabs";
  parked_far.tab = 2;
  add(K::kLabel, "OffLeft", -400, 120, 900, 240).tag = "AutoResize";
  add(K::kListBox, "Rows", 120, 600, 2000, 1215).tag = "AutoResize";
  add(K::kListBox, "FreeRows", 120, 2000, 2000, 1215).integral_height = false;
  add(K::kFileListBox, "Files", 120, 3400, 2000, 1000).tag = "noresize AUTORESIZE";
  add(K::kComboBox, "Combo", 120, 4500, 2000, 315).font = host::FontDesign{"Arial", 10};
  add(K::kComboBox, "FreeCombo", 2400, 4500, 2000, 315).integral_height = false;
  add(K::kCheckBox, "Fixed", 4600, 4500, 1500, 315).tag = "xnofontresizex AutoResize";
  // Fonts past the largest size at the largest ratio, and below one pixel at the smallest.
  add(K::kLabel, "Huge", 6200, 4500, 2000, 1000).font = host::FontDesign{"Arial", 1000};
  add(K::kLabel, "Tiny", 6200, 5500, 500, 100).font = host::FontDesign{"Arial", 1};
  add(K::kFrame, "Box", 100, 5200, 3000, 700).tag = "AutoResize";
  add(K::kOptionButton, "Choice", 60, 200, 1000, 300).container = "Box";
  add(K::kImage, "Picture", 3300, 5200, 600, 600);
  // One whose widget its program destroyed: every member refuses.
  add(K::kTextBox, "Gone", 3300, 5900, 600, 300);
  // A width that at 3.3 times is more than a control may hold.
  add(K::kGeneric, "Wide", 4000, 5200, 1.0e9, 300).tag = "AutoResize";
  for (int k = 0; k < 2; ++k) {
    auto& line = add(K::kLine, k ? "Up" : "Across", 0, 0, 0, 0);
    line.x1 = 8800;
    line.y1 = 5900;
    line.x2 = k ? 8800 : 200;
    line.y2 = k ? 100 : 5800;
    line.tag = "AutoResize";
  }
  return form;
}

std::string ReferenceDiffers(const host::FormDesign& design, int32_t ResizeAll,
                             const host::ScalingOptions& scaling) {
  host::App().Reset();
  modMorvane::ResetRegistry();
  host::FormRef by_pass = host::MakeRef<host::Form>(design);
  by_pass->set_on_resize([](host::Form& f) { modMorvane::ResizeForm(f, -1); });
  by_pass->Show().IgnoreError();  // the first Resize records the layout
  by_pass->set_on_resize(nullptr);
  host::FormRef by_reference = host::MakeRef<host::Form>(design);
  by_reference->Show().IgnoreError();
  for (host::Form* f : {by_pass.get(), by_reference.get()}) {
    if (host::Control* gone = f->control("Gone")) gone->ViewGone();
    f->scaling() = scaling;
  }
  if (!modMorvane::IsFormRecorded(by_pass->name().view())) return "the form was not recorded";
  const double w = by_pass->normal_width_px() * 15.0, h = by_pass->normal_height_px() * 15.0;
  constexpr std::pair<double, double> kRatios[] = {{1.5, 1.2},  {1.25, 1.2}, {0.05, 0.07},
                                                   {3.3, 2.9},  {0.6, 0.6},  {1.0, 1.0},
                                                   {2.2, 0.35}, {0.37, 1.7}};
  std::string differs;
  Journal pass, reference;
  for (const auto& [rx, ry] : kRatios) {
    for (host::Form* f : {by_pass.get(), by_reference.get()}) {
      f->SetWidth(w * rx).IgnoreError();
      f->SetHeight(h * ry).IgnoreError();
    }
    pass.Watch(*by_pass);
    host::App().set_observer(&pass);
    modMorvane::ScaleFormLayout(*by_pass, ResizeAll);
    reference.Watch(*by_reference);
    host::App().set_observer(&reference);
    ReferencePass(*by_reference, ResizeAll);
    host::App().set_observer(nullptr);
    const std::string step = "at " + std::to_string(rx) + " x " + std::to_string(ry) + ": ";
    if (std::string d = StateDiffers(*by_pass, *by_reference); !d.empty()) {
      differs = step + d;
      break;
    }
    if (pass.entries != reference.entries) {
      size_t k = 0;
      while (k < pass.entries.size() && k < reference.entries.size() &&
             pass.entries[k] == reference.entries[k]) {
        ++k;
      }
      differs = step + "notice " + std::to_string(k) + " of " +
                std::to_string(pass.entries.size()) + " against " +
                std::to_string(reference.entries.size());
      break;
    }
  }
  by_reference->Unload().IgnoreError();
  by_pass->Unload().IgnoreError();
  return differs;
}

}  // namespace morvane::bench

namespace morvane::bench {

std::string ReferenceDiffersOnChecks(const host::FormDesign& timed, int32_t ResizeAll) {
  const host::FormDesign checks[] = {
      timed, app::BigFormDesign(std::max<int32_t>(1, static_cast<int32_t>(timed.controls.size()))),
      RulesForm()};
  for (const host::FormDesign& d : checks) {
    if (std::string differs = ReferenceDiffers(d, ResizeAll); !differs.empty()) {
      return "on " + std::string(d.name.view()) + " " + differs;
    }
  }
  host::ScalingOptions smaller;
  smaller.font_rule = host::FontRule::kSmaller;
  smaller.min_font_points = 6;
  host::ScalingOptions fit;
  fit.font_rule = host::FontRule::kFit;
  // Keeping the aspect, under the width rule and under fit (its boxes at the one ratio).
  host::ScalingOptions kept;
  kept.keep_aspect = true;
  host::ScalingOptions kept_fit = fit;
  kept_fit.keep_aspect = true;
  for (const host::ScalingOptions& scaling : {smaller, fit, kept, kept_fit}) {
    if (std::string differs = ReferenceDiffers(RulesForm(), ResizeAll, scaling); !differs.empty()) {
      return "on Rules under other options " + differs;
    }
  }
  if (std::string differs = ReferenceDiffers(checks[1], ResizeAll, kept); !differs.empty()) {
    return "on " + std::string(checks[1].name.view()) + " keeping its aspect " + differs;
  }
  return {};
}

}  // namespace morvane::bench
