// Zoom keys on an adopted window: Ctrl++ and Ctrl+- grow and shrink the window by a tenth of its
// design size on each side, through the same passes as a drag of its border; Ctrl+0 restores it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QShortcut>
#include <QWidget>
#include <vector>

#include "morvane/qt/adopt.h"

namespace morvane::qt {

// Whether a window asks for zoom keys: its boolean property "morvaneZoomKeys".
bool ZoomKeysAsked(const QWidget& window);

class ZoomKeys final : public QObject {
 public:
  // A child of `adopted`, gone with it. Ctrl+0 is left to an action of the window that has it.
  ZoomKeys(QWidget& window, AdoptedForm& adopted);
  // The keys stop at once; their shortcuts, which a key pressed now may be running, go later.
  ~ZoomKeys() override;
  ZoomKeys(const ZoomKeys&) = delete;
  ZoomKeys& operator=(const ZoomKeys&) = delete;

  // Grows (`steps` > 0) or shrinks the window by `steps` tenths of its design size, to no less
  // than a tenth of it; a maximised or full-screen window is made normal first.
  void Step(int steps);

 private:
  QPointer<QWidget> window_;
  AdoptedForm& adopted_;
  std::vector<QPointer<QShortcut>> keys_;  // children of the window
};

}  // namespace morvane::qt
