/*
 * Keeps a row of captioned tabs and shows one tab's controls at a time by shifting the others far
 * to the left. The member table turns a program's reads and writes into calls on the object.
 * Writes to Tab, and to Tabs when the shown tab is dropped, go through SetTab, which moves the
 * controls. The length of captions_ is the number of tabs, and tab_ must stay a valid index into
 * it.
 */
#include "morvane/host/controls/tab_dialog.h"

#include <cmath>
#include <string>

#include "morvane/host/convert.h"
#include "morvane/host/screen.h"

namespace morvane::host {

TabDialog::TabDialog(Form& form, const ControlDesign& d)
    : Control(form, d, Members(), kClass),
      captions_(d.tab_captions),
      tabs_per_row_(d.tabs_per_row),
      tab_(d.current_tab),
      tab_height_(d.tab_height) {
  // A count below 1 still gives one tab. Surplus captions are cut and missing ones filled in from
  // zero: three tabs with the single caption "A" read A, Tab 1, Tab 2.
  captions_.resize(static_cast<size_t>(std::max<int16_t>(1, d.tabs)));
  for (size_t i = 0; i < captions_.size(); ++i) {
    if (captions_[i].empty()) captions_[i] = Text("Tab " + std::to_string(i));
  }
  if (tab_ < 0 || tab_ >= tabs()) tab_ = 0;
}

int32_t TabDialog::tab_height_px() const {
  // Hundredths of a millimetre to pixels: 2540 of them make an inch.
  return static_cast<int32_t>(std::lround(tab_height_ * TheScreen().dpi() / 2540.0));
}

Status TabDialog::SetTab(int16_t t) {
  if (t < 0 || t >= tabs()) return ErrNo::kInvalidPropertyValue;
  // Past this line the old and new tab differ, so a control matches at most one of the two moves
  // below.
  if (t == tab_) return kOk;
  const int16_t old = tab_;
  tab_ = t;
  if (form()) {
    // Whole pixels, the same for both directions, so hiding and showing again brings a control
    // back exactly. At 96 dpi the offset is 5000: a control at 40 goes to -4960 and returns to 40.
    const int32_t offset = HiddenTabOffsetPx();
    for (Control* c : held_) {
      if (!c->has_box()) continue;
      if (c->tab() == old) c->SetBoxPx(Box::kLeft, c->box_px(Box::kLeft) - offset);
      if (c->tab() == t) c->SetBoxPx(Box::kLeft, c->box_px(Box::kLeft) + offset);
    }
  }
  Changed(Member::kTab);
  return kOk;
}

Status TabDialog::SetTabCaption(int32_t i, const Value& v) {
  // An index beyond 16 bits is an overflow, one merely past the last tab a bad index: with three
  // tabs, 40000 gives the first error and 3 the second.
  if (i < -32768 || i > 32767) return ErrNo::kOverflow;
  if (i < 0 || i >= tabs()) return ErrNo::kInvalidPropertyArrayIndex;
  // Converted before anything is stored, so a value such as Null leaves the old caption in place.
  const auto t = ToText(v);
  if (!t) return t.error();
  captions_[static_cast<size_t>(i)] = *t;
  Changed(Member::kTabCaption);
  return kOk;
}

const MemberTable& TabDialog::Members() {
  // Tabs, TabsPerRow and Tab read alike.
  static constexpr auto kGetCount = [](Object& o, Member m) -> Result<double> {
    const TabDialog& d = Self(o);
    // Tab is the untested last case, so another member sharing this getter needs a branch of its
    // own.
    return m == Member::kTabs ? d.tabs() : m == Member::kTabsPerRow ? d.tabs_per_row_ : d.tab_;
  };
  static const MemberTable table{
      Control::Members(ControlKind::kTabDialog),
      {
          {Member::kTabs, NumberMember(NumberType::kInteger, kGetCount,
                                       [](Object& o, Member m, double v) -> Status {
                                         const auto n = ToInteger(v);
                                         if (!n) return n.error();
                                         // Tested after rounding, halves to even: 0.5 becomes 0
                                         // and is refused, 1.5 becomes 2.
                                         if (*n < 1) return ErrNo::kInvalidPropertyValue;
                                         TabDialog& d = Self(o);
                                         // The selection must move before the captions are cut, or
                                         // tab_ would index past their end. Going from five tabs
                                         // to three with tab 4 shown first selects tab 2.
                                         if (d.tab_ >= *n) {
                                           if (Status s = d.SetTab(static_cast<int16_t>(*n - 1));
                                               !s)
                                             return s;
                                         }
                                         const size_t old = d.captions_.size();
                                         d.captions_.resize(static_cast<size_t>(*n));
                                         // Only added tabs get a default caption; growing from
                                         // three to five names Tab 3 and Tab 4.
                                         for (size_t i = old; i < d.captions_.size(); ++i)
                                           d.captions_[i] = Text("Tab " + std::to_string(i));
                                         d.Changed(m);
                                         return kOk;
                                       })},
          {Member::kTabsPerRow, NumberMember(NumberType::kInteger, kGetCount,
                                             [](Object& o, Member m, double v) -> Status {
                                               const auto n = ToInteger(v);
                                               if (!n) return n.error();
                                               if (*n < 1) return ErrNo::kInvalidPropertyValue;
                                               Self(o).tabs_per_row_ = *n;
                                               Self(o).Changed(m);
                                               return kOk;
                                             })},
          {Member::kTab, NumberMember(NumberType::kInteger, kGetCount,
                                      [](Object& o, Member, double v) -> Status {
                                        const auto t = ToInteger(v);
                                        if (!t) return t.error();
                                        return Self(o).SetTab(*t);
                                      })},
          {Member::kTabHeight, NumberMember(
                                   NumberType::kSingle,
                                   [](Object& o, Member) -> Result<double> {
                                     return static_cast<float>(Self(o).tab_height_);
                                   },
                                   [](Object& o, Member m, double h) -> Status {
                                     // NaN passes a plain h < 0 test, hence the separate check for
                                     // finite values.
                                     if (!std::isfinite(h) || h < 0)
                                       return ErrNo::kInvalidPropertyValue;
                                     Self(o).tab_height_ = h;
                                     Self(o).Changed(m);
                                     return kOk;
                                   })},
          {Member::kHiddenOffset, NumberMember(NumberType::kSingle,
                                               [](Object&, Member) -> Result<double> {
                                                 // Converted back from the pixels really used, so
                                                 // that it matches the distance moved even where
                                                 // 75000 twips is no whole number of pixels.
                                                 return PxToTwips(HiddenTabOffsetPx());
                                               })},
          {Member::kCaption,
           TextMember(
               [](Object& o, Member) -> Result<Text> { return Self(o).tab_caption(Self(o).tab_); },
               [](Object& o, Member, const Text& t) -> Status {
                 // Writing Caption is therefore announced as a change of TabCaption.
                 return Self(o).SetTabCaption(Self(o).tab_, Value(t));
               })},
          {Member::kTabCaption, TextArrayMember(
                                    [](Object& o, Member, int32_t i) -> Result<Text> {
                                      const TabDialog& d = Self(o);
                                      // Checked before the index is narrowed to 16 bits, where
                                      // 65536 would turn into 0 and read the first tab.
                                      if (i < -32768 || i > 32767) return ErrNo::kOverflow;
                                      if (i < 0 || i >= d.tabs()) {
                                        return ErrNo::kInvalidPropertyArrayIndex;
                                      }
                                      return d.tab_caption(static_cast<int16_t>(i));
                                    },
                                    [](Object& o, Member, int32_t i, const Value& v) -> Status {
                                      return Self(o).SetTabCaption(i, v);
                                    })},
      }};
  return table;
}

}  // namespace morvane::host
