// The program's start-up wiring. Each part of the application adds its own entries here
// when it is built; there are no stand-in steps.
#include "core/startup/startup_steps.h"

#include "core/settings/initialize_settings.h"
#include "core/state/state_holders.h"
#include "core/state/ui_state_operations.h"
#include "imaging/renderer/renderer_service.h"
#include "imaging/textures/texture_startup.h"
#include "input/decklink/decklink_startup.h"

namespace nrv::core {

void createDeviceServices() {
  // In order: the renderer service, the NDI service, the camera service, the DeckLink service.
  imaging::rendererService().initRenderer();
}

namespace {

// A missing or failing DeckLink library is shown and logged by the step itself; start-up goes
// on without DeckLink devices.
StartupStep deckLinkStep() {
  StartupStep step = StartupStep::synchronous(
      "initialize_decklink", "decklink", "Initialized DeckLink",
      [] { return input::loadDeckLinkDevices(stateHolders().uiState); });
  step.failure = StepFailure::cannotFail;
  return step;
}

}  // namespace

std::vector<StartupStep> startupSteps() {
  // In order: "initialize_textures" (pauseAfter 100 ms), "initialize_gpu",
  // "initialize_settings", "initialize_audio_devices", "initialize_cameras",
  // "initialize_decklink", "initialize_api" (StepFailure::cannotFail).
  StartupStep textures =
      StartupStep::synchronous("initialize_textures", "textures", "Initialized Textures",
                               [] { return imaging::initializeRenderer(stateHolders().uiState); });
  textures.pauseAfter = std::chrono::milliseconds(100);
  return {
      std::move(textures),
      StartupStep::synchronous(
          "initialize_gpu", "gpu", "Initialized GPU",
          [] { return imaging::rendererService().checkGpuAndRenderer(stateHolders().uiState); }),
      StartupStep::synchronous("initialize_settings", "settings", "Initialized Settings",
                               [] { return initializeSettings(stateHolders()); }),
      deckLinkStep(),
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
