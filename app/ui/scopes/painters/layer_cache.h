#pragma once
// A painted layer kept as a pixmap: the layer is drawn again only when its inputs (the key), the
// painter's transform or the device change, and every other paint is one pixmap blit. Scope
// views repaint on every frame while their graticules stay the same for minutes.
#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QTransform>

#include <functional>
#include <optional>

namespace nrv::ui {

// The pixmap and where it was drawn for; the key lives in LayerCache.
class CachedLayerPixmap {
 public:
  // True when the pixmap was drawn for this transform (logical area to device) and area.
  bool fits(const QTransform& toDevice, const QRect& deviceArea) const;
  void redraw(const QTransform& toDevice, const QRect& deviceArea, qreal devicePixelRatio,
              const std::function<void(QPainter&)>& draw);
  void blit(QPainter& painter) const;
  int redrawCount() const { return redrawCount_; }

 private:
  QPixmap pixmap_;
  QTransform toDevice_;
  QRect deviceArea_;
  qreal devicePixelRatio_ = 1.0;
  int redrawCount_ = 0;
  bool drawn_ = false;
};

template <class Key>
class LayerCache {
 public:
  // Paints the layer covering `area` (in the painter's current units; the transform may only
  // scale and move). `draw` paints the layer in those same units.
  void paint(QPainter& painter, const QRectF& area, const Key& key,
             const std::function<void(QPainter&)>& draw) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QTransform toDevice = painter.worldTransform() * QTransform::fromScale(ratio, ratio);
    const QRect deviceArea = toDevice.mapRect(area).toAlignedRect();
    if (!key_ || !(*key_ == key) || !pixmap_.fits(toDevice, deviceArea)) {
      key_ = key;
      pixmap_.redraw(toDevice, deviceArea, ratio, draw);
    }
    pixmap_.blit(painter);
  }

  // How often the layer was drawn (not blitted) so far.
  int redrawCount() const { return pixmap_.redrawCount(); }

 private:
  std::optional<Key> key_;
  CachedLayerPixmap pixmap_;
};

}  // namespace nrv::ui
