#pragma once

#include "core/observable/observable.h"
#include "core/state/ui_state.h"

namespace nrv::imaging {

class TextureInterface;

// Registers a slot with the texture channel and its registry; false without a call when the
// slot is registered already. Throws TextureChannelError when the channel refuses.
bool registerTexture(TextureInterface& channel, int slot);

// The start-up step "initialize_textures": registers slots 0 to 19, once per run (the UI
// state's texturesInitialized tells), with status and log lines. A refused registration
// fails the step; the slots registered before it stay.
bool initializeRenderer(TextureInterface& channel, core::Observable<core::UIState>& uiState);

// The shutdown step "shutdown_textures": unregisters every slot in ascending order and
// empties the registry.
void shutdownTextures(TextureInterface& channel);

}  // namespace nrv::imaging
