/*
 * Paints the vectorscope from a stored model, a pair of followed textures and a zoom that may
 * still be moving. setModel stores the target scale, while shownScale_ is the one in use: the
 * animation writes it on each step and asks for a repaint, and paintEvent derives the image
 * rectangle from it. The picture and the marks follow that rectangle; the graticule and the label
 * stay fixed on the canvas.
 */
#include "ui/scopes/widgets/vectorscope_panel.h"

#include "ui/controls/guarded_call.h"
#include "ui/scopes/model/vectorscope_colour_standard.h"
#include "ui/scopes/painters/graticule_style.h"
#include "ui/scopes/painters/vectorscope_graticule_painter.h"
#include "ui/scopes/widgets/square_scope_box.h"

#include <QEasingCurve>
#include <QPainter>
#include <QVariantAnimation>

namespace nrv::ui {

namespace {

constexpr double kImageSide = 256.0;
constexpr QPointF kLabelAt{8.0, 8.0};
constexpr double kLabelBoxWidth = 60.0;
constexpr int kLabelPixelSize = 10;

// The renderer puts U = u in column round(u) and V = v in row round(255 - v), while the graticule
// puts them at x = u and y = 256 - v. Moved half a texel left and down, each bin's centre sits
// on the graticule's coordinates at every zoom.
QRectF binCentredRect(const QRectF& image) {
  // At zoom 2 the image is 512 wide, so a texel is 2 units and the shift is 1 left and 1 down. At
  // zoom 1, v = 100 lies in row 155 with its centre at 155.5; half a unit down gives 156, which is
  // 256 - 100.
  const double texel = image.width() / kImageSide;
  return image.translated(-0.5 * texel, 0.5 * texel);
}

QEasingCurve zoomCurve() {
  QEasingCurve curve(QEasingCurve::BezierSpline);
  // The curve runs from (0, 0) to (1, 1), with a slow start and a slow end.
  curve.addCubicBezierSegment(QPointF(0.645, 0.045), QPointF(0.355, 1.0), QPointF(1.0, 1.0));
  return curve;
}

}  // namespace

VectorscopePanel::VectorscopePanel(imaging::TextureRegistry& registry, QWidget* parent)
    : QWidget(parent),
      textures_(registry, [this] { update(); }),
      zoom_(new QVariantAnimation(this)) {
  setObjectName(QStringLiteral("vectorscopePanel"));
  zoom_->setDuration(kVectorscopeZoomMs);
  zoom_->setEasingCurve(zoomCurve());
  connect(zoom_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    shownScale_ = value.toDouble();
    update();
  });
}

void VectorscopePanel::setModel(const SquareScopeModel& model) {
  // Runs before the equality check below, so the texture pair gets the slots and the following
  // state on every call, even for an unchanged model.
  textures_.show(squareScopeTextureSlots(core::SquareScopeTypes::vector),
                 model.layers.texturesInitialized);
  if (modelShown_ && model == model_) {
    return;
  }
  const bool first = !modelShown_;
  // Compared before model_ is replaced, otherwise the old scale would be lost and no zoom would
  // start.
  const bool zoomChanged = model.vectorscopeScale != model_.vectorscopeScale;
  model_ = model;
  modelShown_ = true;
  if (first) {
    // The first model sets the zoom at once; there is no earlier picture to move from.
    shownScale_ = model_.vectorscopeScale;
  } else if (zoomChanged) {
    zoomTo(model_.vectorscopeScale);
  }
  update();
}

void VectorscopePanel::zoomTo(double scale) {
  zoom_->stop();
  // Starts from the scale on screen, not the previous target, so a change in mid-animation goes on
  // without a jump: if a zoom from 1 to 2 has reached 1.4, the next one starts at 1.4.
  zoom_->setStartValue(shownScale_);
  zoom_->setEndValue(scale);
  zoom_->start();
}

bool VectorscopePanel::isZooming() const { return zoom_->state() == QAbstractAnimation::Running; }

void VectorscopePanel::setMarkerLayer(MarkerLayer layer) {
  markerLayer_ = std::move(layer);
  update();
}

QRectF VectorscopePanel::imageRectFor(double scale) {
  const double side = scale * kImageSide;
  // Scale 1 gives an offset of (276 - 256) / 2 = 10. Scale 2 gives a side of 512 and an offset of
  // -118, so the image extends past the canvas and the box clip cuts it.
  const double offset = (kSquareContentSide - side) / 2.0;
  return {offset, offset, side, side};
}

QRectF VectorscopePanel::imageRect() const { return imageRectFor(shownScale_); }

QTransform VectorscopePanel::contentTransform() const {
  return squareContentTransform(QSizeF(size()));
}

void VectorscopePanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setTransform(contentTransform());
  paintSquareScopeBox(painter);
  const QRectF image = imageRect();
  if (model_.layers.texturesInitialized) {
    textures_.paint(painter, binCentredRect(image), model_.layers.viewOptions.overlayEnabled);
  }
  if (markerLayer_) {
    // The marker layer draws in image units, 0 to 256, so the painter is moved and scaled onto the
    // image. The restore keeps this, and whatever the layer sets, away from the graticule and the
    // label.
    painter.save();
    painter.translate(image.topLeft());
    painter.scale(image.width() / kImageSide, image.height() / kImageSide);
    callGuarded("the vectorscope markers", markerLayer_, painter, model_);
    painter.restore();
  }
  graticuleCache_.paint(
      painter, QRectF(QPointF(0, 0), kSquareContent), model_.graticule,
      [this](QPainter& layer) { paintVectorscopeGraticule(layer, model_.graticule); });
  painter.setRenderHint(QPainter::TextAntialiasing);
  drawBoxedText(painter, kLabelAt, kLabelBoxWidth, colourStandardLabel(model_.graticule.standard),
                graticuleFont(kLabelPixelSize, QFont::Normal), kGraticuleLabelGrey, Qt::AlignLeft);
}

}  // namespace nrv::ui
