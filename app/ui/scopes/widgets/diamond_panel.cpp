/*
 * Paints the scope box, the diamond textures and the graticule, in that order, in one scaled
 * coordinate system. setLayers() hands the slots to the texture pair and keeps the state that
 * paintEvent() reads; a texture change asks for a repaint through the callback given to the pair.
 */
#include "ui/scopes/widgets/diamond_panel.h"

#include "ui/scopes/painters/diamond_graticule_painter.h"
#include "ui/scopes/widgets/square_scope_box.h"

#include <QPainter>

namespace nrv::ui {

DiamondPanel::DiamondPanel(imaging::TextureRegistry& registry, QWidget* parent)
    : QWidget(parent), textures_(registry, [this] { update(); }) {
  setObjectName(QStringLiteral("diamondPanel"));
}

void DiamondPanel::setLayers(const ScopeLayerState& layers) {
  // Called even when the layers are unchanged, because show() also retries slots that were not
  // registered earlier.
  textures_.show(squareScopeTextureSlots(core::SquareScopeTypes::diamond),
                 layers.texturesInitialized);
  if (layers != layers_) {
    layers_ = layers;
    update();
  }
}

QTransform DiamondPanel::contentTransform() const { return squareContentTransform(QSizeF(size())); }

// Centred with the same margin as the vectorscope's picture, which leaves the corner labels room
// inside the box.
QRectF DiamondPanel::imageRect() {
  // With a canvas of 276 and a diamond of 256 the margin is 10 on each side.
  const double margin = (kSquareContentSide - kDiamondCanvasSide) / 2.0;
  return {margin, margin, kDiamondCanvasSide, kDiamondCanvasSide};
}

void DiamondPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setTransform(contentTransform());
  paintSquareScopeBox(painter);
  const QRectF image = imageRect();
  painter.translate(image.topLeft());
  painter.scale(image.width() / kDiamondCanvasSide, image.height() / kDiamondCanvasSide);
  const QRectF canvas(0, 0, kDiamondCanvasSide, kDiamondCanvasSide);
  if (layers_.texturesInitialized) {
    textures_.paint(painter, canvas, layers_.viewOptions.overlayEnabled);
  }
  // The labels of the corners reach past the diamond's own square.
  const QRectF graticule = canvas.adjusted(-image.left(), -image.top(), image.left(), image.top());
  // The area is the canvas grown by the margin, so it starts at (-10, -10) and is 276 square.
  graticuleCache_.paint(painter, graticule, true,
                        [](QPainter& layer) { DiamondGraticulePainter().paint(layer); });
}

}  // namespace nrv::ui
