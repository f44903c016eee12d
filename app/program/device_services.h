// The device-side services of one run: the texture slots and their channel, the renderer service,
// the registry of capture services, the NDI, camera and DeckLink services listed in it, the
// source switcher over them and the renderer's false-colour and LUT controls. Each is made after
// what it uses and ends before it. The program creates them before the window, passes them to the
// start-up steps, the window and the toolbar, and ends them when the run ends (after the event
// loop, before the Qt application). UI thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "imaging/lut/false_color_control.h"
#include "imaging/lut/lut_control.h"
#include "imaging/lut/user_file_lists.h"
#include "imaging/renderer/renderer_service.h"
#include "imaging/textures/texture_interface.h"
#include "imaging/textures/texture_registry.h"
#include "input/sources/capture_service.h"
#include "input/sources/source_control.h"
#include "native/native_library.h"
#include "ui/toolbar/toolbar_setup.h"

namespace nrv::core {
struct StateHolders;
}

namespace nrv::input {
class AudioOutputService;
class CameraService;
class DeckLinkService;
class NdiService;
}  // namespace nrv::input

namespace nrv::program {

class DeviceServices {
 public:
  // In order: initialises the renderer, creates the NDI service (which logs its own failures and
  // leaves the run without NDI) and tries the camera service once; a camera library that cannot be
  // used is tried again, and reported, by "initialize_cameras". The audio library is loaded from
  // audioLibraryFolder (bin/ beside the program, unless a test says otherwise).
  explicit DeviceServices(
      core::StateHolders& holders,
      const std::filesystem::path& audioLibraryFolder = native::programLibraryFolder());
  ~DeviceServices();
  DeviceServices(const DeviceServices&) = delete;
  DeviceServices& operator=(const DeviceServices&) = delete;

  core::StateHolders& holders() { return holders_; }
  // The texture slots the views show, and the channel through which the renderer's images
  // reach them.
  imaging::TextureRegistry& textures() { return textures_; }
  imaging::TextureInterface& textureChannel() { return textureChannel_; }
  imaging::RendererService& renderer() { return renderer_; }
  // Where each capture service is listed while it lives.
  input::CaptureServiceRegistry& captures() { return captures_; }

  input::NdiService& ndi() { return *ndi_; }
  // The camera and DeckLink services, created at the first call from bin/ beside the program.
  // A creation that throws keeps no service, so the next call tries again.
  input::CameraService& camera();
  input::DeckLinkService& deckLink();
  input::SourceSwitcher& sources() { return switcher_; }
  // Hands a control message to every capture worker that runs.
  void sendCaptureControl(const input::CaptureControl& message);
  // Both started by "initialize_settings" once the saved map and LUT are known.
  imaging::FalseColorControl& falseColor() { return falseColor_; }
  imaging::LutControl& lut() { return lut_; }
  // The files of the LUT and colormap folders, as the menus list them.
  imaging::UserFileLists& userFiles() { return userFiles_; }
  // The audio output; its library is loaded by "initialize_audio_devices".
  input::AudioOutputService& audio() { return *audio_; }

  // The shutdown steps "shutdown_ndi", "shutdown_cameras" and "shutdown_decklink": each stops
  // its service's workers in order and runs done on the main thread; a service never created
  // is done at once.
  void shutdownNdi(std::function<void()> done);
  void shutdownCameras(std::function<void()> done);
  void shutdownDeckLink(std::function<void()> done);
  // "shutdown_audio": ends the audio library, then its log worker.
  void shutdownAudio(std::function<void()> done);

 private:
  input::CaptureContext captureContext();

  core::StateHolders& holders_;
  imaging::TextureRegistry textures_;
  imaging::TextureInterface textureChannel_{textures_};
  imaging::RendererService renderer_;
  input::CaptureServiceRegistry captures_;
  std::unique_ptr<input::NdiService> ndi_;
  std::unique_ptr<input::CameraService> camera_;
  std::unique_ptr<input::DeckLinkService> deckLink_;
  std::unique_ptr<input::AudioOutputService> audio_;
  input::SourceSwitcher switcher_;
  imaging::FalseColorControl falseColor_;
  imaging::LutControl lut_;
  imaging::UserFileLists userFiles_;
};

// The services as the toolbar's source selector reaches them.
ui::ToolbarSources toolbarSourcesOf(DeviceServices& devices);

}  // namespace nrv::program
