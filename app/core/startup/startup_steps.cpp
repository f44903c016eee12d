// The program's start-up wiring. Each part of the application adds its own entries here
// when it is built; there are no stand-in steps.
#include "core/startup/startup_steps.h"

namespace nrv::core {

void createDeviceServices() {
  // In order: the renderer service, the NDI service, the camera service, the DeckLink service.
}

std::vector<StartupStep> startupSteps() {
  // In order: "initialize_textures" (pauseAfter 100 ms), "initialize_gpu",
  // "initialize_settings", "initialize_audio_devices", "initialize_cameras",
  // "initialize_decklink", "initialize_api" (StepFailure::cannotFail).
  return {};
}

StartupUi startupUi() {
  // The application state holders give setStatus and enterMainState.
  return {};
}

}  // namespace nrv::core
