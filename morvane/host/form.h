/// @file
/// Forms: windows with a frame, a client area holding controls, and the events Load, Resize and
/// (for their buttons) Click.
///
/// Setting Width, Height or WindowState raises Resize before the assignment returns, so handlers
/// re-enter: a handler that sets the size again runs a nested Resize inside the outer one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "morvane/host/collection.h"
#include "morvane/host/control.h"
#include "morvane/host/design.h"
#include "morvane/host/font.h"
#include "morvane/host/member_table.h"
#include "morvane/host/object.h"
#include "morvane/host/scaling_options.h"
#include "morvane/host/screen.h"
#include "morvane/host/stored_design.h"
#include "morvane/host/window_system.h"
#include "morvane/host_export.h"

namespace morvane::host {

/// The values of a form's WindowState.
enum WindowState : int16_t { kNormal = 0, kMinimized = 1, kMaximized = 2 };

class Form;
class OptionButton;
/// A form's `Controls`: every control, in containers and on hidden tabs too, in creation order.
using ControlsCollection = Collection<Control, Form>;

/// A form of the model: loaded from its design, shown, resized by the user or by code, with its
/// controls, its font, its events and the members the runtime's forms have.
class MORVANE_HOST_EXPORT Form : public Object, public FontOwner {
 public:
  /// An event handler of the form, and one of a control of it.
  ///@{
  using FormHandler = std::function<void(Form&)>;
  using ControlHandler = std::function<void(Form&, Control&)>;
  ///@}

  /// A form object that is not loaded yet; Load or Show builds it from `design`.
  explicit Form(FormDesign design);
  ~Form() override;

  std::string_view TypeName() const override;
  /// Its design as kept for its next load, its Name and kind, and whether it is loaded and visible.
  ///@{
  const StoredDesign& design() const { return design_; }
  const Text& name() const { return name_; }
  FormKind kind() const { return design_.kind; }
  bool loaded() const { return loaded_; }
  bool visible() const { return visible_; }
  ///@}
  /// True from the moment a modal Show begins, before the window appears, until it returns; a
  /// view reads it to make the window modal when it shows it.
  bool modal() const { return modal_; }
  /// Its WindowState (WindowState), Caption and Tag.
  ///@{
  int16_t window_state() const { return state_; }
  const Text& caption() const { return caption_; }
  const Text& tag() const { return tag_; }
  ///@}

  /// The frame of the form's window. A first guess of the window system's until the form is first
  /// shown; from then on what the window system said then, for the rest of the form's life.
  const WindowFrame& frame() const { return frame_; }
  /// Outer size as the window system reports it for the current state, in pixels.
  ///@{
  int32_t width_px() const;
  int32_t height_px() const;
  ///@}
  /// The outer size the window has when it is in the normal state.
  ///@{
  int32_t normal_width_px() const { return normal_w_; }
  int32_t normal_height_px() const { return normal_h_; }
  ///@}
  /// The client area, in pixels: the outer size less the frame.
  ///@{
  int32_t client_width_px() const { return std::max(0, width_px() - frame_.width()); }
  int32_t client_height_px() const { return std::max(0, height_px() - frame_.height()); }
  ///@}
  /// Where the window stands, in pixels.
  ///@{
  int32_t left_px() const { return left_; }
  int32_t top_px() const { return top_; }
  ///@}

  /// Its Font.
  Font& font() { return *font_; }
  /// How the scaler treats the form beyond its Tags: the defaults unless the program chose.
  ///@{
  ScalingOptions& scaling() { return scaling_; }
  const ScalingOptions& scaling() const { return scaling_; }
  ///@}
  /// Its Controls.
  ControlsCollection& controls() { return *controls_; }
  /// The control of that name (and index, for an element of a control array), or null.
  Control* control(std::string_view name, int16_t index = -1) const;

  /// Adds a control to the loaded form while the program runs, as code that makes a control does:
  /// made from `d` (its container named as in a design), at the next position of Controls. It is
  /// not part of the design, so the next load does not have it. kObjectUnloaded when the form is
  /// not loaded, kInvalidPropertyValue when it has a control of that name and index already,
  /// kOverflow for a position or size that a form refuses in its design data (design_check.h).
  Result<ControlRef> AddControl(const ControlDesign& d);

  /// The runtime's statements on a form.
  ///@{
  Status Load();
  Status Unload();
  /// Style 1 shows the form modally: the call returns when the form is closed or hidden.
  Status Show(int16_t style = 0);
  Status Hide();
  void Refresh();
  Status SetWidth(double twips) { return SetSize(&normal_w_, twips); }
  Status SetHeight(double twips) { return SetSize(&normal_h_, twips); }
  Status SetWindowState(int32_t state);
  ///@}

  /// Event handlers. Click handlers are kept by control name, so they outlive a reload.
  ///@{
  void set_on_load(FormHandler h) { on_load_ = Shared(std::move(h)); }
  void set_on_resize(FormHandler h) { on_resize_ = Shared(std::move(h)); }
  void set_on_click(std::string_view control, ControlHandler h);
  ///@}

  /// What a user does through the window system. Each passes the runtime's input gate first
  /// (accepts_input()): none is taken while a modal form is above this one, or while the window
  /// system gives the input to another window. Each says whether the form took it.
  bool accepts_input() const;
  /// A border drag to a new client area, in pixels, as the window shows it: one Resize for both
  /// sides. The window system keeps the outer size between its smallest and largest.
  bool UserResizeClient(int32_t width_px, int32_t height_px);
  /// The same drag for a program without a window, to an outer size in twips.
  bool UserResize(double width_twips, double height_twips);
  /// What the window system did to a window that the program owns itself (a view made of the
  /// program's own widgets), whoever asked for it, the program or the user: taken as the user's
  /// drag or change of state is, but without the input gate, which is the runtime's for its own
  /// windows. TakeClientSize does nothing while the form is not in the normal state.
  ///@{
  bool TakeClientSize(int32_t width_px, int32_t height_px);
  bool TakeWindowState(int16_t state, int32_t max_client_width_px = 0,
                       int32_t max_client_height_px = 0);
  ///@}
  /// Minimise, maximise or restore by the window system. A maximised client area may be given by
  /// a window system that knows better than the model's guess; a maximised window that the window
  /// system gives another size raises Resize as any other change of size does.
  bool UserSetWindowState(int16_t state, int32_t max_client_width_px = 0,
                          int32_t max_client_height_px = 0);
  /// A click on `c`, and the choice of a tab of the tabbed-dialog control `tab_dialog`.
  ///@{
  bool UserClick(Control& c);
  bool UserSelectTab(Control& tab_dialog, int16_t tab);
  ///@}
  /// Typing into a text box or a combo box's edit field: the control's Text becomes `text`.
  bool UserSetText(Control& c, const Text& text);
  /// Picking a row of a list box or a combo box (-1: none).
  bool UserSelectRow(Control& c, int32_t row);
  /// The window's close button: the form unloads.
  bool UserClose();

  /// Runs the Click handler of `c`, as a click or code does.
  void RaiseClick(Control& c);

  /// Name, Caption, Tag, Visible, WindowState, Left, Top, Width, Height, ScaleWidth, ScaleHeight,
  /// Font, Controls, MDIChild (which an MDI parent form lacks: that is how code tells it from the
  /// other forms), StartUpPosition, and the methods Refresh, Show and Hide.
  static const MemberTable& Members(FormKind kind);

  void FontChanged() override { Changed(Member::kFont); }

 private:
  static Form& Self(Object& o) { return static_cast<Form&>(o); }
  Status SetSize(int32_t* side, double twips);
  /// The outer size of the normal state from a design's client area, within the window system's
  /// bounds.
  void SizeFromDesign();
  /// Takes the frame of the form's window from the window system, once: the client area stays as
  /// it is, and the outer size follows the new frame.
  void KeepFrame();
  /// Whether the user's input reaches control `c` of this form.
  bool TakesInputAt(const Control& c) const;
  void RaiseResize();
  void Changed(Member m);
  void DestroyControls();
  /// Gives `c` its container, `holder` (or the form when null), and an option button its group: the
  /// one of `groups` for that container when given, else the group of the container's other
  /// buttons.
  using OptionGroups =
      std::unordered_map<const Object*, std::shared_ptr<std::vector<OptionButton*>>>;
  void Place(Control& c, Control* holder, OptionGroups* groups = nullptr);

  StoredDesign design_;
  Text name_;
  Text caption_;
  Text tag_;
  Ref<Font> font_;
  ScalingOptions scaling_;
  Ref<ControlsCollection> controls_;
  std::unordered_map<std::string, ControlHandler> click_handlers_;
  /// Shared, so that raising an event holds the handler it runs without copying it: a handler
  /// that sets a new one for its own event does not destroy itself while it runs.
  using SharedHandler = std::shared_ptr<const FormHandler>;
  static SharedHandler Shared(FormHandler h) {
    return h ? std::make_shared<const FormHandler>(std::move(h)) : nullptr;
  }
  SharedHandler on_load_;
  SharedHandler on_resize_;

  bool loaded_ = false;
  bool visible_ = false;
  bool shown_since_load_ = false;
  bool modal_ = false;
  bool frame_kept_ = false;  ///< the frame taken when the form was first shown
  WindowFrame frame_;
  int16_t state_ = kNormal;
  int32_t normal_w_ = 0;
  int32_t normal_h_ = 0;
  int32_t left_ = 0;
  int32_t top_ = 0;
  int32_t max_w_ = 0;  ///< a maximised outer size that the window system told us, or 0
  int32_t max_h_ = 0;
};

/// A counted reference to a form.
using FormRef = Ref<Form>;

}  // namespace morvane::host
