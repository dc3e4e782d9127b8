#include "morvane/qt/qt_window_system.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include "morvane/qt/form_view.h"

namespace morvane::qt {
namespace {

// How long a window just shown may take to be mapped and framed. A window manager answers in a
// few milliseconds; one that does not answer at all costs this once per form.
constexpr qint64 kMapWaitMs = 500;

}  // namespace

bool QtWindowSystem::PlatformFrames() {
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

host::WindowFrame QtWindowSystem::FrameOf(const host::Form& form) {
  const FormView* v = view_of_(form);
  if (v) {
    if (const std::optional<host::WindowFrame> own = v->OwnFrame()) return *own;
  }
  if (!PlatformFrames()) return headless_.frame();
  const QWidget* w = v ? v->FramedWindow() : nullptr;
  if (w && w->isVisible()) {
    const QWindow* handle = w->windowHandle();
    QElapsedTimer waited;
    waited.start();
    // No user input and no timer is taken meanwhile: only the window system's news of its
    // windows, and events already posted.
    while (handle && !handle->isExposed() && waited.elapsed() < kMapWaitMs) {
      QCoreApplication::processEvents(
          QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers, 5);
      if (!handle->isExposed()) QThread::msleep(1);
    }
    const QRect inner = w->geometry();
    const QRect outer = w->frameGeometry();
    const host::WindowFrame frame{inner.left() - outer.left(), inner.top() - outer.top(),
                                  outer.right() - inner.right(), outer.bottom() - inner.bottom()};
    const bool sane = frame.left >= 0 && frame.top >= 0 && frame.right >= 0 && frame.bottom >= 0;
    if (sane && frame != host::WindowFrame{}) {
      last_seen_ = frame;
      return frame;
    }
  }
  return last_seen_.value_or(headless_.frame());
}

host::PixelSize QtWindowSystem::MinimumSize(const host::WindowFrame& frame) const {
  return headless_.MinimumSize(frame);
}

int32_t QtWindowSystem::MaximumExtent() const {
  return headless_.MaximumExtent();
}

host::PixelSize QtWindowSystem::MinimizedSize(const host::WindowFrame& frame) const {
  return headless_.MinimizedSize(frame);
}

host::PixelSize QtWindowSystem::MaximizedSize(const host::Form& form,
                                              const host::WindowFrame& frame) const {
  const FormView* v = view_of_(form);
  const QWidget* w = v ? v->window() : nullptr;
  const QScreen* screen = w ? w->screen() : QGuiApplication::primaryScreen();
  if (!screen) return headless_.MaximizedSize(form, frame);
  const QSize available = screen->availableGeometry().size();
  // A window manager fits a maximised window, frame and all, into the available area.
  if (PlatformFrames()) return {available.width(), available.height()};
  host::HeadlessWindowSystem::Metrics m = headless_.metrics();
  m.screen = {available.width(), available.height()};
  return host::HeadlessWindowSystem(m).MaximizedSize(form, frame);
}

bool QtWindowSystem::TakesInput(const host::Form& form, const host::Form* modal) const {
  if (!headless_.TakesInput(form, modal)) return false;
  const QWidget* blocking = QApplication::activeModalWidget();
  if (blocking == nullptr) return true;
  const FormView* v = view_of_(form);
  return v && v->window() && blocking == v->window()->window();
}

}  // namespace morvane::qt
