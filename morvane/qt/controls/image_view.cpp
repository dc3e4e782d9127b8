/*
 * Decodes the model's picture into a pixmap kept between paints, and draws it inside the optional
 * border.
 */
#include "morvane/qt/controls/image_view.h"

#include <QPainter>

namespace morvane::qt {

ImageView::ImageView(host::Image& image) : image_(image) {
  setFocusPolicy(Qt::NoFocus);
  ShowContent();
}

void ImageView::ShowContent() {
  // A null pixmap never counts as current, so a picture that failed to load is tried again on each
  // call.
  if (image_.picture() == loaded_ && !pixmap_.isNull()) return;
  loaded_ = image_.picture();
  pixmap_ = QPixmap();
  if (loaded_ && !loaded_->empty()) {
    pixmap_.loadFromData(loaded_->data(), static_cast<uint>(loaded_->size()), "BMP");
  }
}

void ImageView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect inner = rect();
  if (image_.border_style() == 1) {
    p.setPen(Qt::black);
    p.drawRect(inner.adjusted(0, 0, -1, -1));
    inner.adjust(1, 1, -1, -1);
  }
  if (pixmap_.isNull()) return;
  if (image_.stretch()) {
    p.drawPixmap(inner, pixmap_);
  } else {
    p.setClipRect(inner);
    p.drawPixmap(inner.topLeft(), pixmap_);
  }
}

}  // namespace morvane::qt
