#pragma once
// The scope area of a waveform panel, a 600 x 276 canvas scaled to fit the view. Bottom to top:
// a black box under the scope image, the live scope texture of the kind, the reference scope
// texture while the reference overlay is on, the scale, and the colour-picker marks. Textures
// are sampled nearest-neighbour; the scale is kept as a pixmap until its options or the size
// change.
#include "ui/scopes/model/scope_panel_models.h"
#include "ui/scopes/painters/layer_cache.h"
#include "ui/scopes/widgets/scope_texture_pair.h"

#include <QWidget>

#include <functional>

namespace nrv::ui {

// What the reference overlay draws with: the scope image's box on the canvas, the two
// textures and the overlay state.
struct WaveformReferenceFrame {
  QRectF textureRect;
  bool parade;
  const imaging::TextureSlot& live;
  const imaging::TextureSlot& reference;
  const core::ViewOptions& options;
};

class WaveformScopeView : public QWidget {
  Q_OBJECT

 public:
  // Both paint in canvas units; the painter is clipped to the canvas.
  using ReferenceOverlay = std::function<void(QPainter&, const WaveformReferenceFrame&)>;
  using MarkerLayer = std::function<void(QPainter&, const WaveformPanelModel&)>;

  explicit WaveformScopeView(imaging::TextureRegistry& registry, QWidget* parent = nullptr);

  void setModel(const WaveformPanelModel& model);
  const WaveformPanelModel& model() const { return model_; }

  // Replaces the reference overlay (by default the reference waveform clipped to its side of
  // the split).
  void setReferenceOverlay(ReferenceOverlay overlay);
  void setMarkerLayer(MarkerLayer layer);

  // Canvas units to view pixels.
  QTransform canvasTransform() const;
  int textureSlotShown() const;
  int scaleRedrawCount() const { return scaleCache_.redrawCount(); }

 private:
  void paintEvent(QPaintEvent* event) override;

  WaveformPanelModel model_;
  ScopeTexturePair textures_;
  ReferenceOverlay referenceOverlay_;
  MarkerLayer markerLayer_;
  LayerCache<WaveformScaleOptions> scaleCache_;
};

}  // namespace nrv::ui
