#pragma once
// Follows one texture slot of the registry: keeps a copy of the slot's latest value (the copy
// keeps the image alive) and calls back on every change. The registry's holders exist only
// between start-up and shutdown, so the watch never keeps a pointer to one: it looks the slot up
// again when attached and, detached or unregistered, shows an empty slot.
#include "core/observable/subscription.h"
#include "imaging/textures/texture_slot.h"

#include <QSize>

#include <functional>

namespace nrv::imaging {
class TextureRegistry;
}

class QPainter;
class QRectF;

namespace nrv::ui {

class TextureSlotWatch {
 public:
  TextureSlotWatch(imaging::TextureRegistry& registry, int slot, std::function<void()> onChange);

  // Looks the slot up and follows it; false (an empty slot) when it is not registered.
  bool attach();
  // Stops following and shows an empty slot.
  void detach();
  bool isAttached() const { return subscription_.isActive(); }
  // Attaches while the textures are registered, detaches otherwise.
  void followRegistration(bool texturesInitialized);

  int slot() const { return slot_; }
  const imaging::TextureSlot& current() const { return current_; }
  QSize size() const { return {current_.width, current_.height}; }

 private:
  void show(const imaging::TextureSlot& value);

  imaging::TextureRegistry& registry_;
  int slot_;
  std::function<void()> onChange_;
  imaging::TextureSlot current_;
  core::Subscription subscription_;
};

enum class TextureFilter {
  standard,  // the toolkit's default smooth sampling
  nearest,   // scope images: magnified, each texel a block; shrunk, the brightest texels kept
};

// Paints the slot's image into `target`; nothing while the slot has no image.
void paintTexture(QPainter& painter, const QRectF& target, const imaging::TextureSlot& slot,
                  TextureFilter filter);

}  // namespace nrv::ui
