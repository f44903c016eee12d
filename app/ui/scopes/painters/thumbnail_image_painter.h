#pragma once
// A still's decoded thumbnail, unscaled at the origin of its 160 x 90 canvas; nothing while the
// image is not decoded yet (the browser shows its progress indicator then).
#include <QImage>

class QPainter;

namespace nrv::ui {

inline constexpr int kThumbnailWidth = 160;
inline constexpr int kThumbnailHeight = 90;

class ThumbnailImagePainter {
 public:
  explicit ThumbnailImagePainter(QImage image) : image_(std::move(image)) {}

  void paint(QPainter& painter) const;

 private:
  QImage image_;
};

}  // namespace nrv::ui
