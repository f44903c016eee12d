#pragma once

#include <QImage>
#include <memory>

namespace nrv::imaging {

// What one texture slot shows now. `id` is the texture id the texture channel handed out at
// registration; width and height are 0 and image is null until the first frame. The image
// owns the renderer's RGBA buffer it wraps, so a view that holds it keeps the pixels alive.
struct TextureSlot {
  int id = 0;
  int width = 0;
  int height = 0;
  std::shared_ptr<const QImage> image;

  // Images compare by identity: a new frame is a new image even with the same pixels.
  friend bool operator==(const TextureSlot&, const TextureSlot&) = default;
};

}  // namespace nrv::imaging
