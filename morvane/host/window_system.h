/// @file
/// The window system that forms live in, as the model needs it: the frame around a window's client
/// area, the sizes a window may take, and which window takes the user's input while a modal form
/// is shown.
///
/// A front end answers from its real windows. HeadlessWindowSystem answers with the figures of the
/// desktop the forms were laid out on; it serves tests, programs without a display, and platforms
/// whose windows have no frame.
#pragma once

#include <cstdint>

#include "morvane/host_export.h"

namespace morvane::host {

class Form;

/// The frame around a window's client area: what each side adds, in pixels.
struct WindowFrame {
  /// Pixels on each side.
  ///@{
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  ///@}

  /// What the frame adds to the client area across and down.
  int32_t width() const { return left + right; }
  /// What the frame adds down.
  int32_t height() const { return top + bottom; }
  /// Frames are equal side by side.
  bool operator==(const WindowFrame&) const = default;
};

/// A size in pixels.
struct PixelSize {
  /// Across and down.
  ///@{
  int32_t width = 0;
  int32_t height = 0;
  /// Sizes are equal side by side.
  ///@}
  bool operator==(const PixelSize&) const = default;
};

/// The window system as the model asks it: frames, the sizes a window may take, who takes input.
/// The front end implements it on real windows; HeadlessWindowSystem serves tests and programs
/// without a display.
class MORVANE_HOST_EXPORT WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  /// The frame of the window that shows `form`. A form asks when it loads, for a first guess, and
  /// once more when it is first shown, when its window is on the screen; it keeps that answer for
  /// the rest of its life, so that the outer size recorded then and every later one mean the same.
  virtual WindowFrame FrameOf(const Form& form) = 0;

  /// Outer sizes, frame included. The smallest that a sizable window with `frame` may take...
  virtual PixelSize MinimumSize(const WindowFrame& frame) const = 0;
  /// ... the largest, across or down ...
  virtual int32_t MaximumExtent() const = 0;
  /// ... a minimised window's ...
  virtual PixelSize MinimizedSize(const WindowFrame& frame) const = 0;
  /// ... and a maximised one's, until its window says otherwise.
  virtual PixelSize MaximizedSize(const Form& form, const WindowFrame& frame) const = 0;

  /// Whether `form` takes what a user does to its window now; `modal` is the innermost form shown
  /// modally, or null.
  virtual bool TakesInput(const Form& form, const Form* modal) const = 0;
};

/// A window system without a display, with the figures of a classic desktop.
class MORVANE_HOST_EXPORT HeadlessWindowSystem final : public WindowSystem {
 public:
  /// Its figures, in pixels.
  struct Metrics {
    int32_t border = 4;    ///< on every side
    int32_t caption = 23;  ///< above the client area, inside the top border
    /// The narrowest outer width a window may take.
    int32_t min_width = 112;
    int32_t max_extent = 32767;  ///< the classic coordinate limit of window systems
    /// The outer width of a minimised window.
    int32_t minimized_width = 160;
    PixelSize screen{1920, 1080};  ///< where a maximised window's client area goes
  };

  HeadlessWindowSystem() = default;
  /// One with figures of its own, and those figures.
  ///@{
  explicit HeadlessWindowSystem(const Metrics& m) : m_(m) {}
  const Metrics& metrics() const { return m_; }
  ///@}

  /// Every window has the same frame: the border on every side, and the caption above.
  WindowFrame frame() const { return {m_.border, m_.border + m_.caption, m_.border, m_.border}; }

  WindowFrame FrameOf(const Form&) override { return frame(); }
  /// A window may shrink down to its frame, and to no narrower than its caption's buttons need.
  PixelSize MinimumSize(const WindowFrame& frame) const override {
    return {m_.min_width, frame.height()};
  }
  int32_t MaximumExtent() const override { return m_.max_extent; }
  /// A minimised window is a caption bar of a fixed width.
  PixelSize MinimizedSize(const WindowFrame& frame) const override {
    return {m_.minimized_width, frame.height()};
  }
  /// A maximised window's client area is the screen less the caption: its borders lie beyond the
  /// screen's edges.
  PixelSize MaximizedSize(const Form&, const WindowFrame& frame) const override {
    return {m_.screen.width + frame.width(), m_.screen.height - m_.caption + frame.height()};
  }
  /// Only the innermost modal form takes input; with none shown, every form does.
  bool TakesInput(const Form& form, const Form* modal) const override {
    return modal == nullptr || modal == &form;
  }

 private:
  Metrics m_;
};

}  // namespace morvane::host
