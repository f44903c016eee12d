#include "imaging/textures/texture_startup.h"

#include <exception>
#include <string>

#include "core/crash/crash_reporter.h"
#include "core/log/log_service.h"
#include "core/state/ui_state_operations.h"
#include "imaging/textures/texture_ids.h"
#include "imaging/textures/texture_interface.h"
#include "imaging/textures/texture_registry.h"

namespace nrv::imaging {

bool registerTexture(int slot) {
  TextureRegistry& registry = textureRegistry();
  if (registry.contains(slot)) {
    return false;
  }
  const int textureId = textureInterface().registerTexture(slot);
  registry.add(slot, TextureSlot{textureId, 0, 0, nullptr});
  return true;
}

bool initializeRenderer(core::Observable<core::UIState>& uiState) {
  auto& log = core::logService();
  if (!uiState.value().texturesInitialized) {
    core::setStatus(uiState, "Initializing renderer...");
    log.logInfo("Initializing textures...", core::LogServices::textures);
    try {
      textureRegistry().clear();
      for (int slot = 0; slot < texture_ids::count; ++slot) {
        registerTexture(slot);
      }
    } catch (const std::exception& error) {
      core::setStatus(uiState, std::string("ERROR initializing renderer:\n") + error.what(), true);
      log.logFatal("Failed initializing textured", core::LogServices::textures, error);
      core::crashReporter().captureException(std::current_exception(), "initialize_textures");
      return false;
    }
    uiState.update([](core::UIState state) {
      state.texturesInitialized = true;
      return state;
    });
  }
  log.logSuccess("Initialized textures.", core::LogServices::textures);
  return true;
}

void shutdownTextures() {
  TextureRegistry& registry = textureRegistry();
  TextureInterface& channel = textureInterface();
  for (int slot : registry.registeredSlots()) {
    if (channel.isRegistered(slot)) {
      channel.unregisterTexture(slot);
    }
  }
  registry.clear();
}

}  // namespace nrv::imaging
