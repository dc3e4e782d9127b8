// List boxes and combo boxes: a list of entries and the selected one.
#pragma once

#include <vector>

#include "host/control.h"
#include "morvane/host_export.h"

namespace morvane::host {

class MORVANE_HOST_EXPORT ListControl : public Control {
 public:
  ListControl(Form& form, const ControlDesign& d) : Control(form, d) {}
  const std::vector<Text>& items() const { return items_; }
  int32_t list_index() const { return list_index_; }

  Result<Value> Call(Member m, std::span<const Value> args) override;
  Result<Value> GetItem(Member m, const Value& index) override;
  Status SetItem(Member m, const Value& index, const Value& v) override;

  // AddItem: appends, or inserts at `index` (0 to the count).
  Status AddItem(Text item, int32_t index = -1);
  Status SetListIndex(int32_t i);

 protected:
  Result<Value> GetOwn(Member m) override;
  Status SetOwn(Member m, const Value& v) override;
  // Whether code may change the entries (a file list box lists a directory instead).
  virtual bool entries_by_code() const { return true; }
  void ReplaceItems(std::vector<Text> items);
  virtual void SelectionChanged() {}

 private:
  std::vector<Text> items_;
  int32_t list_index_ = -1;
};

// A list box shows whole rows only: its height snaps to a whole number of rows of its font,
// which is why a list box does not follow a resized form exactly.
class MORVANE_HOST_EXPORT ListBox : public ListControl {
 public:
  ListBox(Form& form, const ControlDesign& d);
  Status SetBoxPx(Box b, double px) override;
  void FontChanged() override;
  // The height of one row in pixels for the current font.
  int32_t row_px() const;

 private:
  int32_t Snap(int32_t px) const;
  int32_t requested_height_px_;
};

// A combo box's height follows its font, as a real one's does; code cannot set it.
class MORVANE_HOST_EXPORT ComboBox : public ListControl {
 public:
  ComboBox(Form& form, const ControlDesign& d);
  const Text& text() const { return text_; }
  Status SetBoxPx(Box b, double px) override;
  void FontChanged() override;

 protected:
  Result<Value> GetOwn(Member m) override;
  Status SetOwn(Member m, const Value& v) override;
  void SelectionChanged() override;

 private:
  int32_t HeightForFont() const;
  Text text_;
};

}  // namespace morvane::host
