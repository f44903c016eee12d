#pragma once
// The double diamond: the live diamond texture (and the reference one while the overlay is on)
// centred in the scope box, with the diamond graticule and its channel labels over it.
#include "ui/scopes/model/scope_panel_models.h"
#include "ui/scopes/painters/layer_cache.h"
#include "ui/scopes/widgets/scope_texture_pair.h"

#include <QWidget>

namespace nrv::ui {

class DiamondPanel : public QWidget {
  Q_OBJECT

 public:
  explicit DiamondPanel(imaging::TextureRegistry& registry, QWidget* parent = nullptr);

  void setLayers(const ScopeLayerState& layers);
  QTransform contentTransform() const;
  // Where the 256 x 256 diamond lies on the 276 canvas.
  static QRectF imageRect();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ScopeTexturePair textures_;
  ScopeLayerState layers_;
  LayerCache<bool> graticuleCache_;  // one graticule: the key never changes
};

}  // namespace nrv::ui
