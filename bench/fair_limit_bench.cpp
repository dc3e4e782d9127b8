// The fair limit of a scaling pass: the work a pass does per control, written by hand as one loop
// over plain objects, with nothing read by name, no error modes and no view to tell. A pass of
// the scaler is measured against this, in the same run.
//
// Per control, as the scaler does it with ResizeAll -1: read the five recorded cells, multiply by
// the two ratios, round each result to whole pixels of the screen with the host's own rounding
// after its one exact division, compare with the value the control holds and store only on a
// change; the far end of a line from its near end as now held; a control of the tabbed dialog
// scaled at its place on its page and parked again when that page is not the shown one; the
// font's pixel height; and the case-blind search of the tag for "NoFontResize".
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/pass_counter.h"
#include "bench/registered_form.h"
#include "morvane/host/controls/line.h"
#include "morvane/host/controls/tab_dialog.h"
#include "morvane/host/form.h"
#include "morvane/host/rounding.h"
#include "morvane/host/text.h"
#include "morvane/host/text_compare.h"
#include "morvane/scaler/registry.h"

namespace morvane::bench {
namespace {

// The objects, each on the heap by itself as the model keeps them.
struct FairScreen {
  double twips_per_pixel = 15.0;
  double dpi = 96.0;
};
struct FairFont {
  double points = 0;
  int32_t pixel_height = 0;
};
struct FairTabs {
  int16_t shown = 0;
};
struct FairControl {
  bool is_line = false;
  int32_t place[4] = {0, 0, 0, 0};  // pixels: Left, Top, Width, Height, or a line's X1, Y1, X2, Y2
  FairFont* font = nullptr;         // null for a control without one
  host::Text tag;
  const FairTabs* tabs = nullptr;  // the tabbed dialog that holds it, or null
  int16_t page = -1;
};

// What the fair loop works on, copied from a form that the scaler has recorded, so that both
// loops see the same controls, fonts, tags, pages and recorded cells.
struct FairForm {
  std::unique_ptr<FairScreen> screen;
  std::vector<std::unique_ptr<FairControl>> controls;
  std::vector<std::unique_ptr<FairFont>> fonts;
  std::vector<std::unique_ptr<FairTabs>> tabs;
  std::vector<int32_t> left, top, width, height, font_size;
};

FairForm CopyOf(host::Form& form) {
  FairForm fair;
  fair.screen = std::make_unique<FairScreen>();
  const host::ControlsCollection& controls = form.controls();
  const int32_t n = controls.count();
  for (int32_t i = 0; i < n; ++i) {
    host::Control* c = controls.at(i);
    if (c->kind() != host::ControlKind::kTabDialog) continue;
    auto tabs = std::make_unique<FairTabs>();
    tabs->shown = static_cast<host::TabDialog*>(c)->current_tab();
    fair.tabs.push_back(std::move(tabs));
  }
  for (int32_t i = 0; i < n; ++i) {
    host::Control* c = controls.at(i);
    auto fc = std::make_unique<FairControl>();
    fc->is_line = c->kind() == host::ControlKind::kLine;
    for (int k = 0; k < 4; ++k) {
      fc->place[k] = fc->is_line ? static_cast<host::Line*>(c)->point_px(k)
                                 : c->box_px(static_cast<host::Box>(k));
    }
    if (c->font()) {
      fair.fonts.push_back(std::make_unique<FairFont>(
          FairFont{c->font()->size_points(), c->font()->pixel_height()}));
      fc->font = fair.fonts.back().get();
    }
    fc->tag = host::Text(c->tag().view());
    if (c->container() && c->container()->kind() == host::ControlKind::kTabDialog) {
      fc->tabs = fair.tabs.front().get();
      fc->page = c->tab();
    }
    fair.controls.push_back(std::move(fc));
    fair.left.push_back(*modMorvane::CtlLeft.At(1, i));
    fair.top.push_back(*modMorvane::CtlTop.At(1, i));
    fair.width.push_back(*modMorvane::CtlWidth.At(1, i));
    fair.height.push_back(*modMorvane::CtlHeight.At(1, i));
    fair.font_size.push_back(*modMorvane::CtlFontSize.At(1, i));
  }
  return fair;
}

inline void StoreOnChange(int32_t& held, int32_t v) {
  if (held != v) held = v;
}

void FairPass(FairForm& fair, double rx, double ry) {
  const double tpp = fair.screen->twips_per_pixel;
  const double dpi = fair.screen->dpi;
  const auto pixels = [tpp](double twips) {
    return static_cast<int32_t>(host::RoundHalfEven(twips / tpp));
  };
  constexpr double kParked = host::TabDialog::kHiddenTabOffsetTwips;
  const size_t n = fair.controls.size();
  for (size_t i = 0; i < n; ++i) {
    FairControl& c = *fair.controls[i];
    if (!host::ContainsIgnoringCase(c.tag.view(), "NoFontResize") && c.font) {
      const double points = fair.font_size[i] * rx;
      const auto h = static_cast<int32_t>(host::RoundHalfEven(points * dpi / 72.0));
      if (c.font->pixel_height != h) {
        c.font->pixel_height = h;
        c.font->points = points;
      }
    }
    if (c.is_line) {
      StoreOnChange(c.place[0], pixels(fair.left[i] * rx));
      StoreOnChange(c.place[1], pixels(fair.top[i] * ry));
      StoreOnChange(c.place[2], pixels(c.place[0] * tpp + fair.width[i] * rx));
      StoreOnChange(c.place[3], pixels(c.place[1] * tpp + fair.height[i] * ry));
      continue;
    }
    StoreOnChange(c.place[3], pixels(fair.height[i] * ry));
    StoreOnChange(c.place[2], pixels(fair.width[i] * rx));
    double left = fair.left[i];
    double parked = 0;
    if (c.tabs) {
      if (left < 0) left += kParked;
      if (c.page != c.tabs->shown) parked = kParked;
    }
    StoreOnChange(c.place[0], pixels(left * rx - parked));
    StoreOnChange(c.place[1], pixels(fair.top[i] * ry));
  }
}

// The same controls as the scaler's cases (Form1's design at 19), recorded by the scaler, the
// ratios of its case: the width taking turns between 1.5 and 1.25 times, the height 1.2 times.
void BM_FairLimit(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  host::FormRef form = RegisteredForm(n);
  FairForm fair = CopyOf(*form);
  form->Unload().IgnoreError();
  FairPass(fair, 1.5, 1.2);  // warm-up
  bool big = false;
  PassCounter counter(state);
  for (auto _ : state) {
    double rx = big ? 1.5 : 1.25, ry = 1.2;
    big = !big;
    benchmark::DoNotOptimize(rx);
    benchmark::DoNotOptimize(ry);
    FairPass(fair, rx, ry);
    benchmark::ClobberMemory();
  }
  counter.Finish(n);
}
BENCHMARK(BM_FairLimit)->Apply(ForEachFormSize);

}  // namespace
}  // namespace morvane::bench
