#include "input/camera/camera_service.h"

#include <thread>

#include "core/concurrency/main_thread.h"
#include "core/crash/crash_reporter.h"
#include "core/log/log_service.h"
#include "input/camera/camera_device_reader.h"

namespace nrv::input {
namespace {

using core::LogServices;

constexpr int kLogWorkerEndChecks = 21;
constexpr std::chrono::milliseconds kLogWorkerEndCheckPeriod{250};

std::unique_ptr<CameraService>& serviceSlot() {
  static std::unique_ptr<CameraService> service;
  return service;
}

}  // namespace

CameraService::CameraService(std::filesystem::path libraryFolder)
    : libraryFolder_(std::move(libraryFolder)),
      binding_(std::make_unique<CameraBinding>(libraryFolder_)),
      self_(std::make_shared<CameraService*>(this)) {
  // The library logs only on its UTF-16 channel.
  binding_->setLogCallbacks(nullptr, &onCameraNativeLogUtf16);
  logWorker_ = std::make_unique<CameraLogWorker>(
      libraryFolder_, [weak = std::weak_ptr<CameraService*>(self_)] {
        const auto self = weak.lock();
        if (!self || !(*self)->logWorker_) return;
        (*self)->logWorker_.reset();
        core::logService().logInfo("Ended Log Isolate", LogServices::camera);
      });
  core::logService().logInfo("Started Log Isolate", LogServices::camera);
  const nrv_cam_result_e result = binding_->initialize();
  if (result == nrv_cam_result_e::cr_ok) {
    core::logService().logSuccess("Library initialized", LogServices::camera);
  } else {
    core::logService().logError("Failed to initialize library: " + toString(result),
                                LogServices::camera);
  }
}

CameraService::~CameraService() {
  self_.reset();
  if (logWorker_) logWorker_->requestEnd();
  enumerationWorker_.reset();  // joins
  logWorker_.reset();          // joins
}

void CameraService::enumerateCameraDevices(EnumerationDone done) {
  waitingForEnumeration_.push_back(std::move(done));
  if (enumerationWorker_) return;
  enumerationTransaction_ = core::crashReporter().startTransaction("Enumerate Camera Devices",
                                                                   "enumerate_sources_camera");
  enumerationWorker_ = std::make_unique<core::WorkerThread>(
      "NRVPro Camera Enumeration",
      [folder = libraryFolder_, weak = std::weak_ptr<CameraService*>(self_)](std::stop_token) {
        std::optional<std::vector<CameraDevice>> devices;
        std::exception_ptr error;
        try {
          CameraBinding binding(folder);
          devices = readCameraDeviceInfos(binding);
        } catch (...) {
          error = std::current_exception();
        }
        core::postToMain([weak, devices = std::move(devices), error]() mutable {
          if (const auto self = weak.lock()) (*self)->finishEnumeration(std::move(devices), error);
        });
      });
}

void CameraService::finishEnumeration(std::optional<std::vector<CameraDevice>> devices,
                                      std::exception_ptr error) {
  enumerationWorker_.reset();  // its body has posted this and returns
  core::Transaction transaction = std::move(enumerationTransaction_);
  if (error) {
    transaction.setError("enumeration failed");
    transaction.finish(core::SpanStatus::internalError);
  } else if (!devices) {
    transaction.finish(core::SpanStatus::aborted);
    core::logService().logWarning("Enumeration during capture not supported.", LogServices::camera);
  } else {
    devices_.clear();
    for (CameraDevice& device : *devices) devices_.push_back(CameraSource{std::move(device)});
    transaction.setMeasurement("sources", static_cast<double>(devices_.size()), "none");
    transaction.finish(core::SpanStatus::ok);
    core::logService().logInfo("Found " + std::to_string(devices_.size()) + " Webcam Sources.",
                               LogServices::camera);
  }
  std::vector<EnumerationDone> waiting = std::move(waitingForEnumeration_);
  waitingForEnumeration_.clear();
  for (EnumerationDone& done : waiting) done(error);
}

void CameraService::stopLogWorker() {
  if (!logWorker_) return;
  logWorker_->requestEnd();
  const auto deadline = std::chrono::steady_clock::now() + kLogWorkerEndCheckPeriod * kLogWorkerEndChecks;
  while (logWorker_->isRunning() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (logWorker_->isRunning()) {
    core::logService().logWarning("CAMERA Log isolate did not end in time! Terminating forcefully.",
                                  LogServices::camera);
  }
  logWorker_.reset();
}

CameraService& cameraService() {
  std::unique_ptr<CameraService>& slot = serviceSlot();
  if (!slot) slot = std::make_unique<CameraService>(nativeLibraryFolder());
  return *slot;
}

void shutdownCameras() {
  if (std::unique_ptr<CameraService>& slot = serviceSlot()) slot->stopLogWorker();
  core::logService().logSuccess("Library successfully disposed.", LogServices::camera);
}

}  // namespace nrv::input
