/*
 * Paints the scope textures and then the diagram's marks in one logical coordinate system that
 * contentTransform fits to the widget. Painting, the label's position and the hover reading share
 * that transform, so they stay aligned at any size. A mouse move goes back through its inverse to
 * a chromaticity point, which is stored and handed to the diagram painter at the next paint. The
 * two slot watches ask for a repaint through their callbacks.
 */
#include "ui/main/picture/chromaticity_view.h"

#include "ui/controls/guarded_call.h"

#include "imaging/textures/texture_ids.h"

#include <QMouseEvent>
#include <QPainter>

namespace nrv::ui {

namespace {

constexpr double kContentSide = kChromaticityPaintSide + 2 * kChromaticityPadding;
constexpr double kTextureSide = 256.0;
constexpr int kLabelPaddingX = 16;
constexpr int kLabelPaddingY = 8;

}  // namespace

core::PointF chromaticityAt(QPointF p) {
  // The plot's left edge reads 0 and x = 138 reads 128 * 0.9 / 256 = 0.45. Widget y grows
  // downwards and chromaticity y upwards, hence the subtraction from 1.
  return {(p.x() - kChromaticityPlotInset) * kChromaticityUnitsPerPixel,
          1.0 - (p.y() + 20.0) * kChromaticityUnitsPerPixel};
}

ChromaticityView::ChromaticityView(imaging::TextureRegistry& registry, QWidget* parent)
    : QWidget(parent),
      live_(registry, imaging::texture_ids::chromaticity, [this] { update(); }),
      reference_(registry, imaging::texture_ids::chromaticityReference, [this] { update(); }) {
  // Without tracking, moves arrive only while a button is held and the hover reading would not
  // follow the pointer.
  setMouseTracking(true);
}

void ChromaticityView::setTexturesInitialized(bool initialized) {
  if (initialized == texturesInitialized_) {
    return;
  }
  texturesInitialized_ = initialized;
  for (TextureSlotWatch* watch : {&live_, &reference_}) {
    watch->followRegistration(initialized);
  }
  update();
}

void ChromaticityView::setOverlayEnabled(bool enabled) {
  if (enabled != overlayEnabled_) {
    overlayEnabled_ = enabled;
    update();
  }
}

void ChromaticityView::setDiagramPainter(DiagramPainter painter) {
  diagramPainter_ = std::move(painter);
  update();
}

void ChromaticityView::setCornerLabel(QWidget* label) {
  // The view holds one label at a time, so the previous one goes first; on the first call the
  // pointer is null and the delete does nothing.
  delete cornerLabel_;
  cornerLabel_ = label;
  cornerLabel_->setParent(this);
  // A child added to a parent that is already visible stays hidden until it is shown.
  cornerLabel_->show();
  placeLabel();
}

QTransform ChromaticityView::contentTransform() const {
  // The shorter side decides and the rest is shared evenly: a view of 592 x 296 gets scale 1, dx
  // 148 and dy 0.
  const double scale = std::min(width(), height()) / kContentSide;
  const double dx = (width() - kContentSide * scale) / 2.0;
  const double dy = (height() - kContentSide * scale) / 2.0;
  return QTransform(scale, 0, 0, scale, dx, dy);
}

QSize ChromaticityView::sizeHint() const {
  return {static_cast<int>(kContentSide), static_cast<int>(kContentSide)};
}

void ChromaticityView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeLabel();
}

void ChromaticityView::placeLabel() {
  if (cornerLabel_ == nullptr) {
    return;
  }
  const QSize hint = cornerLabel_->sizeHint();
  // Only the corner goes through the transform; the label's size and its distances from the corner
  // are widget pixels and do not scale. At scale 1 without offset the corner is (286, 10), so the
  // label ends at x 270 and starts at y 18.
  const QPointF topRight = contentTransform().map(
      QPointF(kChromaticityPadding + kChromaticityPaintSide, kChromaticityPadding));
  cornerLabel_->setGeometry(static_cast<int>(topRight.x()) - kLabelPaddingX - hint.width(),
                            static_cast<int>(topRight.y()) + kLabelPaddingY, hint.width(),
                            hint.height());
}

void ChromaticityView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setTransform(contentTransform());
  // From here on the painter works in paint-area units, as the diagram painter expects.
  painter.translate(kChromaticityPadding, kChromaticityPadding);
  // The texture fills the diagram's plot frame, where the marks and the hover reading put
  // chromaticity 0 .. 0.9 on both axes.
  const QPointF plot(kChromaticityPlotInset, kChromaticityPlotInset);
  painter.fillRect(QRectF(plot, QSizeF(kChromaticityBlackSide, kChromaticityBlackSide)), Qt::black);
  if (texturesInitialized_) {
    const QRectF texture(plot, QSizeF(kTextureSide, kTextureSide));
    paintTexture(painter, texture, live_.current(), TextureFilter::nearest);
    if (overlayEnabled_) {
      paintTexture(painter, texture, reference_.current(), TextureFilter::nearest);
    }
  }
  painter.setClipRect(QRectF(0, 0, kChromaticityPaintSide, kChromaticityPaintSide));
  callGuarded("the chromaticity diagram", diagramPainter_, painter, hover_);
}

void ChromaticityView::mouseMoveEvent(QMouseEvent* event) {
  // A view without width or height has scale 0 and no inverse; the hover then stays as it is.
  bool invertible = false;
  const QTransform toContent = contentTransform().inverted(&invertible);
  if (!invertible) {
    return;
  }
  const QPointF inPaintArea =
      toContent.map(event->position()) - QPointF(kChromaticityPadding, kChromaticityPadding);
  const QRectF area(0, 0, kChromaticityPaintSide, kChromaticityPaintSide);
  // The padding and the free margins around the content give no reading.
  setHover(area.contains(inPaintArea) ? std::optional(chromaticityAt(inPaintArea)) : std::nullopt);
}

void ChromaticityView::leaveEvent(QEvent*) { setHover(std::nullopt); }

void ChromaticityView::setHover(std::optional<core::PointF> hover) {
  // Moves that leave the point unchanged, such as those outside the area, cost no repaint.
  if (hover != hover_) {
    hover_ = hover;
    update();
  }
}

}  // namespace nrv::ui
