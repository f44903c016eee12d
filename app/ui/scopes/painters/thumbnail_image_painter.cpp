/*
 * Paints the held QImage through the caller's QPainter, whose state it leaves unchanged.
 */
#include "ui/scopes/painters/thumbnail_image_painter.h"

#include <QPainter>

namespace nrv::ui {

void ThumbnailImagePainter::paint(QPainter& painter) const {
  if (!image_.isNull()) {
    painter.drawImage(QPointF(0, 0), image_);
  }
}

}  // namespace nrv::ui
