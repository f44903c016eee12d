#include "ui/main/picture/picture_geometry.h"

#include <algorithm>

namespace nrv::ui {

bool holdsFrame(QSize textureSize) {
  return std::min(textureSize.width(), textureSize.height()) > 1;
}

QSize pictureSize(QSize liveTexture, QSize referenceTexture) {
  if (holdsFrame(liveTexture)) {
    return liveTexture;
  }
  if (holdsFrame(referenceTexture)) {
    return referenceTexture;
  }
  return kDefaultPictureSize;
}

namespace {

// The largest rectangle of `aspect` inside `area`, centred. When the area is taller than 16:9
// the box takes the full area, as a box of fixed aspect under a fixed height does.
QRectF aspectBox(const QRectF& area, double aspect) {
  if (area.width() <= 0.0 || area.height() <= 0.0) {
    return QRectF(area.center(), QSizeF(0, 0));
  }
  if (area.width() / area.height() <= aspect) {
    return area;
  }
  const QSizeF size(area.height() * aspect, area.height());
  return QRectF(QPointF(area.center().x() - size.width() / 2.0, area.top()), size);
}

}  // namespace

PictureGeometry fitPicture(const QRectF& area, QSize picture) {
  PictureGeometry geometry;
  geometry.box = aspectBox(area, kPictureBoxAspect);
  if (picture.isEmpty() || geometry.box.isEmpty()) {
    geometry.picture = QRectF(geometry.box.center(), QSizeF(0, 0));
    return geometry;
  }
  geometry.scale =
      std::min(geometry.box.width() / picture.width(), geometry.box.height() / picture.height());
  const QSizeF shown(picture.width() * geometry.scale, picture.height() * geometry.scale);
  geometry.picture =
      QRectF(geometry.box.center() - QPointF(shown.width() / 2.0, shown.height() / 2.0), shown);
  return geometry;
}

}  // namespace nrv::ui
