/*
 * Draws the handle and turns a drag into a new split position. The owner supplies mode, position
 * and extent through configure(); pointer moves then adjust the stored position and report it by
 * signal. The handle does not move itself: placing it is left to its owner.
 */
#include "ui/main/picture/split_handle.h"

#include "ui/theme/icons.h"
#include "ui/theme/theme_colors.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace nrv::ui {

SplitHandle::SplitHandle(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  setCursor(Qt::SizeHorCursor);
}

void SplitHandle::configure(core::OverlayMode mode, double splitPosition, double pictureExtent_px) {
  if (mode != mode_) {
    mode_ = mode;
    setCursor(mode == core::OverlayMode::splitHorizontal ? Qt::SizeVerCursor : Qt::SizeHorCursor);
    update();
  }
  splitPosition_ = splitPosition;
  extent_px_ = pictureExtent_px;
}

void SplitHandle::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box(rect());
  const double radius = box.width() / 2.0;
  painter.setPen(Qt::NoPen);
  painter.setBrush(colors::withOpacity(Qt::black, 0.7));
  painter.drawRoundedRect(box, radius, radius);
  // The icon takes two thirds of the side: 20 pixels in a handle of 30.
  const double iconSize = box.width() * 2.0 / 3.0;
  QRectF iconBox(0, 0, iconSize, iconSize);
  iconBox.moveCenter(box.center());
  const Icon icon =
      mode_ == core::OverlayMode::splitHorizontal ? Icon::splitHorizontal : Icon::splitVertical;
  paintIcon(painter, iconBox, icon, colors::onSurface);
}

void SplitHandle::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    dragging_ = true;
    lastPointer_ = event->globalPosition();
  }
}

void SplitHandle::mouseMoveEvent(QMouseEvent* event) {
  // Until configure() has given an extent there is nothing to divide by.
  if (!dragging_ || extent_px_ <= 0.0) {
    return;
  }
  // Global coordinates, since the handle moves under the pointer during a drag and local ones
  // would shift with it.
  const QPointF movement = event->globalPosition() - lastPointer_;
  lastPointer_ = event->globalPosition();
  const double along = mode_ == core::OverlayMode::splitHorizontal ? movement.y() : movement.x();
  // With an extent of 1280, moving 64 pixels adds 0.05, so 0.5 becomes 0.55.
  const double next = std::clamp(splitPosition_ + along / extent_px_, 0.0, 1.0);
  if (next != splitPosition_) {
    splitPosition_ = next;
    emit splitPositionChanged(next);
  }
}

void SplitHandle::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

}  // namespace nrv::ui
