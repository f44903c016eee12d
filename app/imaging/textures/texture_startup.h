#pragma once

#include <exception>
#include <functional>

#include "imaging/renderer/renderer_service.h"

namespace nrv::imaging {

// What registering the textures needs of the application state, wired by the start-up step.
struct TextureStartupContext {
  std::function<bool()> texturesInitialized;
  std::function<void()> markTexturesInitialized;
  StatusSetter setStatus;
  std::function<void(const std::exception&)> reportError;  // to the crash reporter
};

// Registers a slot with the texture channel and the registry; false without a call when the
// slot is registered already. Throws TextureChannelError when the channel refuses.
bool registerTexture(int slot);

// The start-up step "initialize_textures": registers slots 0 to 19 (once per run).
bool initializeRenderer(const TextureStartupContext& context);

// The shutdown step "shutdown_textures": unregisters every slot in ascending order and
// empties the registry.
void shutdownTextures();

}  // namespace nrv::imaging
