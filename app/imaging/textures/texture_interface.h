#pragma once

#include <QImage>
#include <memory>
#include <stdexcept>

#include "imaging/renderer/native_buffer.h"
#include "imaging/textures/texture_registry.h"

namespace nrv::imaging {

// A request the texture channel cannot carry out (unknown slot, a buffer too short for its
// size); the message says which.
class TextureChannelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The texture channel "texture_interface": the toolkit side that turns RGBA buffers from the
// renderer into images the views paint. "UpdateFrame" adopts the buffer into the image
// without a copy, so the buffer has been consumed the moment the call returns. The channel
// keeps no table of its own: a slot has a texture while the registry lists it, with the
// texture id in its value. UI thread only.
class TextureInterface {
 public:
  explicit TextureInterface(TextureRegistry& registry) : registry_(registry) {}

  // "RegisterTexture": creates the texture of a slot, lists the slot in the registry (no frame
  // yet) and returns its texture id.
  int registerTexture(int slot);
  // "UpdateFrame": wraps the RGBA buffer (width x height x 4 bytes, non-premultiplied) in the
  // image that the slot's texture shows from now on. The image owns the buffer and frees it
  // when the last holder lets go. On an error the buffer is freed and nothing changes.
  std::shared_ptr<const QImage> updateFrame(int slot, int width, int height, NativeBuffer buffer);
  // "UnregisterTexture": removes the slot's texture and its entry in the registry.
  void unregisterTexture(int slot);

  bool isRegistered(int slot) const { return registry_.contains(slot); }
  // The slots this channel makes textures for.
  TextureRegistry& registry() const { return registry_; }

 private:
  TextureRegistry& registry_;
  int nextTextureId_ = 1;
};

}  // namespace nrv::imaging
