// The window system as Qt shows it: the real frame of each form's window, the screen's available
// area for a maximised window, and Qt's own modal windows. Where Qt has no answer (a platform that
// draws no frames, such as the offscreen one, or limits that Qt does not report), the answers are
// the headless window system's.
#pragma once

#include <functional>
#include <optional>

#include "morvane/host/window_system.h"
#include "morvane/qt_export.h"

namespace morvane::qt {

class FormView;

class MORVANE_QT_EXPORT QtWindowSystem final : public host::WindowSystem {
 public:
  // `view_of` gives the view of a loaded form, or null.
  explicit QtWindowSystem(std::function<FormView*(const host::Form&)> view_of)
      : view_of_(std::move(view_of)) {}

  // The frame that the window of `form` has on the screen, or the one its view knows itself. A
  // window that was just shown may be framed by the window manager only once it is mapped: that
  // is waited for, briefly and without taking the user's input meanwhile. A form whose window is
  // not shown yet, or may not be waited for, gets the frame last seen on another window; with
  // none seen, or no frame at all, the headless one.
  host::WindowFrame FrameOf(const host::Form& form) override;
  host::PixelSize MinimumSize(const host::WindowFrame& frame) const override;
  int32_t MaximumExtent() const override;
  host::PixelSize MinimizedSize(const host::WindowFrame& frame) const override;
  // The available area of the window's screen (the primary screen for a form without a window).
  host::PixelSize MaximizedSize(const host::Form& form,
                                const host::WindowFrame& frame) const override;
  // As the headless window system says, and not while a window of the program's own that Qt
  // shows modally (a form's, or a dialog of the program's) blocks the form's window.
  bool TakesInput(const host::Form& form, const host::Form* modal) const override;

 private:
  // Whether the platform puts frames around windows at all: the offscreen one only pretends to.
  static bool PlatformFrames();

  std::function<FormView*(const host::Form&)> view_of_;
  host::HeadlessWindowSystem headless_;
  std::optional<host::WindowFrame> last_seen_;
};

}  // namespace morvane::qt
