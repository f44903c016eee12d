// The program's start-up wiring. Each part of the application adds its own entries here
// when it is built; there are no stand-in steps.
#include "program/startup_steps.h"

#include "program/device_services.h"

#include <chrono>
#include <optional>

#include "core/concurrency/main_thread_call.h"
#include "core/log/log_service.h"
#include "core/settings/initialize_settings.h"
#include "core/state/state_holders.h"
#include "core/state/ui_state_operations.h"
#include "imaging/renderer/renderer_service.h"
#include "imaging/textures/texture_startup.h"
#include "input/api/api_server.h"
#include "input/api/api_startup.h"
#include "input/api/sources_document.h"
#include "input/audio/audio_output_service.h"
#include "input/camera/camera_service.h"
#include "input/camera/camera_startup.h"
#include "input/decklink/decklink_service.h"
#include "input/decklink/decklink_startup.h"
#include "input/ndi/ndi_service.h"
#include "input/sources/once_available.h"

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
        return input::loadDeckLinkDevices(holders.uiState, [&devices]() -> input::DeckLinkService& {
          return devices.deckLink();
        });
      });
  step.failure = core::StepFailure::cannotFail;
  return step;
}

// How long a request waits for the main thread to hand over the source lists.
constexpr std::chrono::milliseconds kSourceListsWait{2000};

// The three lists as they stand now; none once shutdown has begun (the services are going
// away and must not be made again). Main thread.
std::function<std::optional<input::SourceLists>()> currentSourceLists(StateHolders& holders,
                                                                      DeviceServices& devices) {
  auto camera = input::onceAvailable<input::CameraService>(
      [&devices]() -> input::CameraService& { return devices.camera(); });
  auto deckLink = input::onceAvailable<input::DeckLinkService>(
      [&devices]() -> input::DeckLinkService& { return devices.deckLink(); });
  return [&holders, &devices, camera, deckLink]() -> std::optional<input::SourceLists> {
    if (holders.uiState.value().appState == core::AppState::shutdown) return std::nullopt;
    input::SourceLists lists;
    lists.ndi = devices.ndi().sources().value();
    if (const input::CameraService* cameras = camera()) lists.cameras = cameras->devices();
    if (const input::DeckLinkService* deckLinks = deckLink()) lists.deckLink = deckLinks->sources();
    return lists;
  };
}

StartupStep apiStep(StateHolders& holders, input::ApiServer& api) {
  StartupStep step =
      StartupStep::synchronous("initialize_api", "api", "Initialized API Server", [&holders, &api] {
        input::startApiServer(api, holders.uiState);
        return true;
      });
  step.failure = core::StepFailure::cannotFail;
  return step;
}

}  // namespace

std::unique_ptr<input::ApiServer> createApiServer(StateHolders& holders, DeviceServices& devices,
                                                  std::string bindAddress, int port) {
  input::ApiServerOptions options;
  options.bindAddress = std::move(bindAddress);
  options.port = port;
  options.handlers.sourcesDocument =
      [lists = currentSourceLists(holders, devices)]() -> std::optional<std::string> {
    // The lists are copied on the main thread; the document is built on the request's thread.
    const std::optional<std::optional<input::SourceLists>> current =
        core::callOnMain<std::optional<input::SourceLists>>(lists, kSourceListsWait);
    if (!current || !*current) return std::nullopt;
    return input::buildSourcesJson(**current);
  };
  options.handlers.logRequest = [](std::string line) {
    core::postLog(core::LogLevel::info, core::LogServices::api, std::move(line));
  };
  return std::make_unique<input::ApiServer>(std::move(options));
}

std::vector<StartupStep> startupSteps(StateHolders& holders, DeviceServices& devices,
                                      input::ApiServer& api) {
  // In order: "initialize_textures" (pauseAfter 100 ms), "initialize_gpu",
  // "initialize_settings", "initialize_audio_devices", "initialize_cameras",
  // "initialize_decklink", "initialize_api" (StepFailure::cannotFail).
  std::vector<StartupStep> steps;
  StartupStep textures = StartupStep::synchronous(
      "initialize_textures", "textures", "Initialized Textures", [&holders, &devices] {
        return imaging::initializeRenderer(devices.textureChannel(), holders.uiState);
      });
  textures.pauseAfter = std::chrono::milliseconds(100);
  steps.push_back(std::move(textures));
  steps.push_back(StartupStep::synchronous(
      "initialize_gpu", "gpu", "Initialized GPU",
      [&holders, &devices] { return devices.renderer().checkGpuAndRenderer(holders.uiState); }));
  // The renderer takes the saved false-colour map and LUT as soon as the settings are read, so
  // the first frame and the menus agree.
  steps.push_back(StartupStep::synchronous("initialize_settings", "settings",
                                           "Initialized Settings", [&holders, &devices] {
                                             const bool read = core::initializeSettings(holders);
                                             devices.falseColor().start();
                                             devices.lut().start();
                                             return read;
                                           }));
  steps.push_back(audioStep(holders, devices));
  steps.push_back(cameraStep(holders, devices));
  steps.push_back(deckLinkStep(holders, devices));
  steps.push_back(apiStep(holders, api));
  return steps;
}

core::StartupUi startupUi(StateHolders& holders) {
  core::StartupUi ui;
  ui.setStatus = [&holders](const std::string& text, bool isError) {
    core::setStatus(holders.uiState, text, isError);
  };
  // Shutdown may have begun while the last step ran; the state never goes back.
  ui.enterMainState = [&holders] {
    if (holders.uiState.value().appState != core::AppState::shutdown) {
      core::setAppState(holders.uiState, core::AppState::main);
    }
  };
  return ui;
}

std::vector<core::ShutdownPhase> shutdownPhases(StateHolders& holders, DeviceServices& devices,
                                                core::LogService& log) {
  using core::ShutdownPhase;
  std::vector<ShutdownPhase> phases;
  const auto phase = [&phases](std::string operation, std::optional<std::string> status,
                               std::function<void(std::function<void()>)> work) -> ShutdownPhase& {
    ShutdownPhase next;
    next.operation = std::move(operation);
    next.statusText = std::move(status);
    next.work = std::move(work);
    return phases.emplace_back(std::move(next));
  };
  phase("shutdown_ndi", "Shutting down NDI\u00AE...", [&devices](std::function<void()> done) {
    devices.shutdownNdi(std::move(done));
  }).breadcrumb = {"ndi", "Disposed NDI Service"};
  phase("shutdown_cameras", "Shutting down Cameras...", [&devices](std::function<void()> done) {
    devices.shutdownCameras(std::move(done));
  }).breadcrumb = {"camera", "Camera Library Disposed"};
  phase("shutdown_decklink", "Shutting down DeckLink...", [&devices](std::function<void()> done) {
    devices.shutdownDeckLink(std::move(done));
  }).breadcrumb = {"decklink", "DeckLink Library Disposed"};
  ShutdownPhase& audio =
      phase("shutdown_audio", "Shutting down Audio...",
            [&devices](std::function<void()> done) { devices.shutdownAudio(std::move(done)); });
  audio.breadcrumb = {"audio", "Audio Service Disposed"};
  audio.after = [&log] { log.logSuccess("Disposed Audio.", core::LogServices::audio); };
  ShutdownPhase& textures = phase("shutdown_textures", "Shutting down renderer...",
                                  ShutdownPhase::synchronous([&devices] {
                                    imaging::shutdownTextures(devices.textureChannel());
                                  }));
  // The views stop showing the textures before they go.
  textures.before = [&holders] {
    holders.uiState.update([](core::UIState next) {
      next.texturesInitialized = false;
      return next;
    });
  };
  textures.after = [&log] { log.logSuccess("Disposed Textures.", core::LogServices::textures); };
  phase("shutdown_gpu", std::nullopt,
        ShutdownPhase::synchronous([&devices] { devices.renderer().releaseRendererResources(); }));
  ShutdownPhase& logger = phase("shutdown_logger", "Closing...",
                                ShutdownPhase::synchronous([&log] { log.closeLogService(); }));
  logger.before = [&log] { log.logInfo("Exiting..."); };
  return phases;
}

core::ShutdownUi shutdownUi(StateHolders& holders) {
  core::ShutdownUi ui;
  ui.setStatus = [&holders](const std::string& text) {
    core::setStatus(holders.uiState, text, false);
  };
  ui.hasBegun = [&holders] { return holders.uiState.value().appState == core::AppState::shutdown; };
  ui.begin = [&holders] { core::setAppState(holders.uiState, core::AppState::shutdown); };
  return ui;
}

}  // namespace nrv::program
