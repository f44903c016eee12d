// The program's start-up wiring. Each part of the application adds its own entries here
// when it is built; there are no stand-in steps.
#include "program/startup_steps.h"

#include "core/settings/initialize_settings.h"
#include "core/state/state_holders.h"
#include "core/state/ui_state_operations.h"
#include "imaging/renderer/renderer_service.h"
#include "imaging/textures/texture_startup.h"
#include "input/camera/camera_service.h"
#include "input/camera/camera_startup.h"
#include "input/decklink/decklink_startup.h"
#include "input/ndi/ndi_service.h"

namespace nrv::core {
namespace {

void showStatus(const std::string& text, bool is_error) {
  if (const auto set = startupUi().setStatus) set(text, is_error);
}

StartupStep cameraStep() {
  StartupStep step;
  step.name = "initialize_cameras";
  step.breadcrumbCategory = "camera";
  step.breadcrumbMessage = "Initialized Cameras";
  step.work = [](StepDone done) { input::loadCameras(showStatus, std::move(done)); };
  return step;
}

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

void createDeviceServices() {
  // In order: the renderer service, the NDI service, the camera service, the DeckLink service.
  imaging::rendererService().initRenderer();
  // The NDI service logs its own failures and leaves the program running without NDI.
  input::ndiService();
  try {
    input::cameraService();
  } catch (...) {
    // Not kept: "initialize_cameras" creates it again and reports why it cannot.
  }
}

std::vector<StartupStep> startupSteps() {
  // In order: "initialize_textures" (pauseAfter 100 ms), "initialize_gpu",
  // "initialize_settings", "initialize_audio_devices", "initialize_cameras",
  // "initialize_decklink", "initialize_api" (StepFailure::cannotFail).
  std::vector<StartupStep> steps;
  StartupStep textures =
      StartupStep::synchronous("initialize_textures", "textures", "Initialized Textures",
                               [] { return imaging::initializeRenderer(stateHolders().uiState); });
  textures.pauseAfter = std::chrono::milliseconds(100);
  steps.push_back(std::move(textures));
  steps.push_back(StartupStep::synchronous(
      "initialize_gpu", "gpu", "Initialized GPU",
      [] { return imaging::rendererService().checkGpuAndRenderer(stateHolders().uiState); }));
  steps.push_back(StartupStep::synchronous("initialize_settings", "settings", "Initialized Settings",
                                           [] { return initializeSettings(stateHolders()); }));
  steps.push_back(cameraStep());
  steps.push_back(deckLinkStep());
  return steps;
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
