// The program's start-up wiring. Each part of the application adds its own entries here
// when it is built; there are no stand-in steps.
#include "program/startup_steps.h"

#include "program/device_services.h"

#include "core/settings/initialize_settings.h"
#include "core/state/state_holders.h"
#include "core/state/ui_state_operations.h"
#include "imaging/renderer/renderer_service.h"
#include "imaging/textures/texture_startup.h"
#include "input/audio/audio_output_service.h"
#include "input/camera/camera_service.h"
#include "input/decklink/decklink_service.h"
#include "input/camera/camera_startup.h"
#include "input/decklink/decklink_startup.h"

namespace nrv::program {
namespace {

using core::StartupStep;
using core::StateHolders;
using core::StepDone;

// No output device, or no audio library, leaves the run without audio: the step shows and
// logs its own trouble, and cameras, DeckLink and the API still start.
StartupStep audioStep(StateHolders& holders, DeviceServices& devices) {
  StartupStep step = StartupStep::synchronous(
      "initialize_audio_devices", "audio", "Initialized Audio Devices", [&holders, &devices] {
        return devices.audio().initializeAudioDevices(startupUi(holders).setStatus);
      });
  step.failure = core::StepFailure::cannotFail;
  return step;
}

StartupStep cameraStep(StateHolders& holders, DeviceServices& devices) {
  StartupStep step;
  step.name = "initialize_cameras";
  step.breadcrumbCategory = "camera";
  step.breadcrumbMessage = "Initialized Cameras";
  step.work = [&holders, &devices](StepDone done) {
    const core::StartupUi ui = startupUi(holders);
    input::loadCameras(ui.setStatus, std::move(done),
                       [&devices]() -> input::CameraService& { return devices.camera(); });
  };
  return step;
}

// A missing or failing DeckLink library is shown and logged by the step itself; start-up goes
// on without DeckLink devices.
StartupStep deckLinkStep(StateHolders& holders, DeviceServices& devices) {
  StartupStep step = StartupStep::synchronous(
      "initialize_decklink", "decklink", "Initialized DeckLink", [&holders, &devices] {
        return input::loadDeckLinkDevices(
            holders.uiState, [&devices]() -> input::DeckLinkService& { return devices.deckLink(); });
      });
  step.failure = core::StepFailure::cannotFail;
  return step;
}

}  // namespace

std::vector<StartupStep> startupSteps(StateHolders& holders, DeviceServices& devices) {
  // In order: "initialize_textures" (pauseAfter 100 ms), "initialize_gpu",
  // "initialize_settings", "initialize_audio_devices", "initialize_cameras",
  // "initialize_decklink", "initialize_api" (StepFailure::cannotFail).
  std::vector<StartupStep> steps;
  StartupStep textures =
      StartupStep::synchronous("initialize_textures", "textures", "Initialized Textures",
                               [&holders] { return imaging::initializeRenderer(holders.uiState); });
  textures.pauseAfter = std::chrono::milliseconds(100);
  steps.push_back(std::move(textures));
  steps.push_back(StartupStep::synchronous(
      "initialize_gpu", "gpu", "Initialized GPU",
      [&holders] { return imaging::rendererService().checkGpuAndRenderer(holders.uiState); }));
  steps.push_back(StartupStep::synchronous("initialize_settings", "settings",
                                           "Initialized Settings",
                                           [&holders] { return core::initializeSettings(holders); }));
  steps.push_back(audioStep(holders, devices));
  steps.push_back(cameraStep(holders, devices));
  steps.push_back(deckLinkStep(holders, devices));
  return steps;
}

core::StartupUi startupUi(StateHolders& holders) {
  core::StartupUi ui;
  ui.setStatus = [&holders](const std::string& text, bool isError) {
    core::setStatus(holders.uiState, text, isError);
  };
  ui.enterMainState = [&holders] { core::setAppState(holders.uiState, core::AppState::main); };
  return ui;
}

}  // namespace nrv::program
