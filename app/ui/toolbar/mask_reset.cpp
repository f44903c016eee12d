/*
 * Picks the picture size a mask is measured against and computes the rectangle in its middle. The
 * live slot is asked first, then the reference slot, then a fixed size is used.
 */
#include "ui/toolbar/mask_reset.h"

#include "imaging/textures/texture_ids.h"
#include "imaging/textures/texture_registry.h"

#include <algorithm>
#include <optional>

namespace nrv::ui {
namespace {

constexpr core::SizeF kFallbackSize{1920.0, 1080.0};

std::optional<core::SizeF> slotSize(const imaging::TextureRegistry& textures, int slot,
                                    int minimumShortSide) {
  const auto* holder = textures.find(slot);
  if (holder == nullptr) {
    return std::nullopt;
  }
  const imaging::TextureSlot& value = holder->value();
  // The limit itself is refused: with 0 an empty live slot fails, and with 1 a reference of 1920 x
  // 1 fails too.
  if (std::min(value.width, value.height) <= minimumShortSide) {
    return std::nullopt;
  }
  return core::SizeF{static_cast<double>(value.width), static_cast<double>(value.height)};
}

}  // namespace

core::SizeF maskReferenceSize(const imaging::TextureRegistry& textures) {
  namespace ids = imaging::texture_ids;
  if (const auto live = slotSize(textures, ids::picture, 0)) {
    return *live;
  }
  if (const auto reference = slotSize(textures, ids::pictureReference, 1)) {
    return *reference;
  }
  return kFallbackSize;
}

core::RectF centredThird(core::SizeF size) {
  const double width = size.width / 3.0;
  const double height = size.height / 3.0;
  // The far edges lie at two thirds: 1920 x 1080 gives 640, 360, 1280, 720.
  return core::RectF{width, height, width + width, height + height};
}

}  // namespace nrv::ui
