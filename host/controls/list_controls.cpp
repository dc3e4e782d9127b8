/*
 * Keeps a list of entries with one selected index, and fits the heights of list and combo boxes to
 * their fonts. Code reaches the entries through Call, GetItem and SetItem, which convert and check
 * their arguments before touching the list. The selected index is -1 or a valid position, so each
 * insertion or removal must correct it. Subclasses react to a new selection in SelectionChanged,
 * which SetListIndex runs before the view is told.
 */
#include "host/controls/list_controls.h"

#include <algorithm>

#include "host/convert.h"

namespace morvane::host {
namespace {

// A list box's border, top and bottom together, and the padding of a row around its text.
constexpr int32_t kListBorder = 4;
// Added to the font's pixel height: with the fallback height of 13 a row takes 15 pixels.
constexpr int32_t kRowPadding = 2;
// A combo box's edit field: border and padding around the text.
constexpr int32_t kComboChrome = 11;

}  // namespace

Result<Value> ListControl::GetOwn(Member m) {
  switch (m) {
    case Member::kListCount:
      return Value(static_cast<int32_t>(items_.size()));
    case Member::kListIndex:
      return Value(list_index_);
    case Member::kText:
      // With nothing selected the index is -1, which must not reach the vector as a huge size_t.
      if (list_index_ < 0) return Value(Text());
      return Value(items_[static_cast<size_t>(list_index_)]);
    default:
      return Control::GetOwn(m);
  }
}

Status ListControl::SetOwn(Member m, const Value& v) {
  if (m != Member::kListIndex) return Control::SetOwn(m, v);
  const auto i = ToLong(v);
  if (!i) return i.error();
  return SetListIndex(*i);
}

Status ListControl::SetListIndex(int32_t i) {
  // -1 is allowed and clears the selection.
  if (i < -1 || i >= static_cast<int32_t>(items_.size())) return ErrNo::kInvalidPropertyValue;
  if (i == list_index_) return kOk;
  list_index_ = i;
  // Runs before Changed, so a combo box already shows the chosen entry's text when the view hears
  // of the index.
  SelectionChanged();
  Changed(Member::kListIndex);
  return kOk;
}

Status ListControl::AddItem(Text item, int32_t index) {
  if (!entries_by_code()) return ErrNo::kNotSupported;
  const auto n = static_cast<int32_t>(items_.size());
  if (index == -1) index = n;
  if (index < 0 || index > n) return ErrNo::kInvalidProcedureCall;
  items_.insert(items_.begin() + index, std::move(item));
  // Keeps the same entry selected: with entry 2 selected, an insertion at 1 or 2 moves it to 3.
  // The selection itself did not change, so SelectionChanged is not called.
  if (list_index_ >= index) ++list_index_;
  Changed(Member::kList);
  return kOk;
}

// Drops the selection but does not call SelectionChanged; a caller that wants it does so itself,
// as Clear does.
void ListControl::ReplaceItems(std::vector<Text> items) {
  items_ = std::move(items);
  list_index_ = -1;
  Changed(Member::kList);
}

Result<Value> ListControl::Call(Member m, std::span<const Value> args) {
  switch (m) {
    case Member::kAddItem: {
      if (args.empty()) return ErrNo::kArgumentNotOptional;
      const auto t = ToText(args[0]);
      if (!t) return t.error();
      int32_t index = -1;
      if (args.size() > 1 && !args[1].IsEmpty()) {
        const auto i = ToLong(args[1]);
        if (!i) return i.error();
        // An explicit -1 is refused here because AddItem would take it as a request to append.
        if (*i < 0) return ErrNo::kInvalidProcedureCall;
        index = *i;
      }
      if (Status s = AddItem(*t, index); !s) return s;
      return Value();
    }
    case Member::kRemoveItem: {
      if (!entries_by_code()) return ErrNo::kNotSupported;
      if (args.empty()) return ErrNo::kArgumentNotOptional;
      const auto i = ToLong(args[0]);
      if (!i) return i.error();
      if (*i < 0 || *i >= static_cast<int32_t>(items_.size())) return ErrNo::kInvalidProcedureCall;
      items_.erase(items_.begin() + *i);
      // Removing the selected entry clears the selection; removing one before it shifts the index
      // down, so 3 becomes 2 when entry 1 goes.
      if (list_index_ == *i) {
        list_index_ = -1;
        SelectionChanged();
      } else if (list_index_ > *i) {
        --list_index_;
      }
      Changed(Member::kList);
      return Value();
    }
    case Member::kClear:
      if (!entries_by_code()) return ErrNo::kNotSupported;
      ReplaceItems({});
      SelectionChanged();
      return Value();
    default:
      return Control::Call(m, args);
  }
}

Result<Value> ListControl::GetItem(Member m, const Value& index) {
  if (m != Member::kList) return Control::GetItem(m, index);
  const auto i = ToLong(index);
  if (!i) return i.error();
  // Like the runtime: an index past the end reads as empty text, a negative one is refused.
  if (*i < -1) return ErrNo::kInvalidPropertyArrayIndex;
  // -1, the index when nothing is selected, also reads as empty text.
  if (*i == -1 || *i >= static_cast<int32_t>(items_.size())) return Value(Text());
  return Value(items_[static_cast<size_t>(*i)]);
}

Status ListControl::SetItem(Member m, const Value& index, const Value& v) {
  if (m != Member::kList) return Control::SetItem(m, index, v);
  if (!entries_by_code()) return ErrNo::kReadOnlyProperty;
  const auto i = ToLong(index);
  if (!i) return i.error();
  // Writing is stricter than reading: only an existing entry can be replaced, so -1 and the count
  // are errors.
  if (*i < 0 || *i >= static_cast<int32_t>(items_.size())) {
    return ErrNo::kInvalidPropertyArrayIndex;
  }
  const auto t = ToText(v);
  if (!t) return t.error();
  items_[static_cast<size_t>(*i)] = *t;
  Changed(Member::kList);
  return kOk;
}

ListBox::ListBox(Form& form, const ControlDesign& d)
    : ListControl(form, d), requested_height_px_(box_[3]) {
  // The base constructor has put the design height into box_[3]; it is saved as the requested
  // height before this line snaps it.
  box_[3] = Snap(requested_height_px_);
}

int32_t ListBox::row_px() const {
  return (font() ? font()->pixel_height() : 13) + kRowPadding;
}

// Rounds down to whole rows but shows at least one. With 15-pixel rows, 100 gives (100 - 4) / 15 =
// 6 rows and 94 pixels, while 10 still gives one row and 19 pixels.
int32_t ListBox::Snap(int32_t px) const {
  const int32_t row = row_px();
  const int32_t rows = std::max(1, (px - kListBorder) / row);
  return rows * row + kListBorder;
}

Status ListBox::SetBoxPx(Box b, double px) {
  if (b != Box::kHeight) return ListControl::SetBoxPx(b, px);
  // The height asked for is kept apart from the snapped one, so repeated font changes do not
  // shrink the box step by step.
  requested_height_px_ = static_cast<int32_t>(px);
  return ListControl::SetBoxPx(b, Snap(requested_height_px_));
}

void ListBox::FontChanged() {
  // Snaps the requested height again for the new row height. Calling the base version leaves
  // requested_height_px_ untouched.
  ListControl::SetBoxPx(Box::kHeight, Snap(requested_height_px_)).IgnoreError();
}

// The design's caption becomes the initial text, and its height gives way to one computed from the
// font.
ComboBox::ComboBox(Form& form, const ControlDesign& d) : ListControl(form, d), text_(d.caption) {
  box_[3] = HeightForFont();
}

int32_t ComboBox::HeightForFont() const {
  return (font() ? font()->pixel_height() : 13) + kComboChrome;
}

Result<Value> ComboBox::GetOwn(Member m) {
  if (m == Member::kText) return Value(text_);
  return ListControl::GetOwn(m);
}

Status ComboBox::SetOwn(Member m, const Value& v) {
  if (m != Member::kText) return ListControl::SetOwn(m, v);
  const auto t = ToText(v);
  if (!t) return t.error();
  text_ = *t;
  Changed(Member::kText);
  return kOk;
}

// Refuses every height, which is why FontChanged sets it through ListControl instead.
Status ComboBox::SetBoxPx(Box b, double px) {
  if (b == Box::kHeight) return ErrNo::kReadOnlyProperty;
  return ListControl::SetBoxPx(b, px);
}

void ComboBox::FontChanged() {
  ListControl::SetBoxPx(Box::kHeight, HeightForFont()).IgnoreError();
}

// Copies the selected entry into the edit text. When the selection is cleared, the text stays as
// it was.
void ComboBox::SelectionChanged() {
  if (list_index() >= 0) {
    text_ = items()[static_cast<size_t>(list_index())];
    Changed(Member::kText);
  }
}

}  // namespace morvane::host
