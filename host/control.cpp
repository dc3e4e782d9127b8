#include "host/control.h"

#include <cmath>

#include "host/application.h"
#include "host/controls/caption_controls.h"
#include "host/controls/file_list_box.h"
#include "host/controls/image.h"
#include "host/controls/line.h"
#include "host/controls/list_controls.h"
#include "host/controls/tab_dialog.h"
#include "host/controls/text_box.h"
#include "host/convert.h"
#include "host/form.h"

namespace morvane::host {
namespace {

bool HasFont(ControlKind k) {
  return k != ControlKind::kLine && k != ControlKind::kImage;
}
bool HasTabIndex(ControlKind k) {
  return k != ControlKind::kLine && k != ControlKind::kImage;
}

}  // namespace

Control::Control(Form& form, const ControlDesign& d)
    : kind_(d.kind),
      name_(d.name),
      index_(d.index),
      tag_(d.tag),
      tab_index_(d.tab_index),
      tab_(d.tab),
      form_(&form) {
  if (HasFont(kind_)) {
    // Either its own font or a copy of the form's: never the form's font object itself.
    font_ = Font::Make(d.font ? *d.font : form.font().design());
    font_->set_owner(this);
  }
  const Screen& s = TheScreen();
  box_[0] = s.DesignPixels(d.left);
  box_[1] = s.DesignPixels(d.top);
  box_[2] = std::max(0, s.DesignPixels(d.width));
  box_[3] = std::max(0, s.DesignPixels(d.height));
}

Control::~Control() {
  if (font_) font_->set_owner(nullptr);
}

std::string_view Control::TypeName() const {
  switch (kind_) {
    case ControlKind::kCommandButton:
      return "CommandButton";
    case ControlKind::kTextBox:
      return "TextBox";
    case ControlKind::kCheckBox:
      return "CheckBox";
    case ControlKind::kListBox:
      return "ListBox";
    case ControlKind::kComboBox:
      return "ComboBox";
    case ControlKind::kFrame:
      return "Frame";
    case ControlKind::kLabel:
      return "Label";
    case ControlKind::kLine:
      return "Line";
    case ControlKind::kImage:
      return "Image";
    case ControlKind::kFileListBox:
      return "FileListBox";
    case ControlKind::kTabDialog:
      return "SSTab";
  }
  return "Control";
}

void Control::Detach() {
  form_ = nullptr;
  container_ = nullptr;
}

void Control::Changed(Member m) {
  if (form_) App().Notify(*this, m);
}

Status Control::SetBox(Member m, double twips) {
  if (!has_box()) return ErrNo::kNotSupported;
  const bool is_size = (m == Member::kWidth || m == Member::kHeight);
  double px = 0;
  if (Status st = TwipsToPx(twips, is_size, px); !st) return st;
  return SetBoxPx(static_cast<Box>(static_cast<int>(m) - static_cast<int>(Member::kLeft)), px);
}

Status Control::SetBoxPx(Box b, double px) {
  const auto v = static_cast<int32_t>(px);
  int32_t& slot = box_[static_cast<int>(b)];
  if (slot == v) return kOk;
  slot = v;
  static constexpr Member kMembers[] = {Member::kLeft, Member::kTop, Member::kWidth,
                                        Member::kHeight};
  Changed(kMembers[static_cast<int>(b)]);
  return kOk;
}

Result<Value> Control::Get(Member m) {
  // The box first, as in Set: a scaling pass reads positions more than anything else.
  if (IsBoxMember(m)) {
    if (!has_box()) return ErrNo::kNotSupported;
    const int i = static_cast<int>(m) - static_cast<int>(Member::kLeft);
    return Value(static_cast<float>(PxToTwips(box_[i])));
  }
  switch (m) {
    case Member::kName:
      return Value(name_);
    case Member::kTag:
      return Value(tag_);
    case Member::kVisible:
      return Value(visible_);
    case Member::kEnabled:
      return Value(enabled_);
    case Member::kIndex:
      if (index_ < 0) return ErrNo::kNotSupported;
      return Value(index_);
    case Member::kTabIndex:
      if (!HasTabIndex(kind_)) return ErrNo::kNotSupported;
      return Value(tab_index_);
    case Member::kContainer:
      if (container_) return Value(ControlRef(container_));
      if (form_) return Value(Ref<Form>(form_));
      return ErrNo::kObjectUnloaded;
    case Member::kFont:
      if (!font_) return ErrNo::kNotSupported;
      return Value(font_);
    default:
      return GetOwn(m);
  }
}

Result<Value> Control::GetOwn(Member) {
  return ErrNo::kNotSupported;
}

Status Control::SetOwn(Member m, const Value& v) {
  return Object::Set(m, v);
}

Status Control::Set(Member m, const Value& v) {
  // The box first and out of the switch: a scaling pass sets it several times per control.
  if (IsBoxMember(m)) {
    if (!has_box()) return ErrNo::kNotSupported;
    const auto twips = ToDouble(v);
    if (!twips) return twips.error();
    return SetBox(m, *twips);
  }
  switch (m) {
    case Member::kTag: {
      const auto t = ToText(v);
      if (!t) return t.error();
      tag_ = *t;
      return kOk;
    }
    case Member::kVisible:
    case Member::kEnabled: {
      const auto b = ToBoolean(v);
      if (!b) return b.error();
      bool& field = (m == Member::kVisible) ? visible_ : enabled_;
      if (field == *b) return kOk;
      field = *b;
      Changed(m);
      return kOk;
    }
    case Member::kTabIndex: {
      if (!HasTabIndex(kind_)) return ErrNo::kNotSupported;
      const auto i = ToInteger(v);
      if (!i) return i.error();
      if (*i < 0) return ErrNo::kInvalidPropertyValue;
      tab_index_ = *i;
      return kOk;
    }
    case Member::kFont: {
      // `Set ctl.Font = other`: the control takes the other font's settings, not the object.
      if (!font_) return ErrNo::kNotSupported;
      auto* other = dynamic_cast<Font*>(v.object());
      if (!other) return v.type() == VarType::kObject ? ErrNo::kObjectNotSet : ErrNo::kTypeMismatch;
      // Whoever still holds the old font holds an object that is no longer this control's: it
      // must not call back into the control, which may be gone by then.
      font_->set_owner(nullptr);
      font_ = Font::Make(other->design());
      font_->set_owner(this);
      FontChanged();
      Changed(Member::kFont);
      return kOk;
    }
    default:
      return SetOwn(m, v);
  }
}

Result<double> Control::GetNumber(Member m) {
  if (!direct_members_ || !IsBoxMember(m)) return Object::GetNumber(m);
  if (!has_box()) return ErrNo::kNotSupported;
  const int i = static_cast<int>(m) - static_cast<int>(Member::kLeft);
  return PxToTwips(box_[i]);
}

Status Control::SetNumber(Member m, double v) {
  if (!direct_members_ || !IsBoxMember(m)) return Object::SetNumber(m, v);
  return SetBox(m, v);
}

Result<ObjectRef> Control::GetObject(Member m) {
  if (!direct_members_ || m != Member::kFont) return Object::GetObject(m);
  if (!font_) return ErrNo::kNotSupported;
  return ObjectRef(font_);
}

Result<Text> Control::GetText(Member m) {
  if (!direct_members_ || m != Member::kTag) return Object::GetText(m);
  return tag_;
}

bool IsLine(const Object* o) {
  const Control* c = o ? o->AsControl() : nullptr;
  return c && c->kind() == ControlKind::kLine;
}

namespace {

ControlRef CreateBuiltIn(Form& form, const ControlDesign& d) {
  switch (d.kind) {
    case ControlKind::kCommandButton:
      return MakeRef<CommandButton>(form, d);
    case ControlKind::kCheckBox:
      return MakeRef<CheckBox>(form, d);
    case ControlKind::kLabel:
      return MakeRef<Label>(form, d);
    case ControlKind::kFrame:
      return MakeRef<Frame>(form, d);
    case ControlKind::kTextBox:
      return MakeRef<TextBox>(form, d);
    case ControlKind::kListBox:
      return MakeRef<ListBox>(form, d);
    case ControlKind::kComboBox:
      return MakeRef<ComboBox>(form, d);
    case ControlKind::kLine:
      return MakeRef<Line>(form, d);
    case ControlKind::kImage:
      return MakeRef<Image>(form, d);
    case ControlKind::kFileListBox:
      return MakeRef<FileListBox>(form, d);
    case ControlKind::kTabDialog:
      return MakeRef<TabDialog>(form, d);
  }
  return MakeRef<Label>(form, d);
}

}  // namespace

ControlRef CreateControl(Form& form, const ControlDesign& d) {
  if (d.create) return d.create(form, d);
  ControlRef c = CreateBuiltIn(form, d);
  c->set_direct_members();
  return c;
}

}  // namespace morvane::host
