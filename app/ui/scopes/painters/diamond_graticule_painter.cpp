/*
 * Draws one upright line and then, for each corner in the list, two lines and a label. Coordinates
 * are those of the 256 x 256 texture, so the caller must scale its painter to match.
 */
#include "ui/scopes/painters/diamond_graticule_painter.h"

#include "ui/scopes/painters/graticule_style.h"

#include <QPainter>

namespace nrv::ui {

namespace {

constexpr QPointF kTop(128, 0);
constexpr QPointF kCentre(128, 128);
constexpr QPointF kBottom(128, 256);
constexpr double kLabelBoxWidth = 10.0;
constexpr int kLabelPixelSize = 9;

}  // namespace

void DiamondGraticulePainter::paint(QPainter& painter) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QPen pen = graticulePen(Qt::white, 0.2, 1.0);
  painter.setPen(pen);
  painter.drawLine(kTop, kBottom);
  for (const DiamondCorner& corner : corners_) {
    // Drawing a label changes the painter's pen, so the line pen is set again for each corner.
    painter.setPen(pen);
    painter.drawLine(corner.point, kCentre);
    painter.drawLine(corner.point, corner.upper ? kTop : kBottom);
    // Centres the box on the corner: at x = 255 it spans 250 to 260.
    const QPointF labelAt(corner.point.x() - kLabelBoxWidth / 2, corner.point.y() + 5);
    drawGraticuleLabel(
        painter, labelAt, kLabelBoxWidth,
        QString::fromUtf8(corner.label.data(), static_cast<qsizetype>(corner.label.size())),
        kLabelPixelSize);
  }
  painter.restore();
}

}  // namespace nrv::ui
