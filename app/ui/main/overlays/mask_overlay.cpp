/*
 * Draws the mask rectangle over the picture and lets the mouse move or resize it. The rectangle is
 * kept in view coordinates (frame pixels), and one scale factor converts between those and widget
 * pixels for painting and for the pointer. A press chooses the grip, each move turns the pointer's
 * step into a new rectangle through dragMask and reports it, and a release ends the drag.
 */
#include "ui/main/overlays/mask_overlay.h"

#include "ui/scopes/painters/mask_shade_painter.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>

namespace nrv::ui {

namespace {

constexpr double kHandleRadius = kMaskHandleSize / 2.0;

QRectF handleAround(QPointF corner) {
  return {corner - QPointF(kHandleRadius, kHandleRadius), QSizeF(kMaskHandleSize, kMaskHandleSize)};
}

}  // namespace

MaskOverlay::MaskOverlay(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);  // the cursor says what a drag would do before the button goes down
}

void MaskOverlay::setViewSize(QSizeF viewSize) {
  // An empty size is ignored, so the last usable one stays and the scale does not drop to 0.
  if (viewSize != viewSize_ && !viewSize.isEmpty()) {
    viewSize_ = viewSize;
    update();
  }
}

// Emits no signal, so a rectangle set from outside is not reported back as a drag.
void MaskOverlay::setRect(const core::RectF& rect) {
  if (rect != rect_) {
    rect_ = rect;
    update();
  }
}

double MaskOverlay::scale() const {
  // Widget pixels per frame pixel, taken from the width alone: a widget 960 wide showing a view
  // 1920 wide gives 0.5. The height is expected to have the same ratio. Without a view width the
  // result is 0, which callers must check before dividing.
  return viewSize_.width() > 0.0 ? width() / viewSize_.width() : 0.0;
}

QPointF MaskOverlay::toWidget(QPointF viewPoint) const { return viewPoint * scale(); }

MaskGrip MaskOverlay::gripAt(QPointF widgetPoint) const {
  const double s = scale();
  if (s <= 0.0) return MaskGrip::none;
  const QPointF point = widgetPoint / s;
  const QPointF topLeft(rect_.left, rect_.top);
  const QPointF bottomRight(rect_.right, rect_.bottom);
  // The handles are tested before the body because they overlap it. Where both handles cover the
  // point, as on a tiny rectangle, the bottom-right one wins. Distances are in frame pixels, so
  // the handles' grab area scales with the picture just as their drawing does.
  if (QLineF(point, bottomRight).length() <= kHandleRadius) return MaskGrip::bottomRight;
  if (QLineF(point, topLeft).length() <= kHandleRadius) return MaskGrip::topLeft;
  if (QRectF(topLeft, bottomRight).normalized().contains(point)) return MaskGrip::body;
  return MaskGrip::none;
}

void MaskOverlay::showCursorFor(MaskGrip grip) {
  switch (grip) {
    case MaskGrip::body:
      setCursor(Qt::SizeAllCursor);
      return;
    case MaskGrip::topLeft:
    case MaskGrip::bottomRight:
      setCursor(Qt::SizeFDiagCursor);
      return;
    case MaskGrip::none:
      unsetCursor();
      return;
  }
}

void MaskOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Everything below is drawn in frame pixels, border and handles included.
  painter.scale(scale(), scale());
  MaskShadePainter(rect_).paint(painter, viewSize_);
  QPen border(Qt::white, kMaskBorderWidth);
  border.setJoinStyle(Qt::MiterJoin);
  painter.setPen(border);
  painter.setBrush(Qt::NoBrush);
  const QRectF box = QRectF(QPointF(rect_.left, rect_.top), QPointF(rect_.right, rect_.bottom));
  // A pen is centred on its outline, so moving in by half the border width keeps the whole line
  // inside the rectangle.
  painter.drawRect(box.adjusted(kMaskBorderWidth / 2, kMaskBorderWidth / 2, -kMaskBorderWidth / 2,
                                -kMaskBorderWidth / 2));
  for (const QPointF corner : {box.topLeft(), box.bottomRight()}) {
    painter.drawEllipse(handleAround(corner).adjusted(
        kMaskBorderWidth / 2, kMaskBorderWidth / 2, -kMaskBorderWidth / 2, -kMaskBorderWidth / 2));
  }
}

void MaskOverlay::mousePressEvent(QMouseEvent* event) {
  const MaskGrip grip =
      event->button() == Qt::LeftButton ? gripAt(event->position()) : MaskGrip::none;
  if (grip == MaskGrip::none) {
    // An ignored press goes on to the parent widget, so clicks outside the mask still reach what
    // lies beneath.
    event->ignore();
    return;
  }
  dragging_ = grip;
  lastPointer_ = event->position();
  event->accept();
}

void MaskOverlay::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_ == MaskGrip::none) {
    showCursorFor(gripAt(event->position()));
    return;
  }
  const double s = scale();
  // Pointer steps become frame pixels: 10 widget pixels at a scale of 0.5 move the mask by 20.
  const QPointF delta = s > 0.0 ? (event->position() - lastPointer_) / s : QPointF();
  // Updated even when the limits stop the rectangle, so it follows at once when the pointer turns
  // back, without first making up the distance overshot.
  lastPointer_ = event->position();
  const core::RectF next = dragMask(rect_, dragging_, core::PointF{delta.x(), delta.y()},
                                    core::SizeF{viewSize_.width(), viewSize_.height()});
  if (next != rect_) {
    // Stored before the signal, so a listener that sets the same rectangle again changes nothing.
    setRect(next);
    emit rectDragged(next);
  }
}

void MaskOverlay::mouseReleaseEvent(QMouseEvent* event) {
  // Releasing another button leaves the drag running.
  if (event->button() == Qt::LeftButton) dragging_ = MaskGrip::none;
}

}  // namespace nrv::ui
