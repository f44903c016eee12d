/*
 * Mirrors one registry slot into a local copy and paints such a copy. Values arrive through
 * attach, the subscription and detach, and they all pass through show, which drops repeats and
 * calls the change handler. Painting works on the copy alone and needs no registry access.
 */
#include "ui/controls/texture_slot_watch.h"

#include "ui/controls/guarded_call.h"
#include "ui/controls/texel_max_shrink.h"

#include "imaging/textures/texture_registry.h"

#include <QPainter>

#include <algorithm>

namespace nrv::ui {

TextureSlotWatch::TextureSlotWatch(imaging::TextureRegistry& registry, int slot,
                                   std::function<void()> onChange)
    : registry_(registry), slot_(slot), onChange_(std::move(onChange)) {}

bool TextureSlotWatch::attach() {
  // The old subscription ends first, so attaching again never leaves two of them, and a failed
  // lookup leaves none.
  subscription_.cancel();
  const core::Observable<imaging::TextureSlot>* holder = registry_.find(slot_);
  if (holder == nullptr) {
    show({});
    return false;
  }
  subscription_ =
      registry_.watch(slot_, [this](const imaging::TextureSlot& value) { show(value); });
  // Takes over the value the slot already holds, without waiting for the next change.
  show(holder->value());
  return true;
}

void TextureSlotWatch::detach() {
  subscription_.cancel();
  show({});
}

void TextureSlotWatch::followRegistration(bool texturesInitialized) {
  if (texturesInitialized) {
    attach();
  } else {
    detach();
  }
}

void TextureSlotWatch::show(const imaging::TextureSlot& value) {
  if (value == current_) {
    return;
  }
  // Stored before the handler runs, so a handler that reads current() sees the new value.
  current_ = value;
  callGuarded("a texture view", onChange_);
}

void paintTexture(QPainter& painter, const QRectF& target, const imaging::TextureSlot& slot,
                  TextureFilter filter) {
  if (!slot.image || slot.image->isNull() || target.isEmpty()) {
    return;
  }
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, filter == TextureFilter::standard);
  const QImage& image = *slot.image;
  // The size the image takes on the device; a side drawn smaller than the image is shrunk
  // first so that no texel row or column is skipped, and the rest magnified texel by texel.
  const QSizeF onDevice = painter.deviceTransform().mapRect(target).size();
  // The small addition keeps a length such as 119.9999 from being cut to 119; the lower bound of 1
  // avoids an empty image.
  const auto pixels = [](double length) { return std::max(1, static_cast<int>(length + 1e-3)); };
  const QSize shrunk(std::min(image.width(), pixels(onDevice.width())),
                     std::min(image.height(), pixels(onDevice.height())));
  // When no side shrinks, the image is drawn directly and the painter does the magnifying.
  if (filter == TextureFilter::nearest && shrunk != image.size()) {
    painter.drawImage(target, shrinkKeepingBrightest(image, shrunk));
  } else {
    painter.drawImage(target, image);
  }
  painter.restore();
}

}  // namespace nrv::ui
