/*
 * Hands out texture ids for slots and wraps the renderer's pixel buffers in QImages without
 * copying them. A slot has to be registered before a frame for it is accepted, and the registry
 * entry made at registration is what later calls check. updateFrame only returns the new image: it
 * does not write it to the registry, so the caller has to publish it for the watchers to see it.
 * Refused requests leave as TextureChannelError.
 */
#include "imaging/textures/texture_interface.h"

#include <limits>
#include <memory>
#include <string>

#include "imaging/renderer/frame_layout.h"
#include "imaging/textures/texture_ids.h"

namespace nrv::imaging {
namespace {

// The image's clean-up: the buffer it adopted frees its block, or gives it back to its pool.
void letGoOfAdoptedBuffer(void* held) { delete static_cast<NativeBuffer*>(held); }

std::string slotText(int slot) { return "texture slot " + std::to_string(slot); }

}  // namespace

int TextureInterface::registerTexture(int slot) {
  if (!texture_ids::isValidSlot(slot)) {
    throw TextureChannelError("There is no " + slotText(slot) + ".");
  }
  if (isRegistered(slot)) {
    throw TextureChannelError(slotText(slot) + " already has a texture.");
  }
  // Ids count up from 1 and are not reused, so a slot that is removed and registered again gets a
  // new one. Both checks come first, so a refused call uses up no id.
  const int textureId = nextTextureId_++;
  registry_.add(slot, TextureSlot{textureId, 0, 0, nullptr});
  return textureId;
}

std::shared_ptr<const QImage> TextureInterface::updateFrame(int slot, int width, int height,
                                                            NativeBuffer buffer) {
  if (!isRegistered(slot)) {
    throw TextureChannelError(slotText(slot) + " has no texture.");
  }
  // Keeps the bytes of one row within int: at 4 bytes a pixel the widest frame is 2147483647 / 4 =
  // 536870911 pixels. The check for positive sizes also makes the unsigned casts below exact.
  constexpr int maxWidth = std::numeric_limits<int>::max() / static_cast<int>(rgbaBytesPerPixel);
  if (width <= 0 || height <= 0 || width > maxWidth) {
    throw TextureChannelError("A frame of " + std::to_string(width) + " x " +
                              std::to_string(height) + " cannot be shown in " + slotText(slot) +
                              ".");
  }
  const std::uint64_t needed =
      rgbaImageBytes(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height));
  // A longer buffer is accepted. At 4 bytes a pixel, 1920 x 1080 needs 8294400 bytes, and one byte
  // less is refused.
  if (buffer.sizeBytes() < needed) {
    throw TextureChannelError("A frame of " + std::to_string(width) + " x " +
                              std::to_string(height) + " needs " + std::to_string(needed) +
                              " bytes, the buffer for " + slotText(slot) + " holds " +
                              std::to_string(buffer.sizeBytes()) + ".");
  }
  // The buffer object moves to the heap because the image's clean-up receives its address and
  // deletes it long after this call has returned. Until release() the unique_ptr frees it on every
  // way out.
  auto held = std::make_unique<NativeBuffer>(std::move(buffer));
  QImage image(held->data(), width, height,
               static_cast<qsizetype>(width) * static_cast<qsizetype>(rgbaBytesPerPixel),
               QImage::Format_RGBA8888, letGoOfAdoptedBuffer, held.get());
  if (image.isNull()) {
    // Qt refused the size; it has not taken the buffer, which goes with `held`.
    throw TextureChannelError("Qt could not make an image of " + std::to_string(width) + " x " +
                              std::to_string(height) + " for " + slotText(slot) + ".");
  }
  // Without this both the image and `held` would delete the buffer.
  held.release();  // NOLINT(bugprone-unused-return-value): the image lets go of it now
  return std::make_shared<const QImage>(std::move(image));
}

void TextureInterface::unregisterTexture(int slot) {
  if (!registry_.remove(slot)) {
    throw TextureChannelError(slotText(slot) + " has no texture.");
  }
}

}  // namespace nrv::imaging
