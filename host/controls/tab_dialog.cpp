/*
 * Holds the tabs' captions and the current tab, and switches tabs by moving the controls on them
 * sideways. Controls of a hidden tab stay in the form's list with their Left shifted by a fixed
 * offset, so a tab change moves the old tab's controls away and the new tab's back. The caption
 * list also defines the number of tabs: there is at least one, and the current tab must stay below
 * the count.
 */
#include "host/controls/tab_dialog.h"

#include <cmath>
#include <string>

#include "host/convert.h"
#include "host/form.h"
#include "host/screen.h"

namespace morvane::host {

TabDialog::TabDialog(Form& form, const ControlDesign& d)
    : Control(form, d),
      captions_(d.tab_captions),
      tabs_per_row_(d.tabs_per_row),
      tab_(d.current_tab),
      tab_height_(d.tab_height) {
  // At least one tab exists whatever the design says; surplus captions are dropped and empty ones
  // become "Tab 0", "Tab 1" and so on.
  captions_.resize(static_cast<size_t>(std::max<int16_t>(1, d.tabs)));
  for (size_t i = 0; i < captions_.size(); ++i) {
    if (captions_[i].empty()) captions_[i] = Text("Tab " + std::to_string(i));
  }
  if (tab_ < 0 || tab_ >= tabs()) tab_ = 0;
}

// For example, a height of 508 at 96 dpi is 508 * 96 / 2540 = 19.2, which rounds to 19 pixels.
int32_t TabDialog::tab_height_px() const {
  // Hundredths of a millimetre to pixels: 2540 of them make an inch.
  return static_cast<int32_t>(std::lround(tab_height_ * TheScreen().dpi() / 2540.0));
}

Status TabDialog::SetTab(int16_t t) {
  if (t < 0 || t >= tabs()) return ErrNo::kInvalidPropertyValue;
  // Needed for more than speed: with old and new the same, the loop below would have nothing to
  // move.
  if (t == tab_) return kOk;
  const int16_t old = tab_;
  tab_ = t;
  if (Form* f = form()) {
    // Converted once to whole pixels, so the shift that hides a control and the one that shows it
    // again cancel out exactly.
    const auto offset = static_cast<int32_t>(TheScreen().ToPixels(kHiddenTabOffsetTwips));
    for (const ControlRef& c : f->controls().items()) {
      // Only controls directly on this dialog move; those inside a frame on it have the frame as
      // their container. A Line has no box to shift.
      if (c->container() != this || !c->has_box()) continue;
      if (c->tab() == old) c->SetBoxPx(Box::kLeft, c->box_px(Box::kLeft) - offset).IgnoreError();
      if (c->tab() == t) c->SetBoxPx(Box::kLeft, c->box_px(Box::kLeft) + offset).IgnoreError();
    }
  }
  Changed(Member::kTab);
  return kOk;
}

Result<Value> TabDialog::GetOwn(Member m) {
  switch (m) {
    case Member::kTabs:
      return Value(tabs());
    case Member::kTabsPerRow:
      return Value(tabs_per_row_);
    case Member::kTab:
      return Value(tab_);
    case Member::kTabHeight:
      return Value(static_cast<float>(tab_height_));
    case Member::kCaption:
      return Value(tab_caption(tab_));
    default:
      return Control::GetOwn(m);
  }
}

Status TabDialog::SetOwn(Member m, const Value& v) {
  switch (m) {
    case Member::kTab: {
      const auto t = ToInteger(v);
      if (!t) return t.error();
      return SetTab(*t);
    }
    case Member::kTabs: {
      const auto n = ToInteger(v);
      if (!n) return n.error();
      if (*n < 1) return ErrNo::kInvalidPropertyValue;
      // Leaves a tab that is about to vanish while its caption still exists: with tab 4 current,
      // setting Tabs to 3 first switches to tab 2.
      if (tab_ >= *n) {
        if (Status s = SetTab(static_cast<int16_t>(*n - 1)); !s) return s;
      }
      const size_t old = captions_.size();
      captions_.resize(static_cast<size_t>(*n));
      // Only the added tabs get default captions: growing from 3 to 5 adds "Tab 3" and "Tab 4".
      for (size_t i = old; i < captions_.size(); ++i)
        captions_[i] = Text("Tab " + std::to_string(i));
      Changed(m);
      return kOk;
    }
    case Member::kTabsPerRow: {
      const auto n = ToInteger(v);
      if (!n) return n.error();
      if (*n < 1) return ErrNo::kInvalidPropertyValue;
      tabs_per_row_ = *n;
      Changed(m);
      return kOk;
    }
    case Member::kTabHeight: {
      const auto h = ToDouble(v);
      if (!h) return h.error();
      // NaN and infinity are refused too, since tab_height_px could not round them to a pixel
      // count.
      if (!std::isfinite(*h) || *h < 0) return ErrNo::kInvalidPropertyValue;
      tab_height_ = *h;
      Changed(m);
      return kOk;
    }
    case Member::kCaption:
      // Caption means the current tab's caption, so the view hears of kTabCaption rather than
      // kCaption.
      return SetItem(Member::kTabCaption, Value(tab_), v);
    default:
      return Control::SetOwn(m, v);
  }
}

Result<Value> TabDialog::GetItem(Member m, const Value& index) {
  if (m != Member::kTabCaption) return Control::GetItem(m, index);
  const auto i = ToInteger(index);
  if (!i) return i.error();
  // A bad tab number is an array index error here, whereas SetTab reports it as an invalid
  // property value.
  if (*i < 0 || *i >= tabs()) return ErrNo::kInvalidPropertyArrayIndex;
  return Value(tab_caption(*i));
}

Status TabDialog::SetItem(Member m, const Value& index, const Value& v) {
  if (m != Member::kTabCaption) return Control::SetItem(m, index, v);
  const auto i = ToInteger(index);
  if (!i) return i.error();
  if (*i < 0 || *i >= tabs()) return ErrNo::kInvalidPropertyArrayIndex;
  const auto t = ToText(v);
  if (!t) return t.error();
  captions_[static_cast<size_t>(*i)] = *t;
  Changed(Member::kTabCaption);
  return kOk;
}

}  // namespace morvane::host
