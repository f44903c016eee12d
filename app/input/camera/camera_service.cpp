#include "input/camera/camera_service.h"

#include <QTimer>

#include "core/concurrency/main_thread.h"
#include "core/crash/crash_reporter.h"
#include "core/log/log_service.h"
#include "input/camera/camera_device_reader.h"
#include "input/native/native_log_callbacks.h"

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

namespace {

NativeLogRelayOptions cameraLogRelayOptions(const std::filesystem::path& libraryFolder) {
  NativeLogRelayOptions options;
  options.libraryFolder = libraryFolder;
  options.libraryName = CameraBinding::kLibraryName;
  options.module = LogServices::camera;
  options.workerName = "NRVPro Camera Log Isolate";
  options.drainUtf8 = false;  // the camera library logs on its UTF-16 channel only
  return options;
}

}  // namespace

CameraService::CameraService(std::filesystem::path libraryFolder)
    : libraryFolder_(std::move(libraryFolder)),
      binding_(std::make_unique<CameraBinding>(libraryFolder_)),
      logRelay_(cameraLogRelayOptions(libraryFolder_)),
      self_(std::make_shared<CameraService*>(this)) {
  binding_->setLogCallbacks(nullptr, nativeLogCallbacksFor(LogServices::camera).utf16);
  logRelay_.start();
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
  enumerationWorker_.reset();  // joins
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

void CameraService::stopLogWorker(std::function<void()> done) {
  logRelay_.requestEnd();
  waitForLogWorkerEnd(0, std::move(done));
}

void CameraService::waitForLogWorkerEnd(int check, std::function<void()> done) {
  if (!logRelay_.isRunning()) {
    done();
    return;
  }
  if (check >= kLogWorkerEndChecks) {
    logRelay_.stopNow();
    core::logService().logWarning("CAMERA Log isolate did not end in time! Terminating forcefully.",
                                  LogServices::camera);
    done();
    return;
  }
  QTimer::singleShot(kLogWorkerEndCheckPeriod, [weak = std::weak_ptr<CameraService*>(self_), check,
                                                done = std::move(done)]() mutable {
    if (const auto self = weak.lock()) {
      (*self)->waitForLogWorkerEnd(check + 1, std::move(done));
    } else {
      done();
    }
  });
}

CameraService& cameraService() {
  std::unique_ptr<CameraService>& slot = serviceSlot();
  if (!slot) slot = std::make_unique<CameraService>(programLibraryFolder());
  return *slot;
}

void shutdownCameras(std::function<void()> done) {
  const auto disposed = [done = std::move(done)] {
    core::logService().logSuccess("Library successfully disposed.", LogServices::camera);
    done();
  };
  if (std::unique_ptr<CameraService>& slot = serviceSlot()) {
    slot->stopLogWorker(disposed);
  } else {
    disposed();
  }
}

}  // namespace nrv::input
