// An image: the picture, stretched to the box when Stretch is on, inside a single black border
// when BorderStyle is 1.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "morvane/host/controls/image.h"
#include "morvane/qt/control_view.h"

namespace morvane::qt {

class ImageView final : public WidgetView<QWidget> {
 public:
  ImageView(host::Image& image);
  // The picture as it is drawn, or a null pixmap when the picture cannot be read.
  const QPixmap& pixmap() const { return pixmap_; }
  // Reads the picture again when the model has another.
  void ShowContent() override;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  host::Image& image_;
  host::PictureData loaded_;
  QPixmap pixmap_;
};

}  // namespace morvane::qt
