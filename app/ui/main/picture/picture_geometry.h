#pragma once
// The size the picture is laid out at and where it lands in the view: the picture stack is
// scaled uniformly to fit (contain, centred) a box of aspect 16:9.
#include <QRectF>
#include <QSize>

namespace nrv::ui {

inline constexpr double kPictureBoxAspect = 16.0 / 9.0;
inline constexpr QSize kDefaultPictureSize{1920, 1080};

// A texture whose shorter side is 1 or less stands for "no frame yet".
bool holdsFrame(QSize textureSize);

// The live picture's size, else the reference picture's, else 1920 x 1080.
QSize pictureSize(QSize liveTexture, QSize referenceTexture);

struct PictureGeometry {
  QRectF box;          // the 16:9 box in view coordinates
  QRectF picture;      // where the picture's w x h lands, contained and centred in the box
  double scale = 0.0;  // view pixels per picture pixel (uniform)

  // Maps a point in picture pixels to view coordinates.
  QPointF toView(QPointF picturePoint) const { return picture.topLeft() + picturePoint * scale; }
  friend bool operator==(const PictureGeometry&, const PictureGeometry&) = default;
};

// `area` is the space the picture has in the view.
PictureGeometry fitPicture(const QRectF& area, QSize picture);

}  // namespace nrv::ui
