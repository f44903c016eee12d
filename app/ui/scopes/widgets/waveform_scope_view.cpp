/*
 * Paints one waveform scope in canvas units, from a stored model, two followed textures and two
 * replaceable drawing callbacks. setModel points the texture pair at the slots of the model's kind
 * and repaints when the model differs; a texture change asks for a repaint too. The live texture
 * is drawn here, while the reference is left to the overlay callback.
 */
#include "ui/scopes/widgets/waveform_scope_view.h"

#include "ui/controls/guarded_call.h"
#include "ui/main/overlays/reference_overlays.h"
#include "ui/scopes/model/content_fit.h"
#include "ui/scopes/model/scope_kinds.h"
#include "ui/scopes/model/waveform_canvas.h"
#include "ui/scopes/painters/waveform_scale_painter.h"

#include <QPainter>

namespace nrv::ui {

namespace {

constexpr QSizeF kCanvas(kWaveformCanvasWidth, kWaveformCanvasHeight);

}  // namespace

WaveformScopeView::WaveformScopeView(imaging::TextureRegistry& registry, QWidget* parent)
    : QWidget(parent),
      textures_(registry, [this] { update(); }),
      referenceOverlay_(paintReferenceWaveform) {
  // Passing the member to its own setter is harmless: it equals itself, so nothing is assigned,
  // and the call just points the textures at the default kind's slots.
  setModel(model_);
}

void WaveformScopeView::setModel(const WaveformPanelModel& model) {
  // Done on every call, ahead of the comparison, so the texture pair gets its slots even when the
  // model is unchanged.
  textures_.show(waveformTextureSlots(model.scale.kind), model.layers.texturesInitialized);
  if (model != model_) {
    model_ = model;
    update();
  }
}

void WaveformScopeView::setReferenceOverlay(ReferenceOverlay overlay) {
  // An empty function brings back the default overlay. An empty marker layer, in contrast, means
  // that no marks are drawn.
  referenceOverlay_ = overlay ? std::move(overlay) : ReferenceOverlay(paintReferenceWaveform);
  update();
}

void WaveformScopeView::setMarkerLayer(MarkerLayer layer) {
  markerLayer_ = std::move(layer);
  update();
}

int WaveformScopeView::textureSlotShown() const { return textures_.liveSlotShown(); }

QTransform WaveformScopeView::canvasTransform() const {
  return fitContent(kCanvas, QSizeF(size()));
}

void WaveformScopeView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setTransform(canvasTransform());
  const QRectF canvas(QPointF(0, 0), kCanvas);
  painter.setClipRect(canvas);
  const QRectF texture = waveformTextureRect(model_.scale.labelsEnabled);
  painter.fillRect(texture, Qt::black);
  if (model_.layers.texturesInitialized) {
    textures_.paint(painter, texture, false);
    if (model_.layers.viewOptions.overlayEnabled) {
      // The frame holds references to the textures and the view options, so it is valid for this
      // call only; an overlay must not keep it.
      const WaveformReferenceFrame frame{texture, isParadeLayout(model_.scale.kind),
                                         textures_.live(), textures_.reference(),
                                         model_.layers.viewOptions};
      // Clip, transform or pen changes made by the overlay end at the restore, so the scale below
      // is drawn with the canvas settings.
      painter.save();
      callGuarded("the waveform reference overlay", referenceOverlay_, painter, frame);
      painter.restore();
    }
  }
  scaleCache_.paint(painter, canvas, model_.scale,
                    [this](QPainter& layer) { WaveformScalePainter(model_.scale).paint(layer); });
  if (markerLayer_) {
    painter.save();
    callGuarded("the waveform markers", markerLayer_, painter, model_);
    painter.restore();
  }
}

}  // namespace nrv::ui
