/*
 * Builds the application's source services over simulators that a test controls, and records each
 * request to open a source instead of carrying it out. A test first sets senders, cameras or
 * DeckLink devices, then runs a listing, either with `listEverything` or through the dialog's
 * refresh, and then reads the lists or opens a choice. The simulators are reset when the object is
 * made and again when it goes, so one test's devices do not reach the next.
 */
#pragma once
// The application's source services on simulated devices, for the selector's and the toolbar's
// tests: the real NDI service on the runtime stand-in (senders added here), the real camera
// service with the camera library on the simulated media framework (cameras set here), and a
// DeckLink device list of the test's own. What the selector opens is recorded.
#include "ui/controls/tests/wait_until.h"
#include "ui/dialogs/source_selector/app_source_services.h"

#include "core/observable/observable.h"
#include "input/camera/camera_service.h"
#include "input/ndi/ndi_service.h"
#include "input/sources/tests/capture_test_services.h"

#include "ndi_sim_control.h"
#include "nrv_mf/sim_camera_control.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace nrv::ui::testing {

// Without NRV_BUILD_DIR the libraries are looked for in "./bin", relative to the working
// directory.
inline std::filesystem::path binFolder() {
  const char* build = std::getenv("NRV_BUILD_DIR");
  return std::filesystem::path(build != nullptr ? build : ".") / "bin";
}

inline sim::SimMediaType simMode(mf::Guid format, std::uint32_t width, std::uint32_t height,
                                 std::uint32_t numerator, std::uint32_t denominator) {
  return sim::SimMediaType{mf::MFMediaType_Video, format, width, height, numerator, denominator};
}

// The link is derived from the name, so two cameras of one name also share their link.
inline sim::SimCamera simCamera(const std::u16string& name, std::vector<sim::SimStream> streams) {
  return sim::SimCamera{name, u"link:" + name, std::move(streams), sim::SampleDelivery::onDemand};
}

class SimulatedSources {
 public:
  SimulatedSources() {
    ndisim_reset();
    sim::resetSimulation();
    sim::setCameras({});
    input::NdiServiceOptions options;
    options.libraryFolder = binFolder();
    options.searchTiming = {std::chrono::milliseconds(400), std::chrono::milliseconds(40)};
    ndi_ = std::make_unique<input::NdiService>(captures_.contextFor(holders_), options);
    input::CameraServiceOptions cameraOptions;
    cameraOptions.libraryFolder = binFolder();
    cameraOptions.rendererLibraryFolder = binFolder();
    camera_ = std::make_unique<input::CameraService>(captures_.contextFor(holders_), cameraOptions);
    DeckLinkDeviceList deckLink;
    // Reads the member at call time, so devices set after construction are seen by the next read.
    deckLink.devices = [this] { return deckLink_; };
    deckLink.enumerate = [this] { ++deckLinkEnumerations; };
    services_ = std::make_unique<AppSourceServices>(
        *ndi_, [this] { return camera_.get(); }, std::move(deckLink),
        [this](const input::OpenSourceRequest& request) { opened.push_back(request); });
  }

  // The services hold a reference to the NDI service and so go first; the NDI service is disposed
  // before the simulator under it is reset.
  ~SimulatedSources() {
    services_.reset();
    ndi_->dispose();
    ndisim_reset();
    sim::resetSimulation();
  }

  void addNdiSender(const char* name, const char* url) {
    NdiSimSenderConfig config;
    ndisim_default_sender_config(&config);
    config.name = name;
    config.url = url;
    config.clock = ndisim_clock_manual;
    // A failed assertion ends this helper but not the test that called it.
    ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  }

  void setDeckLinkDevices(std::vector<DeckLinkDeviceEntry> devices) {
    deckLink_ = std::move(devices);
  }

  // Runs one NDI search and one camera enumeration to their ends.
  void listEverything() {
    // Call this with no NDI search running: `onEnd` runs at once when none was started, and the
    // flag would then be set before the running search had ended.
    bool searched = false;
    services_->enumerateNdiSources({}, [&] { searched = true; });
    bool listed = false;
    services_->enumerateCameraDevices([&] { listed = true; });
    ASSERT_TRUE(waitUntil([&] { return searched && listed; }, 10000));
  }

  AppSourceServices& services() { return *services_; }
  input::NdiService& ndi() { return *ndi_; }
  input::CameraService& camera() { return *camera_; }

  std::vector<input::OpenSourceRequest> opened;
  int deckLinkEnumerations = 0;

 private:
  std::vector<DeckLinkDeviceEntry> deckLink_;
  // The holders and captures supply the contexts of the services below, so they are declared first
  // and destroyed after them.
  core::StateHolders holders_;
  input::testing::CaptureTestServices captures_;
  std::unique_ptr<input::NdiService> ndi_;
  std::unique_ptr<input::CameraService> camera_;
  std::unique_ptr<AppSourceServices> services_;
};

}  // namespace nrv::ui::testing
