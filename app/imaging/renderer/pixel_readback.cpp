/*
 * Answers a colour picker query by choosing the live or reference side, looking up that picture's
 * size in the texture registry, clamping the position into it and asking the service for the
 * pixel.
 */
#include "imaging/renderer/pixel_readback.h"

#include <algorithm>

#include "imaging/renderer/renderer_service.h"
#include "imaging/textures/texture_ids.h"
#include "imaging/textures/texture_registry.h"

namespace nrv::imaging {
namespace {

// Clamps a coordinate into 0..size-1; a side of 0 (no frame yet) only clamps below.
std::uint32_t clampToFrame(int coordinate, int size) {
  // For a size of 1920, 2000 becomes 1919 and -5 becomes 0. For a size of 0 the upper bound is the
  // coordinate itself or 0, since std::clamp needs an upper bound not below the lower one.
  const int upper = size > 0 ? size - 1 : std::max(coordinate, 0);
  return static_cast<std::uint32_t>(std::clamp(coordinate, 0, upper));
}

}  // namespace

core::PixelColor getColorAtPixel(RendererService& service, const TextureRegistry& textures, int x,
                                 int y, bool isReference) {
  const int pictureSlot = isReference ? texture_ids::pictureReference : texture_ids::picture;
  int width = 0;
  int height = 0;
  if (const auto* slot = textures.find(pictureSlot)) {
    width = slot->value().width;
    height = slot->value().height;
  }
  return service.readPixelColor(clampToFrame(x, width), clampToFrame(y, height),
                                isReference ? RendererInstance::reference : RendererInstance::live);
}

}  // namespace nrv::imaging
