/*
 * Holds a list of texts with the index of the selected one, and builds list boxes and combo boxes
 * on it. Member table accessors convert and check what code passes before they touch the list.
 * `list_index_` is either -1, for no selection, or the index of an existing entry, and whatever
 * adds, removes or replaces entries has to keep it so. SelectionChanged lets a derived class
 * follow the selection, and AdjustToFont recomputes a height that depends on the font.
 */
#include "morvane/host/controls/list_controls.h"

#include <algorithm>

#include "morvane/host/convert.h"

namespace morvane::host {
namespace {

// A list box's border, top and bottom together, and the padding of a row around its text.
constexpr int32_t kListBorder = 4;
constexpr int32_t kRowPadding = 2;
// A combo box's edit field: border and padding around the text.
constexpr int32_t kComboChrome = 11;

}  // namespace

const MemberTable& ListControl::Members() {
  static const MemberTable table{
      Control::Members(ControlKind::kListBox),
      {
          {Member::kListCount, NumberMember(NumberType::kLong,
                                            [](Object& o, Member) -> Result<double> {
                                              return static_cast<int32_t>(Self(o).items_.size());
                                            })},
          {Member::kListIndex,
           NumberMember(
               NumberType::kLong,
               [](Object& o, Member) -> Result<double> { return Self(o).list_index_; },
               [](Object& o, Member, double v) -> Status {
                 const auto i = ToLong(v);
                 if (!i) return i.error();
                 return Self(o).SetListIndex(*i);
               })},
          {Member::kText, TextMember([](Object& o, Member) -> Result<Text> {
             const ListControl& l = Self(o);
             // Without this check, -1 would turn into a huge index in the cast below.
             if (l.list_index_ < 0) return Text();
             return l.items_[static_cast<size_t>(l.list_index_)];
           })},
          {Member::kList, TextArrayMember(
                              [](Object& o, Member, int32_t i) -> Result<Text> {
                                // Like the runtime: an index past the end reads as empty text, a
                                // negative one is refused.
                                const ListControl& l = Self(o);
                                // -1 is the one negative index let through: it is what ListIndex
                                // holds with nothing selected, so reading List at ListIndex then
                                // gives empty text.
                                if (i < -1) return ErrNo::kInvalidPropertyArrayIndex;
                                if (i == -1 || i >= static_cast<int32_t>(l.items_.size()))
                                  return Text();
                                return l.items_[static_cast<size_t>(i)];
                              },
                              [](Object& o, Member, int32_t i, const Value& v) -> Status {
                                ListControl& l = Self(o);
                                // Stricter than reading: with three entries, index 3 reads as
                                // empty text but cannot be written.
                                if (i < 0 || i >= static_cast<int32_t>(l.items_.size())) {
                                  return ErrNo::kInvalidPropertyArrayIndex;
                                }
                                const auto t = ToText(v);
                                if (!t) return t.error();
                                l.items_[static_cast<size_t>(i)] = *t;
                                l.Changed(Member::kList);
                                return kOk;
                              })},
          {Member::kAddItem, MethodMember(CallAddItem)},
          {Member::kRemoveItem, MethodMember(CallRemoveItem)},
          {Member::kClear,
           MethodMember([](Object& o, Member, std::span<const Value>) -> Result<Value> {
             ListControl& l = Self(o);
             l.ReplaceItems({});
             // ReplaceItems resets the index without this call, so it is made here, once the list
             // is empty.
             l.SelectionChanged();
             return Value();
           })},
      }};
  return table;
}

Result<Value> ListControl::CallAddItem(Object& o, Member, std::span<const Value> args) {
  if (args.empty()) return ErrNo::kArgumentNotOptional;
  const auto t = ToText(args[0]);
  if (!t) return t.error();
  int32_t index = -1;
  // An empty second argument counts as left out, and the entry is appended.
  if (args.size() > 1 && !args[1].IsEmpty()) {
    const auto i = ToLong(args[1]);
    if (!i) return i.error();
    // -1 means "append" to AddItem, so a negative index from code has to be stopped here; AddItem
    // checks the upper end.
    if (*i < 0) return ErrNo::kInvalidProcedureCall;
    index = *i;
  }
  if (Status s = Self(o).AddItem(*t, index); !s) return s;
  return Value();
}

Result<Value> ListControl::CallRemoveItem(Object& o, Member, std::span<const Value> args) {
  ListControl& l = Self(o);
  if (args.empty()) return ErrNo::kArgumentNotOptional;
  const auto i = ToLong(args[0]);
  if (!i) return i.error();
  if (*i < 0 || *i >= static_cast<int32_t>(l.items_.size())) return ErrNo::kInvalidProcedureCall;
  l.items_.erase(l.items_.begin() + *i);
  // Removing the selected entry leaves nothing selected. Removing one before it only shifts the
  // index: with entry 2 selected, removing entry 0 makes it 1, which is the same entry, so
  // SelectionChanged is not called.
  if (l.list_index_ == *i) {
    l.list_index_ = -1;
    l.SelectionChanged();
  } else if (l.list_index_ > *i) {
    --l.list_index_;
  }
  l.Changed(Member::kList);
  return Value();
}

// -1 clears the selection. Setting the index it already has notifies nobody.
Status ListControl::SetListIndex(int32_t i) {
  if (i < -1 || i >= static_cast<int32_t>(items_.size())) return ErrNo::kInvalidPropertyValue;
  if (i == list_index_) return kOk;
  list_index_ = i;
  // Runs before Changed, so a combo box has taken over the entry's text by the time the new index
  // is reported.
  SelectionChanged();
  Changed(Member::kListIndex);
  return kOk;
}

Status ListControl::AddItem(Text item, int32_t index) {
  if (!entries_by_code_) return ErrNo::kNotSupported;
  const auto n = static_cast<int32_t>(items_.size());
  if (index == -1) index = n;
  if (index < 0 || index > n) return ErrNo::kInvalidProcedureCall;
  items_.insert(items_.begin() + index, std::move(item));
  // Keeps the same entry selected: with index 1 selected, inserting at 1 makes it 2. Appending, or
  // having no selection (-1), never meets the condition.
  if (list_index_ >= index) ++list_index_;
  Changed(Member::kList);
  return kOk;
}

// Does not look at `entries_by_code_`, so a derived class can fill a list that code may not add
// to. It does not call SelectionChanged; a caller that needs that does it itself.
void ListControl::ReplaceItems(std::vector<Text> items) {
  items_ = std::move(items);
  list_index_ = -1;
  Changed(Member::kList);
}

ListBox::ListBox(Form& form, const ControlDesign& d, const MemberTable& members,
                 const ControlClass& cls, bool entries_by_code)
    : ListControl(form, d, members, cls, entries_by_code),
      requested_height_px_(box_[3]),
      integral_height_(d.integral_height) {
  // Snap reads `integral_height_`, so it can run only after the member initializers.
  box_[3] = Snap(requested_height_px_);
}

const MemberTable& ListBox::Members() {
  static const MemberTable table{
      ListControl::Members(),
      {
          {Member::kHeight, NumberMember(NumberType::kSingle, BoxTwips, SetHeightTwips)},
      }};
  return table;
}

Status ListBox::SetHeightTwips(Object& o, Member, double twips) {
  double px = 0;
  // A value that does not convert returns here, before the requested height is changed.
  if (Status s = TwipsToPx(twips, true, px); !s) return s;
  static_cast<ListBox&>(o).SetHeightPx(static_cast<int32_t>(px));
  return kOk;
}

int32_t ListBox::row_px() const {
  // Without a font, a text height of 13 is assumed, which makes a row 15 pixels.
  return (font() ? font()->pixel_height() : 13) + kRowPadding;
}

// Rounds down to whole rows, but never below one. With 15-pixel rows, 100 gives (100 - 4) / 15 = 6
// rows, so 6 * 15 + 4 = 94; a height of 10 gives one row, 19.
int32_t ListBox::Snap(int32_t px) const {
  if (!integral_height_) return px;
  const int32_t row = row_px();
  const int32_t rows = std::max(1, (px - kListBorder) / row);
  return rows * row + kListBorder;
}

void ListBox::AdjustToFont() {
  // Starts from the requested height, not the current one, so that font changes do not add up. A
  // request of 100 is 94 with 15-pixel rows and 84 with 20-pixel rows, then 94 again when the
  // first font returns; snapping the 84 would give 79.
  SetBoxPx(Box::kHeight, Snap(requested_height_px_));
}

ComboBox::ComboBox(Form& form, const ControlDesign& d)
    : ListControl(form, d, Members(d.integral_height), kClass),
      text_(d.caption),
      integral_height_(d.integral_height) {
  if (integral_height_) box_[3] = HeightForFont();
}

// There are two shared tables, one for each kind of height, and the flag picks one. Both replace
// the inherited Text, which only reads the selected entry, with the combo box's own.
const MemberTable& ComboBox::Members(bool integral_height) {
  static constexpr auto kGetText = [](Object& o, Member) -> Result<Text> {
    return static_cast<ComboBox&>(o).text_;
  };
  static constexpr auto kSetText = [](Object& o, Member, const Text& t) -> Status {
    auto& combo = static_cast<ComboBox&>(o);
    // The selected index stays as it is, so the text may differ from the selected entry.
    combo.text_ = t;
    combo.Changed(Member::kText);
    return kOk;
  };
  static const MemberTable free_height{ListControl::Members(),
                                       {
                                           {Member::kText, TextMember(kGetText, kSetText)},
                                       }};
  if (!integral_height) return free_height;
  static const MemberTable table{
      ListControl::Members(),
      {
          {Member::kText, TextMember(kGetText, kSetText)},
          {Member::kHeight, NumberMember(NumberType::kSingle, BoxTwips, RefuseHeightTwips)},
      }};
  return table;
}

Status ComboBox::RefuseHeightTwips(Object&, Member, double twips) {
  double px = 0;
  // A value that cannot be converted reports its own error; the others get the read-only one.
  if (Status s = TwipsToPx(twips, true, px); !s) return s;
  return ErrNo::kReadOnlyProperty;
}

int32_t ComboBox::HeightForFont() const {
  return (font() ? font()->pixel_height() : 13) + kComboChrome;
}

void ComboBox::AdjustToFont() {
  if (integral_height_) SetBoxPx(Box::kHeight, HeightForFont());
}

void ComboBox::SelectionChanged() {
  // With nothing selected the text stays, so Clear or removing the selected entry does not wipe
  // the edit field.
  if (list_index() >= 0) {
    text_ = items()[static_cast<size_t>(list_index())];
    Changed(Member::kText);
  }
}

}  // namespace morvane::host
