/// @file
/// List boxes and combo boxes: a list of entries and the selected one.
#pragma once

#include <vector>

#include "morvane/host/control.h"
#include "morvane/host_export.h"

namespace morvane::host {

class MORVANE_HOST_EXPORT ListControl : public Control {
 public:
  static constexpr ControlClass kClass{&Control::kClass};
  const std::vector<Text>& items() const { return items_; }
  int32_t list_index() const { return list_index_; }
  /// Every control's members, ListCount, ListIndex, Text (the selected entry, read-only), the
  /// property array List and the methods AddItem, RemoveItem and Clear.
  static const MemberTable& Members();

  /// AddItem: appends, or inserts at `index` (0 to the count).
  Status AddItem(Text item, int32_t index = -1);
  Status SetListIndex(int32_t i);

 protected:
  /// `entries_by_code`: whether code may add entries (a file list box lists a directory instead,
  /// and its table has no RemoveItem, no Clear and a read-only List).
  ListControl(Form& form, const ControlDesign& d, const MemberTable& members,
              const ControlClass& cls, bool entries_by_code = true)
      : Control(form, d, members, cls), entries_by_code_(entries_by_code) {}
  void ReplaceItems(std::vector<Text> items);
  virtual void SelectionChanged() {}

 private:
  static ListControl& Self(Object& o) { return static_cast<ListControl&>(o); }
  static Result<Value> CallAddItem(Object& o, Member, std::span<const Value> args);
  static Result<Value> CallRemoveItem(Object& o, Member, std::span<const Value> args);
  std::vector<Text> items_;
  int32_t list_index_ = -1;
  bool entries_by_code_;
};

/// A list box shows whole rows only: its height snaps to a whole number of rows of its font,
/// which is why a list box does not follow a resized form exactly. One whose design says its
/// height is not integral keeps the height it is given.
class MORVANE_HOST_EXPORT ListBox : public ListControl {
 public:
  static constexpr ControlClass kClass{&ListControl::kClass};
  ListBox(Form& form, const ControlDesign& d) : ListBox(form, d, Members(), kClass) {}
  /// A list's members, with a Height that snaps.
  static const MemberTable& Members();
  /// The height of one row in pixels for the current font.
  int32_t row_px() const;
  bool integral_height() const { return integral_height_; }
  /// The accessor of Height in the table: the height asked for, which snaps to whole rows.
  /// Named, so that a caller that finds it there knows what it does.
  static Status SetHeightTwips(Object& o, Member m, double twips);
  /// The height asked for, in pixels: what it snaps to is what it holds.
  void SetHeightPx(int32_t px) {
    requested_height_px_ = px;
    SetBoxPx(Box::kHeight, Snap(px));
  }

 protected:
  ListBox(Form& form, const ControlDesign& d, const MemberTable& members, const ControlClass& cls,
          bool entries_by_code = true);
  void AdjustToFont() override;

 private:
  int32_t Snap(int32_t px) const;
  int32_t requested_height_px_;
  bool integral_height_;
};

/// A combo box's height follows its font, as a real one's does; code cannot set it. One whose
/// design says its height is not integral keeps the height it is given, and code may set it.
class MORVANE_HOST_EXPORT ComboBox : public ListControl {
 public:
  static constexpr ControlClass kClass{&ListControl::kClass};
  ComboBox(Form& form, const ControlDesign& d);
  const Text& text() const { return text_; }
  bool integral_height() const { return integral_height_; }
  /// The accessor of Height in the table while the height follows the font: a value the window
  /// system could take still is refused, as read-only. Named, as the list box's is.
  static Status RefuseHeightTwips(Object& o, Member m, double twips);
  /// A list's members, with a Text of its own that code may set and a Height that it may not set
  /// when the height is integral.
  static const MemberTable& Members(bool integral_height = true);

 protected:
  void AdjustToFont() override;
  void SelectionChanged() override;

 private:
  int32_t HeightForFont() const;
  Text text_;
  bool integral_height_;
};

}  // namespace morvane::host
