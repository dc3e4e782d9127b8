// Which texts of a window are clipped now that fitted at its design size: what the fit rule
// keeps from happening, measured on the widgets as they stand (text_room.h).
#pragma once

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <vector>

#include "morvane/qt_export.h"

namespace morvane::qt {

struct ClippedText {
  QPointer<QWidget> widget;
  QSize needs;  // -1 on a side where the text is not measured or did not fit at the design
  QSize has;
};

class MORVANE_QT_EXPORT FitCheck {
 public:
  // Takes the window at its design size: which texts of its widgets fit then, and on which side.
  // Qt's own parts of widgets are left out, and so are widgets whose "morvaneTag" holds
  // "NoFontResize", whose fonts do not follow, and widgets hidden for a reason of their own.
  // Those on a page of tabs, of a stack or of a tool box not shown are measured with their page
  // shown, as the user sees them on turning to it; the pages shown before are shown again.
  explicit FitCheck(QWidget& window);

  // The widgets whose text fitted at the design size, on a side where it no longer fits.
  std::vector<ClippedText> Clipped() const;

 private:
  QPointer<QWidget> window_;
  struct Taken {
    QPointer<QWidget> widget;
    bool across;
    bool down;
  };
  std::vector<Taken> taken_;
};

}  // namespace morvane::qt
