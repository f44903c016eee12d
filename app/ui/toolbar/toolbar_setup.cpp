/*
 * Joins the toolbar feature to the program's services. Their use is wrapped into callbacks: the
 * source dialog lists and opens sources through AppSourceServices, and control messages go out
 * through the capture registry. The sources are built first because the feature is handed a
 * reference to them, and for the same reason they are released last.
 */
#include "ui/toolbar/toolbar_setup.h"

#include "ui/dialogs/source_selector/app_source_services.h"
#include "ui/toolbar/toolbar_feature.h"

#include "core/log/log_service.h"
#include "core/window/main_window.h"
#include "input/camera/camera_service.h"
#include "input/decklink/decklink_service.h"
#include "input/ndi/ndi_service.h"
#include "input/sources/capture_service.h"
#include "input/sources/once_available.h"
#include "input/sources/source_control.h"

#include <memory>

namespace nrv::ui {
namespace {

using input::onceAvailable;

// Both callbacks ask for the service each time they run. A null result means there is none to ask:
// devices then gives an empty list and enumerate does nothing.
DeckLinkDeviceList deckLinkDeviceList(std::function<input::DeckLinkService&()> create) {
  const auto service = onceAvailable<input::DeckLinkService>(std::move(create));
  DeckLinkDeviceList list;
  list.devices = [service] {
    std::vector<DeckLinkDeviceEntry> devices;
    if (const input::DeckLinkService* deckLink = service()) {
      // Reads the list the service holds now; a fresh search is left to enumerate.
      for (const input::DeckLinkSource& source : deckLink->sources()) {
        devices.push_back(
            {source.device.name, source.device.modelName, source.device.persistentId});
      }
    }
    return devices;
  };
  list.enumerate = [service] {
    if (input::DeckLinkService* deckLink = service()) {
      try {
        deckLink->enumerateDeckLinkSources();  // a refused list is logged and the old one kept
      } catch (const std::exception& e) {
        // The exception stops here as a log entry, so a failed search does not reach the caller,
        // which can still ask for devices.
        core::logService().logError("Failed to enumerate devices", core::LogServices::decklink,
                                    core::LoggedError(e));
      }
    }
  };
  return list;
}

}  // namespace

// The callbacks bind to the switcher and the capture registry themselves, not to the services
// struct, which may be a temporary. Both must outlive the toolbar.
AppToolbar::AppToolbar(MainScreen& screen, core::MainWindow& window, const ToolbarSources& services,
                       std::function<void()> captureStill)
    : sources_(std::make_unique<AppSourceServices>(
          services.ndi, onceAvailable<input::CameraService>(services.camera),
          deckLinkDeviceList(services.deckLink),
          [&switcher = services.switcher](const input::OpenSourceRequest& request) {
            switcher.openSource(request);
          })) {
  ToolbarFeatureContext context{
      services.state,
      services.textures,
      core::logService(),
      *sources_,
      [&captures = services.captures](const input::CaptureControl& message) {
        captures.sendCaptureControl(message);
      },
      std::move(captureStill)};
  feature_ = std::make_unique<ToolbarFeature>(screen, &window, std::move(context));
}

AppToolbar::~AppToolbar() {
  // The feature goes first because its source dialog was given a reference to the sources.
  feature_.reset();
  sources_.reset();
}

std::unique_ptr<AppToolbar> installToolbar(MainScreen& screen, core::MainWindow& window,
                                           const ToolbarSources& services,
                                           std::function<void()> captureStill) {
  return std::make_unique<AppToolbar>(screen, window, services, std::move(captureStill));
}

}  // namespace nrv::ui
