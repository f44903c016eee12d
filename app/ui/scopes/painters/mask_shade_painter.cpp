/*
 * Cuts the mask out of a canvas-sized path and fills the rest, so an empty mask shades the whole
 * canvas.
 */
#include "ui/scopes/painters/mask_shade_painter.h"

#include "ui/theme/theme_colors.h"

#include <QPainter>
#include <QPainterPath>

namespace nrv::ui {

void MaskShadePainter::paint(QPainter& painter, QSizeF canvas) const {
  QPainterPath outside;
  outside.addRect(QRectF(QPointF(0, 0), canvas));
  QPainterPath hole;
  // Normalizing accepts edges given in swapped order.
  hole.addRect(
      QRectF(QPointF(mask_.left, mask_.top), QPointF(mask_.right, mask_.bottom)).normalized());
  painter.fillPath(outside.subtracted(hole), colors::withOpacity(QColor(0xFF, 0x00, 0x00), 0.7));
}

}  // namespace nrv::ui
