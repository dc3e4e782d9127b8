// Widgets for the controls that Qt has no ready widget for: the image, the frame that carries
// lines, and the tabbed-dialog control.
#pragma once

#include <QGroupBox>
#include <QPixmap>
#include <QWidget>

#include "host/controls/image.h"
#include "host/controls/tab_dialog.h"

namespace morvane::qt {

class FormWindow;

// Draws the image's picture, stretched to the box when Stretch is on, inside a single black
// border when BorderStyle is 1.
class ImageWidget : public QWidget {
 public:
  ImageWidget(host::Image& image, QWidget* parent);
  // The picture as it is drawn, or a null pixmap when the picture cannot be read.
  const QPixmap& pixmap() const { return pixmap_; }
  void Reload();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  host::Image& image_;
  host::PictureData loaded_;
  QPixmap pixmap_;
};

// A frame: a group box whose client area also carries the lines placed in it.
class FrameWidget : public QGroupBox {
 public:
  FrameWidget(FormWindow& window, host::Control& frame, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  FormWindow& window_;
  host::Control& frame_;
};

// The tabbed-dialog control: a strip of tabs (TabsPerRow to a row, TabHeight high, captions in
// the control's own font) above a panel. A click on a tab asks the model to show it; the model
// moves the controls, and the view follows.
class TabDialogWidget : public QWidget {
 public:
  TabDialogWidget(FormWindow& window, host::TabDialog& tabs, QWidget* parent);
  // Where tab `t` is drawn, in this widget's coordinates.
  QRect TabRect(int t) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;

 private:
  int Rows() const;
  int StripHeight() const;

  FormWindow& window_;
  host::TabDialog& tabs_;
};

}  // namespace morvane::qt
