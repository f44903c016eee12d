/*
 * Works out one uniform scale and offset for content in a box, from which the fitted rectangle
 * follows, and rounds rectangles to whole pixels.
 */
#include "ui/scopes/model/content_fit.h"

#include <algorithm>
#include <cmath>

namespace nrv::ui {

QTransform fitContent(QSizeF content, QSizeF box) {
  if (content.isEmpty() || box.isEmpty()) {
    // A zero scale collapses the content to a point and avoids dividing by an empty size.
    return QTransform::fromScale(0, 0);
  }
  // Content of 100 x 50 in a 300 x 300 box gets min(3, 6) = 3, leaving dx 0 and dy 75.
  const double scale = std::min(box.width() / content.width(), box.height() / content.height());
  const double dx = (box.width() - content.width() * scale) / 2.0;
  const double dy = (box.height() - content.height() * scale) / 2.0;
  return {scale, 0, 0, scale, dx, dy};
}

QRectF fittedRect(QSizeF content, QSizeF box) {
  return fitContent(content, box).mapRect(QRectF(QPointF(0, 0), content));
}

QRect pixelAligned(const QRectF& rect) {
  const int left = static_cast<int>(std::lround(rect.left()));
  const int top = static_cast<int>(std::lround(rect.top()));
  // The size comes from the rounded edges, not from a rounded width: edges 0.4 and 10.6 become 0
  // and 11, and a neighbour starting at 10.6 also starts at 11.
  return {left, top, static_cast<int>(std::lround(rect.right())) - left,
          static_cast<int>(std::lround(rect.bottom())) - top};
}

}  // namespace nrv::ui
