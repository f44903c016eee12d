/*
 * Renders a layer once in device pixels, then copies it back without rescaling.
 */
#include "ui/scopes/painters/layer_cache.h"

namespace nrv::ui {

bool CachedLayerPixmap::fits(const QTransform& toDevice, const QRect& deviceArea) const {
  return drawn_ && toDevice == toDevice_ && deviceArea == deviceArea_;
}

void CachedLayerPixmap::redraw(const QTransform& toDevice, const QRect& deviceArea,
                               qreal devicePixelRatio, const std::function<void(QPainter&)>& draw) {
  ++redrawCount_;
  drawn_ = true;
  toDevice_ = toDevice;
  deviceArea_ = deviceArea;
  devicePixelRatio_ = devicePixelRatio;
  // An empty area still counts as drawn, so fits holds and the layer is not redrawn on the next
  // paint.
  if (deviceArea.isEmpty()) {
    pixmap_ = QPixmap();
    return;
  }
  pixmap_ = QPixmap(deviceArea.size());
  pixmap_.fill(Qt::transparent);
  {
    QPainter layer(&pixmap_);
    layer.setTransform(toDevice * QTransform::fromTranslate(-deviceArea.left(), -deviceArea.top()));
    draw(layer);
  }
  // Set only after drawing: toDevice already holds the ratio, which would otherwise apply twice.
  pixmap_.setDevicePixelRatio(devicePixelRatio);
}

void CachedLayerPixmap::blit(QPainter& painter) const {
  if (pixmap_.isNull()) {
    return;
  }
  painter.save();
  painter.setWorldTransform(QTransform());
  // Device pixels become logical ones: at ratio 2 a left edge of 40 becomes 20.
  painter.drawPixmap(QPointF(deviceArea_.topLeft()) / devicePixelRatio_, pixmap_);
  painter.restore();
}

}  // namespace nrv::ui
