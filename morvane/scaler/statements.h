// The operations that the scaler's statements are written with.
//
// Each takes the outcomes of the operations it depends on and yields its own, so one statement of
// a procedure reads as one line (`proc.Do(SetNumber(ctl, Member::kHeight, Times(cell, RatioY)))`)
// and stops at its first failing operation without a branch at every step. They are inline and
// allocate nothing: a scaling pass runs them for every control of a form.
//
// Internal to the scaler.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "morvane/host/collection.h"
#include "morvane/host/control.h"
#include "morvane/host/controls/line.h"
#include "morvane/host/convert.h"
#include "morvane/host/err_object.h"
#include "morvane/host/font.h"
#include "morvane/host/form.h"
#include "morvane/host/member_access.h"
#include "morvane/host/object.h"
#include "morvane/host/procedure.h"
#include "morvane/host/result.h"
#include "morvane/host/text.h"
#include "morvane/host/text_compare.h"
#include "morvane/host/value.h"
#include "morvane/scaler/registry.h"

namespace modMorvane::stmt {

namespace host = morvane::host;

using host::ErrNo;
using host::Member;
using host::Object;
using host::Result;
using host::Status;
using host::Value;

// The tag keywords.
inline constexpr std::string_view kAutoResize = "AutoResize";
inline constexpr std::string_view kNoResize = "NoResize";
inline constexpr std::string_view kNoFontResize = "NoFontResize";

// Members are reached through the table of each object's kind. Where a pass meets the host's own
// kinds on every control, the reads and assignments below name their accessors (the box's, a
// Line's end points, Tag, Font, a font's Size, the Controls' Item): when a control's table holds
// one of them it is called directly and inlines into the pass; any other kind's member goes
// through its table as usual, with the same outcome.

// A member read as a number, as a whole number (halves to even) and as text. The whole number
// is rounded from the number read: that gives what converting the member's value would give,
// currency included, since a currency's exact halves are exact doubles too.
inline Result<double> Number(Object* o, Member m) {
  return host::GetNumberKnowing<host::Control::BoxTwips, host::Line::PointTwips>(o, m);
}

inline Result<int32_t> Whole(Object* o, Member m) {
  const Result<double> d = Number(o, m);
  if (!d) return d.error();
  return host::ToLong(*d);
}

inline Result<bool> Flag(Object* o, Member m) {
  return host::GetTruth(o, m);
}

// A Tag or a Name shares the characters the object holds; only a value of another type is
// converted. Null converts to nothing, so a Null Tag is a failed read.
inline Result<host::Text> TextOf(Object* o, Member m) {
  return host::GetTextKnowing<host::Control::TagOf>(o, m);
}

// The object a member holds, such as a form's Controls or a control's Font, as a reference of its
// own: kObjectNotSet when it holds Nothing, kTypeMismatch when it holds no object.
inline Result<host::ObjectRef> ObjectOf(Object* o, Member m) {
  Result<host::ObjectRef> object = host::GetObjectKnowing<host::Control::FontOf>(o, m);
  if (object && !*object) return ErrNo::kObjectNotSet;
  return object;
}

// The Size of the object's Font, as the font reports it.
inline Result<Value> FontSize(Object* o) {
  const Result<host::ObjectRef> font = ObjectOf(o, Member::kFont);
  if (!font) return font.error();
  return host::GetMember(font->get(), Member::kSize);
}

// The font size a form is recorded with, exactly, and the whole points a control is recorded
// with (halves to even: 8.5 gives 8, 9.5 gives 10).
inline Result<host::Currency> FontSizeExact(Object* o) {
  const Result<Value> size = FontSize(o);
  if (!size) return size.error();
  return host::ToCurrency(*size);
}

inline Result<int32_t> FontSizePoints(Object* o) {
  const Result<Value> size = FontSize(o);
  if (!size) return size.error();
  return host::ToLong(*size);
}

inline Status SetFontSize(Object* o, const Result<double>& points) {
  if (!points) return points.status();
  const Result<host::ObjectRef> font = ObjectOf(o, Member::kFont);
  if (!font) return font.status();
  return host::SetNumberKnowing<host::Font::SetSizeOf>(font->get(), Member::kSize, *points);
}

// Whether a text lacks a keyword anywhere, case ignored.
inline Result<bool> Lacks(const Result<host::Text>& text, std::string_view keyword) {
  if (!text) return text.error();
  return !host::ContainsIgnoringCase(text->view(), keyword);
}

// Selection of a control, or of a form under an MDI parent: every one when ResizeAll is nonzero,
// else those whose Tag asks for it and does not take it back.
inline Result<bool> Selected(int32_t ResizeAll, Object* o) {
  if (ResizeAll != 0) return true;
  const Result<host::Text> tag = TextOf(o, Member::kTag);
  if (!tag) return tag.error();
  return host::ContainsIgnoringCase(tag->view(), kAutoResize) &&
         !host::ContainsIgnoringCase(tag->view(), kNoResize);
}

// A double result out of range is an overflow, as the runtime's arithmetic reports it.
inline Result<double> Checked(double d) {
  if (std::isinf(d)) return ErrNo::kOverflow;
  return d;
}

// A recorded cell times a factor. Always from the recorded value, never from the current one:
// the host rounds every position to a whole pixel, so scaling what is on screen would let the
// layout drift a little further with every resize.
inline Result<double> Times(const Result<int32_t>& cell, double factor) {
  if (!cell) return cell.error();
  return Checked(static_cast<double>(*cell) * factor);
}

// A recorded form font size; a slot never captured holds none, which counts as 0.
inline Result<double> Times(const std::optional<host::Currency>& size, double factor) {
  return Checked((size ? size->ToDouble() : 0.0) * factor);
}

inline Result<double> Plus(const Result<double>& a, const Result<double>& b) {
  if (!a) return a.error();
  if (!b) return b.error();
  return Checked(*a + *b);
}

// A position moved by the centring of a form that keeps its aspect (keep_aspect.h); moved by 0,
// the position as it was.
inline Result<double> Shifted(const Result<double>& v, double by) {
  if (!v || by == 0) return v;
  return Checked(*v + by);
}

// The current size over the recorded one.
inline Result<double> Quotient(const Result<double>& now, int32_t recorded) {
  if (!now) return now.error();
  if (recorded == 0) return ErrNo::kDivisionByZero;
  return Checked(*now / static_cast<double>(recorded));
}

// A Line's signed extent, `to` minus `from`: `to` is read first, and the difference is taken on
// the values as read, before any rounding.
inline Result<int32_t> Extent(Object* o, Member to, Member from) {
  const Result<double> end = Number(o, to);
  if (!end) return end.error();
  const Result<double> start = Number(o, from);
  if (!start) return start.error();
  return host::ToLong(*end - *start);
}

// Whether the control is placed on `form` itself rather than in a container, whose controls
// stand relative to it. Read without the error mode: a control whose Container cannot be read is
// taken as in one.
inline bool OnForm(Object* ctl, const Object* form) {
  const Result<host::ObjectRef> holder =
      host::GetObjectKnowing<host::Control::ContainerOf>(ctl, Member::kContainer);
  return holder && holder->get() == form;
}

// Where a control stands on a tabbed dialog that tells its hidden-page offset: the offset, and
// whether the control's page is not the one shown.
struct PlaceOnTabs {
  double offset = 0;
  bool hidden = false;
};

// The control must answer its Page, and its container HiddenOffset, which only a tabbed dialog
// does. Any read that fails says the control stands on no such dialog; the Page of a control on
// none fails first, and at once.
inline Result<PlaceOnTabs> OnTabs(Object* ctl) {
  const Result<double> page = host::GetNumberKnowing<host::Control::PageOf>(ctl, Member::kPage);
  if (!page) return page.error();
  const Result<host::ObjectRef> holder =
      host::GetObjectKnowing<host::Control::ContainerOf>(ctl, Member::kContainer);
  if (!holder) return holder.error();
  Object* tabs = holder->get();
  const Result<double> offset = Number(tabs, Member::kHiddenOffset);
  if (!offset) return offset.error();
  const Result<double> shown = Number(tabs, Member::kTab);
  if (!shown) return shown.error();
  return PlaceOnTabs{*offset, *page != *shown};
}

// The Left of a control on a tabbed dialog, from its recorded cell: its place on its page (a
// control recorded while its page was hidden stood the offset left of it) times the ratio, and
// the offset left of that while its page is hidden now. A control may stand a little left of its
// page while the page is shown, so a negative cell is a parked one only nearer the parked place
// than the page: past half the offset to the left.
inline Result<double> LeftOnTabs(const Result<int32_t>& cell, const PlaceOnTabs& tabs,
                                 double ratio) {
  if (!cell) return cell.error();
  double place = *cell;
  if (place < -tabs.offset / 2) place += tabs.offset;
  return Checked(place * ratio - (tabs.hidden ? tabs.offset : 0.0));
}

inline Result<bool> NotZero(const Result<int32_t>& v) {
  if (!v) return v.error();
  return *v != 0;
}

inline Result<bool> AtLeastZero(const Result<double>& v) {
  if (!v) return v.error();
  return *v >= 0;
}

// A product handed to a form's Width or Height goes as a single-precision number.
inline Result<float> Single(const Result<double>& d) {
  if (!d) return d.error();
  if (std::fabs(*d) > std::numeric_limits<float>::max()) return ErrNo::kOverflow;
  return static_cast<float>(*d);
}

inline Status SetNumber(Object* o, Member m, const Result<double>& v) {
  if (!v) return v.status();
  return host::SetNumberKnowing<host::Control::SetBoxTwips, host::Line::SetPointTwips>(o, m, *v);
}

// A form's size goes as a single-precision number, as a value of that type.
inline Status SetNumber(Object* o, Member m, const Result<float>& v) {
  if (!v) return v.status();
  return host::SetMember(o, m, Value(*v));
}

inline Status Store(ControlTable& table, int32_t slot, int32_t control, const Result<int32_t>& v) {
  if (!v) return v.status();
  return table.Put(slot, control, *v);
}

// The probe for a position, inline here: a scaling pass asks it of every control. It leaves Err
// as its reads left it, 0 when a position was found.
inline bool HasPosition(Object* ctl) {
  host::Procedure proc;
  proc.OnErrorResumeNext();
  host::Err().Clear();
  // A value that does not convert to a whole number counts as no position.
  proc.Do(Whole(ctl, Member::kLeft).status());
  if (host::Err().Number() == 0) return true;
  // A Line has its end points instead.
  host::Err().Clear();
  proc.Do(Whole(ctl, Member::kX1).status());
  return host::Err().Number() == 0;
}

// The item at a position of a collection (a form's Controls, or Forms), as a reference that holds
// it; empty for an item that is no object.
inline Result<host::ObjectRef> ItemOf(Object* collection, int32_t i) {
  return host::ItemObjectKnowing<host::ControlsCollection::ItemAt>(collection, i);
}

// The optional truth value of ScaleFormLayout: left out or Null, it is false.
inline Result<bool> Truth(const Value& v) {
  if (v.IsEmpty() || v.IsNull()) return false;
  return host::ToBoolean(v);
}

}  // namespace modMorvane::stmt
