/// @file
/// The tabbed-dialog control: a row of tabs, each holding its own controls.
///
/// The controls of every tab but the shown one are kept far to the left of their place, at their
/// Left minus kHiddenTabOffset; showing a tab moves its controls back and moves those of the tab
/// shown before away. Code that reads such a control's Left sees the negative value.
#pragma once

#include <vector>

#include "morvane/host/control.h"
#include "morvane/host_export.h"

namespace morvane::host {

class MORVANE_HOST_EXPORT TabDialog : public Control {
 public:
  static constexpr ControlClass kClass{&Control::kClass};
  static constexpr double kHiddenTabOffsetTwips = 75000;
  /// The offset as the controls are moved by it: in whole pixels of the screen.
  static int32_t HiddenTabOffsetPx() {
    return static_cast<int32_t>(TheScreen().ToPixels(kHiddenTabOffsetTwips));
  }

  TabDialog(Form& form, const ControlDesign& d);
  int16_t tabs() const { return static_cast<int16_t>(captions_.size()); }
  int16_t tabs_per_row() const { return tabs_per_row_; }
  int16_t current_tab() const { return tab_; }
  const Text& tab_caption(int16_t i) const { return captions_[static_cast<size_t>(i)]; }
  double tab_height() const { return tab_height_; }  ///< hundredths of a millimetre
  /// The tab strip's height on screen, in pixels.
  int32_t tab_height_px() const;
  /// Every control's members, Tabs, TabsPerRow, Tab, TabHeight, Caption (the shown tab's), the
  /// property array TabCaption, and HiddenOffset: read only, the offset in twips by which the
  /// controls of the tabs not shown stand left of their place.
  static const MemberTable& Members();

  /// Called by the form once it has created every control, for each control that this one holds,
  /// in creation order.
  void AddControl(Control& c) {
    held_.push_back(&c);
    c.set_moved_by_tabs(HiddenTabOffsetPx());
  }

  /// Shows tab `t`, moving the controls of the old and the new tab by the offset.
  Status SetTab(int16_t t);

 private:
  static TabDialog& Self(Object& o) { return static_cast<TabDialog&>(o); }
  Status SetTabCaption(int32_t i, const Value& v);
  std::vector<Text> captions_;
  int16_t tabs_per_row_;
  int16_t tab_;
  double tab_height_;
  /// The controls on the tabs. They belong to the same form and go with it: once the form has let
  /// go of them (form() is null), they are not touched.
  std::vector<Control*> held_;
};

}  // namespace morvane::host
