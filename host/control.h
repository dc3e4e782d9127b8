// The base of the intrinsic controls: what every control of a form offers.
#pragma once

#include <cmath>
#include <cstdint>

#include "host/design.h"
#include "host/font.h"
#include "host/object.h"
#include "host/screen.h"
#include "host/value.h"
#include "morvane/host_export.h"

namespace morvane::host {

class Form;

// Which of the four box sides or sizes a geometry call means: one accessor serves all four.
enum class Box : uint8_t { kLeft, kTop, kWidth, kHeight };

class MORVANE_HOST_EXPORT Control : public Object {
 public:
  Control(Form& form, const ControlDesign& d);
  ~Control() override;

  ControlKind kind() const { return kind_; }
  std::string_view TypeName() const override;
  const Control* AsControl() const override { return this; }
  Control* AsControl() override { return this; }
  const Text& name() const { return name_; }
  int16_t index() const { return index_; }  // -1 outside a control array
  const Text& tag() const { return tag_; }
  bool visible() const { return visible_; }
  bool enabled() const { return enabled_; }
  int16_t tab_index() const { return tab_index_; }

  // The form that holds the control; null once the form has unloaded it.
  Form* form() const { return form_; }
  // The containing control (a frame or the tabbed-dialog control); null for the form itself.
  Control* container() const { return container_; }
  // For a control on the tabbed-dialog control: the tab that holds it, else -1.
  int16_t tab() const { return tab_; }

  // Every control but a Line has a box, kept in whole pixels relative to its container.
  bool has_box() const { return kind_ != ControlKind::kLine; }
  int32_t box_px(Box b) const { return box_[static_cast<int>(b)]; }
  // Null for the controls that have no font (Line, Image).
  Font* font() const { return font_.get(); }

  // The members every control has; any other goes to GetOwn and SetOwn, where each kind answers
  // its own. A scaling pass reads a Tag and a Font of every control, so they take one call.
  Result<Value> Get(Member m) override;
  Status Set(Member m, const Value& v) override;
  // The box members straight from and to the pixels, for a control of a built-in kind.
  Result<double> GetNumber(Member m) override;
  Status SetNumber(Member m, double v) override;
  // The Font and the Tag of a control of a built-in kind, directly.
  Result<ObjectRef> GetObject(Member m) override;
  Result<Text> GetText(Member m) override;

  // Sets one side or size in pixels, as the window system would take it. A control whose size
  // follows its contents (a list box's whole rows, a combo box's font) adjusts the value here.
  virtual Status SetBoxPx(Box b, double px);

  // Called after the control's font changed, before the view hears of it.
  virtual void FontChanged() {}

  // Called by the form when it unloads: the control no longer belongs to any form.
  void Detach();
  // Called once the form has created every control, so containers can be resolved.
  void set_container(Control* c) { container_ = c; }
  // Called by CreateControl for the built-in kinds, which add nothing to what Get and Set do with
  // the members that GetNumber, SetNumber, GetObject and GetText answer directly. A control of a
  // design's own `create` never gets it: its Get and Set may treat any member in their own way.
  void set_direct_members() { direct_members_ = true; }

 protected:
  // The members of a kind of control; a kind passes what it does not know to its base class.
  // Here, at the end of that chain: what no control has (438), or a member that can be read but
  // not set (383).
  virtual Result<Value> GetOwn(Member m);
  virtual Status SetOwn(Member m, const Value& v);
  // Tells the view that a member changed.
  void Changed(Member m);
  static bool IsBoxMember(Member m) { return m >= Member::kLeft && m <= Member::kHeight; }
  // Sets Left, Top, Width or Height from a twips value.
  Status SetBox(Member m, double twips);
  // Pixel value from a twips value for a side or size; refuses what no window could take.
  // Inline: a scaling pass converts several positions of every control.
  static Status TwipsToPx(double twips, bool is_size, double& px) {
    if (!std::isfinite(twips)) return ErrNo::kInvalidPropertyValue;
    if (is_size && twips < 0) return ErrNo::kInvalidPropertyValue;
    px = TheScreen().ToPixels(twips);
    if (px < -2147483648.0 || px > 2147483647.0) return ErrNo::kOverflow;
    return kOk;
  }
  // A pixel position as the runtime reports it in twips: a single-precision number.
  static double PxToTwips(int32_t px) { return static_cast<float>(TheScreen().ToTwips(px)); }
  bool direct_members() const { return direct_members_; }
  int32_t box_[4] = {0, 0, 0, 0};

 private:
  ControlKind kind_;
  Text name_;
  int16_t index_;
  Text tag_;
  bool visible_ = true;
  bool enabled_ = true;
  bool direct_members_ = false;
  int16_t tab_index_;
  int16_t tab_;
  Form* form_;
  Control* container_ = nullptr;
  Ref<Font> font_;
};

using ControlRef = Ref<Control>;

// The type test that tells a Line from every other object.
MORVANE_HOST_EXPORT bool IsLine(const Object* o);

// Creates the control that `d` describes, of its kind, on `form`.
MORVANE_HOST_EXPORT ControlRef CreateControl(Form& form, const ControlDesign& d);

}  // namespace morvane::host
