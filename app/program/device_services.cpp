/*
 * Builds the run's device services in dependency order and ties them together with callbacks.
 * Capture services get one shared context of state, texture channel, renderer and registry. NDI
 * and audio exist from construction on, while camera and DeckLink are made on demand, so their
 * shutdown steps must also cope with a service that was never created.
 */
#include "program/device_services.h"

#include "core/folders/user_folders.h"
#include "core/log/log_service.h"
#include "core/state/state_holders.h"
#include "input/audio/audio_output_service.h"
#include "input/camera/camera_service.h"
#include "input/decklink/decklink_service.h"
#include "input/ndi/ndi_service.h"
#include "input/sources/capture_service.h"

namespace nrv::program {
namespace {

// The folder, or none when the platform names no documents folder (the list says so).
std::filesystem::path userFolderOrNone(std::filesystem::path (*folder)()) {
  try {
    return folder();
  } catch (const core::FolderLookupError&) {
    // An empty path stands for "no folder"; other exceptions pass through and end the
    // construction.
    return {};
  }
}

}  // namespace

// Members are built in the order the class declares them, not the order written here. The comma
// expression runs initRenderer() before the NDI service is made, and captureContext() may be
// called that early because it uses only members declared before ndi_.
DeviceServices::DeviceServices(core::StateHolders& holders,
                               const std::filesystem::path& audioLibraryFolder)
    : holders_(holders),
      ndi_((renderer_.initRenderer(),
            std::make_unique<input::NdiService>(
                captureContext(),
                input::NdiServiceOptions{.audioLibraryFolder = audioLibraryFolder}))),
      audio_(std::make_unique<input::AudioOutputService>(holders, audioLibraryFolder)),
      switcher_(holders, captures_),
      falseColor_(renderer_, holders.settings, holders.displaySettingsChanged),
      lut_(renderer_, holders.settings, holders.displaySettingsChanged),
      userFiles_(holders.settings, userFolderOrNone(core::lutsFolder),
                 userFolderOrNone(core::colormapsFolder)) {
  // Focus-assist changes of the settings (toolbar, shortcut, settings menu) reach the workers.
  input::connectPeakingUpdates(holders.settings, captures_);
  // The user's choice of output device reaches the audio of the open NDI source.
  audio_->setDeviceChangeListener(
      [this](int deviceIndex) { ndi_->changeAudioDevice(deviceIndex); });
  try {
    camera();
  } catch (...) {
    // Not kept: "initialize_cameras" creates it again and reports why it cannot.
  }
}

// Defined here because the header only forward-declares the services held by unique_ptr, and
// deleting them needs their full types.
DeviceServices::~DeviceServices() = default;

input::CaptureContext DeviceServices::captureContext() {
  return input::CaptureContext{holders_, textureChannel_, renderer_, captures_};
}

input::CameraService& DeviceServices::camera() {
  if (!camera_) camera_ = std::make_unique<input::CameraService>(captureContext());
  return *camera_;
}

input::DeckLinkService& DeviceServices::deckLink() {
  if (!deckLink_) {
    deckLink_ = std::make_unique<input::DeckLinkService>(captureContext());
  }
  return *deckLink_;
}

void DeviceServices::sendCaptureControl(const input::CaptureControl& message) {
  captures().sendCaptureControl(message);
}

void DeviceServices::shutdownNdi(std::function<void()> done) { ndi_->shutdown(std::move(done)); }

void DeviceServices::shutdownCameras(std::function<void()> done) {
  // The service object is kept after its shutdown, so a later camera() returns the same one.
  // Without a service, done is called unchecked and must not be empty.
  if (camera_) {
    camera_->shutdown(std::move(done));
    return;
  }
  core::logService().logSuccess("Library successfully disposed.", core::LogServices::camera);
  done();
}

void DeviceServices::shutdownDeckLink(std::function<void()> done) {
  if (!deckLink_) {
    if (done) done();
    return;
  }
  deckLink_->shutdown([this, done = std::move(done)] {
    // Dropped before done runs, so a deckLink() call from then on creates a new service. The
    // callback uses this, which must live until the shutdown ends.
    deckLink_.reset();
    if (done) done();
  });
}

void DeviceServices::shutdownAudio(std::function<void()> done) { audio_->dispose(std::move(done)); }

// Camera and DeckLink are passed as functions, so building the toolbar does not create them;
// devices must outlive those functions.
ui::ToolbarSources toolbarSourcesOf(DeviceServices& devices) {
  return ui::ToolbarSources{
      .state = devices.holders(),
      .textures = devices.textures(),
      .ndi = devices.ndi(),
      .camera = [&devices]() -> input::CameraService& { return devices.camera(); },
      .deckLink = [&devices]() -> input::DeckLinkService& { return devices.deckLink(); },
      .switcher = devices.sources(),
      .captures = devices.captures()};
}

}  // namespace nrv::program
