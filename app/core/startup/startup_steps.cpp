// The program's start-up wiring. Each part of the application adds its own entries here
// when it is built; there are no stand-in steps.
#include "core/startup/startup_steps.h"

#include "core/settings/initialize_settings.h"
#include "core/state/state_holders.h"
#include "core/state/ui_state_operations.h"

namespace nrv::core {

void createDeviceServices() {
  // In order: the renderer service, the NDI service, the camera service, the DeckLink service.
}

std::vector<StartupStep> startupSteps() {
  // In order: "initialize_textures" (pauseAfter 100 ms), "initialize_gpu",
  // "initialize_settings", "initialize_audio_devices", "initialize_cameras",
  // "initialize_decklink", "initialize_api" (StepFailure::cannotFail).
  return {
      StartupStep::synchronous("initialize_settings", "settings", "Initialized Settings",
                               [] { return initializeSettings(stateHolders()); }),
  };
}

StartupUi startupUi() {
  StartupUi ui;
  ui.setStatus = [](const std::string& text, bool isError) {
    setStatus(stateHolders().uiState, text, isError);
  };
  ui.enterMainState = [] { setAppState(stateHolders().uiState, AppState::main); };
  return ui;
}

}  // namespace nrv::core
