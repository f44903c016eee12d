#pragma once
// The UV vectorscope: the live scope texture (and the reference one while the overlay is on)
// zoomed by the vectorscope scale about the centre, the colour-picker marks on it, the
// graticule over the full 276 x 276 canvas at scale 1, and the colour standard's label at the
// top left. A change of zoom moves the picture over 250 ms.
#include "ui/scopes/model/scope_panel_models.h"
#include "ui/scopes/painters/layer_cache.h"
#include "ui/scopes/widgets/scope_texture_pair.h"

#include <QWidget>

#include <functional>

class QVariantAnimation;

namespace nrv::ui {

inline constexpr int kVectorscopeZoomMs = 250;

class VectorscopePanel : public QWidget {
  Q_OBJECT

 public:
  // Paints on the 256 x 256 scope image, zoomed with it.
  using MarkerLayer = std::function<void(QPainter&, const SquareScopeModel&)>;

  explicit VectorscopePanel(imaging::TextureRegistry& registry, QWidget* parent = nullptr);

  void setModel(const SquareScopeModel& model);
  const SquareScopeModel& model() const { return model_; }
  void setMarkerLayer(MarkerLayer layer);

  // Where the scope image lies on the 276 canvas at the zoom shown now (mid-animation too).
  QRectF imageRect() const;
  double shownScale() const { return shownScale_; }
  bool isZooming() const;
  QTransform contentTransform() const;
  int graticuleRedrawCount() const { return graticuleCache_.redrawCount(); }

  // The image rectangle for a zoom: s x 256 on each side, centred on the canvas.
  static QRectF imageRectFor(double scale);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void zoomTo(double scale);

  ScopeTexturePair textures_;
  SquareScopeModel model_;
  bool modelShown_ = false;
  double shownScale_ = 1.0;
  QVariantAnimation* zoom_;
  MarkerLayer markerLayer_;
  LayerCache<VectorscopeGraticuleOptions> graticuleCache_;
};

}  // namespace nrv::ui
