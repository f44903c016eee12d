/*
 * Fills the slot table at start-up, reporting to the UI state, the log and the crash reporter, and
 * empties it at shutdown. The texturesInitialized flag decides whether the slots are registered,
 * and it is set only once the whole loop has succeeded. initializeRenderer turns a channel
 * exception into false, while registerTexture and shutdownTextures let it through to their caller.
 */
#include "imaging/textures/texture_startup.h"

#include <exception>
#include <string>

#include "core/crash/crash_reporter.h"
#include "core/log/log_service.h"
#include "core/state/ui_state_operations.h"
#include "imaging/textures/texture_ids.h"
#include "imaging/textures/texture_interface.h"

namespace nrv::imaging {

bool registerTexture(TextureInterface& channel, int slot) {
  if (channel.isRegistered(slot)) {
    return false;
  }
  channel.registerTexture(slot);
  return true;
}

bool initializeRenderer(TextureInterface& channel, core::Observable<core::UIState>& uiState) {
  auto& log = core::logService();
  if (!uiState.value().texturesInitialized) {
    core::setStatus(uiState, "Initializing renderer...");
    log.logInfo("Initializing textures...", core::LogServices::textures);
    try {
      // A slot that has a texture already is refused: the step fails.
      for (int slot = 0; slot < texture_ids::count; ++slot) {
        channel.registerTexture(slot);
      }
    } catch (const std::exception& error) {
      core::setStatus(uiState, std::string("ERROR initializing renderer:\n") + error.what(), true);
      log.logFatal("Failed initializing textured", core::LogServices::textures, error);
      // std::current_exception() yields the caught error only inside this handler, so the report
      // has to be made here.
      core::crashReporter().captureException(std::current_exception(), "initialize_textures");
      return false;
    }
    uiState.update([](core::UIState state) {
      state.texturesInitialized = true;
      return state;
    });
  }
  // Outside the check on the flag, so a repeated run that registers nothing logs this line too.
  log.logSuccess("Initialized textures.", core::LogServices::textures);
  return true;
}

void shutdownTextures(TextureInterface& channel) {
  // registeredSlots() returns a list of its own, so removing entries from the map does not disturb
  // the loop.
  for (int slot : channel.registry().registeredSlots()) {
    channel.unregisterTexture(slot);
  }
}

}  // namespace nrv::imaging
