// The tabbed-dialog control: a row of tabs, each holding its own controls.
//
// The controls of every tab but the shown one are kept far to the left of their place, at their
// Left minus kHiddenTabOffset; showing a tab moves its controls back and moves those of the tab
// shown before away. Code that reads such a control's Left sees the negative value.
#pragma once

#include <vector>

#include "host/control.h"
#include "morvane/host_export.h"

namespace morvane::host {

class MORVANE_HOST_EXPORT TabDialog : public Control {
 public:
  static constexpr double kHiddenTabOffsetTwips = 75000;

  TabDialog(Form& form, const ControlDesign& d);
  int16_t tabs() const { return static_cast<int16_t>(captions_.size()); }
  int16_t tabs_per_row() const { return tabs_per_row_; }
  int16_t current_tab() const { return tab_; }
  const Text& tab_caption(int16_t i) const { return captions_[static_cast<size_t>(i)]; }
  double tab_height() const { return tab_height_; }  // hundredths of a millimetre
  // The tab strip's height on screen, in pixels.
  int32_t tab_height_px() const;

  Result<Value> GetItem(Member m, const Value& index) override;
  Status SetItem(Member m, const Value& index, const Value& v) override;

  // Shows tab `t`, moving the controls of the old and the new tab by the offset.
  Status SetTab(int16_t t);

 protected:
  Result<Value> GetOwn(Member m) override;
  Status SetOwn(Member m, const Value& v) override;

 private:
  std::vector<Text> captions_;
  int16_t tabs_per_row_;
  int16_t tab_;
  double tab_height_;
};

}  // namespace morvane::host
