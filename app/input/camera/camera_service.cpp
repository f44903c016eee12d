/*
 * Runs the camera side of capture from the main thread: it opens and initialises the library,
 * lists the devices on a short-lived worker, checks a chosen source against that list and starts
 * the capture worker for it. A choice passes through prepareOpen, whose startWorker closure later
 * calls startCameraCaptureWorker; both check it against devices_, because the list can be replaced
 * in between. The enumeration result and the log-worker timer reach the service through a weak
 * pointer to self_, so one that arrives after destruction does not touch it. shutdown ends the
 * capture worker first and the log relay second.
 */
#include "input/camera/camera_service.h"

#include <QTimer>

#include "core/concurrency/main_thread.h"
#include "core/concurrency/thread_names.h"
#include "core/crash/crash_reporter.h"
#include "core/log/log_service.h"
#include "core/log/native_log_callbacks.h"
#include "input/camera/camera_capture_worker.h"
#include "input/camera/camera_device_reader.h"
#include "input/camera/camera_pixel_format.h"
#include "input/camera/camera_source_opening.h"
#include "input/frames/frame_state_update.h"

namespace nrv::input {
namespace {

using core::LogServices;

// Number of waits before the log worker is ended by force: 21 * 250 ms = 5250 ms, the same limit
// captureHostOptions sets for the capture worker.
constexpr int kLogWorkerEndChecks = 21;
constexpr std::chrono::milliseconds kLogWorkerEndCheckPeriod{250};

}  // namespace

namespace {

core::NativeLogRelayOptions cameraLogRelayOptions(const std::filesystem::path& libraryFolder) {
  core::NativeLogRelayOptions options;
  options.libraryFolder = libraryFolder;
  options.libraryName = CameraBinding::kLibraryName;
  options.module = LogServices::camera;
  options.workerName = std::string(core::thread_names::cameraLog);
  options.drainUtf8 = false;  // the camera library logs on its UTF-16 channel only
  return options;
}

CaptureHostOptions captureHostOptions() {
  return CaptureHostOptions{
      .workerName = std::string(core::thread_names::cameraCapture),
      .module = LogServices::camera,
      .endedText = "Ended Capture Isolate",
      .stuckText = "CAMERA Capture isolate did not end in time! Terminating forcefully.",
      // 21 checks 250 ms apart; the worker leaves a wait for a frame within a second.
      .stopTimeout = std::chrono::milliseconds{21 * 250},
  };
}

}  // namespace

// Members are built in declaration order, so options_ is filled before binding_ and logRelay_ read
// the library folder from it. The options parameter has been moved from by then; read options_
// instead.
CameraService::CameraService(CaptureContext context, CameraServiceOptions options)
    : HostedCaptureService(captureHostOptions(), context),
      options_(std::move(options)),
      binding_(std::make_unique<CameraBinding>(options_.libraryFolder)),
      logRelay_(cameraLogRelayOptions(options_.libraryFolder)),
      self_(std::make_shared<CameraService*>(this)) {
  // The callbacks and the relay are in place before initialize(), so what the library logs while
  // initialising can already be relayed.
  binding_->setLogCallbacks(nullptr, core::nativeLogCallbacksFor(LogServices::camera).utf16);
  logRelay_.start();
  const nrv_cam_result_e result = binding_->initialize();
  if (result == nrv_cam_result_e::cr_ok) {
    core::logService().logSuccess("Library initialized", LogServices::camera);
  } else {
    core::logService().logError("Failed to initialize library: " + toString(result),
                                LogServices::camera);
  }
}

// self_ goes before the join: a completion that the worker has posted, or posts while it is being
// joined, then fails to lock its weak pointer and does nothing.
CameraService::~CameraService() {
  capture_.stopNow();
  self_.reset();
  enumerationWorker_.reset();  // joins
}

// enumerationWorker_ doubles as the busy flag: while it is set, a further call just queues its
// callback, and finishEnumeration answers the whole queue with one result.
void CameraService::enumerateCameraDevices(EnumerationDone done) {
  waitingForEnumeration_.push_back(std::move(done));
  if (enumerationWorker_) return;
  enumerationTransaction_ = core::crashReporter().startTransaction("Enumerate Camera Devices",
                                                                   "enumerate_sources_camera");
  // The body runs off the main thread, so it captures the folder and the weak pointer by value
  // instead of `this`, and opens a binding of its own.
  enumerationWorker_ = std::make_unique<core::WorkerThread>(
      std::string(core::thread_names::cameraEnumeration),
      [folder = options_.libraryFolder,
       weak = std::weak_ptr<CameraService*>(self_)](std::stop_token) {
        // Stays empty in two cases: the reader refused because a capture runs, or it threw, in
        // which case error is set as well.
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
  // Clearing the worker before the callbacks run lets a callback start a new enumeration; with the
  // flag still set its request would be queued with no worker to answer it.
  enumerationWorker_.reset();  // its body has posted this and returns
  core::Transaction transaction = std::move(enumerationTransaction_);
  if (error) {
    transaction.setError("enumeration failed");
    transaction.finish(core::SpanStatus::internalError);
  } else if (!devices) {
    transaction.finish(core::SpanStatus::aborted);
    core::logService().logWarning("Enumeration during capture not supported.", LogServices::camera);
  } else {
    // Replacing the entries invalidates CameraSource pointers taken from the list earlier. The
    // error and refusal branches leave devices_ as it was.
    devices_.clear();
    for (CameraDevice& device : *devices) devices_.push_back(CameraSource{std::move(device)});
    transaction.setMeasurement("sources", static_cast<double>(devices_.size()), "none");
    transaction.finish(core::SpanStatus::ok);
    core::logService().logInfo("Found " + std::to_string(devices_.size()) + " Webcam Sources.",
                               LogServices::camera);
  }
  // The queue is moved out first, so a callback that calls enumerateCameraDevices appends to the
  // emptied member and not to the vector being walked.
  std::vector<EnumerationDone> waiting = std::move(waitingForEnumeration_);
  waitingForEnumeration_.clear();
  for (EnumerationDone& done : waiting) done(error);
}

void CameraService::stopLogWorker(std::function<void()> done) {
  logRelay_.requestEnd();
  waitForLogWorkerEnd(0, std::move(done));
}

// The relay's state is looked at before the count, so a worker that ended during the last wait is
// not reported as stuck. Check 0 happens at once, check 21 after 5250 ms.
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
  // done is also called when the service is gone by the time the timer fires, so a caller waiting
  // for the end still goes on.
  QTimer::singleShot(kLogWorkerEndCheckPeriod, [weak = std::weak_ptr<CameraService*>(self_), check,
                                                done = std::move(done)]() mutable {
    if (const auto self = weak.lock()) {
      (*self)->waitForLogWorkerEnd(check + 1, std::move(done));
    } else {
      done();
    }
  });
}

void CameraService::refreshSources(std::function<void()> done) {
  enumerateCameraDevices([done = std::move(done)](std::exception_ptr error) {
    if (error) {
      core::logService().logError("Failed to enumerate cameras:", LogServices::camera,
                                  core::LoggedError::fromException(error));
    }
    if (done) done();
  });
}

// A key of another source kind gives nullopt without a log line; an invalid camera choice logs its
// refusal first.
std::optional<SourceOpening> CameraService::prepareOpen(const SourceKey& key) {
  const auto* cameraKey = std::get_if<CameraSourceKey>(&key);
  if (cameraKey == nullptr) return std::nullopt;
  const CameraID camera = cameraIdOf(*cameraKey);
  const CameraChoice choice = checkCameraChoice(devices_, camera);
  if (!choice.isValid()) {
    core::logService().logError(choice.refusal, LogServices::camera);
    return std::nullopt;
  }
  // This reference points into devices_, so the startWorker closure keeps the camera ID and the
  // format code by value instead.
  const CameraDevice& device = choice.source->device;
  const auto formatCode = static_cast<std::uint32_t>(choice.mediaType.format);
  return SourceOpening{
      .source = SourceDescriptor{key, device.name, device.name + " " + toString(choice.mediaType)},
      .openingLogLine = "Opening Camera Source " + toString(camera),
      .crashContext = cameraCrashContext(device, choice.mediaType),
      .startWorker =
          [this, camera, formatCode](const CaptureSettings& settings) {
            // The statistics name the camera's format at once; size and rate follow the frames.
            const core::SourceStats present = holders_.sourceStats.value();
            // The format is published before the start is attempted, so the statistics name it
            // even when the start refuses that format.
            core::updateSourceStats(holders_.sourceStats, formatCode, present.frameSize,
                                    present.aspectRatio, present.frameRate);
            startCameraCaptureWorker(camera, settings);
          },
  };
}

void CameraService::startCameraCaptureWorker(const CameraID& camera,
                                             const CaptureSettings& settings) {
  auto& log = core::logService();
  const CameraChoice choice = checkCameraChoice(devices_, camera);
  if (!choice.isValid()) {
    log.logError(choice.refusal, LogServices::camera);
    return;
  }
  const MediaType& type = choice.mediaType;
  // Format support is tested here and not in prepareOpen, so a source the scopes cannot read still
  // gets selected before it is refused. Both refusals return before capture_.start.
  if (!isSupportedCameraFormat(type.format)) {
    log.logError("Cannot capture " + toString(type) + " of " + choice.source->device.name +
                     ": the format is not one the scopes can read (" +
                     supportedCameraFormatNames() + ").",
                 LogServices::camera);
    return;
  }
  capture_.start([start = CameraCaptureStart{options_.libraryFolder, options_.rendererLibraryFolder,
                                             camera, type, settings}](CaptureWorkerPort& port) {
    cameraCaptureWorkerMain(port, start);
  });
  log.logSuccess("Started the Capture Isolate.", LogServices::camera);
}

void CameraService::shutdown(std::function<void()> done) {
  stopCaptureWorker([this, done = std::move(done)]() mutable {
    stopLogWorker([done = std::move(done)] {
      core::logService().logSuccess("Library successfully disposed.", LogServices::camera);
      done();
    });
  });
}

}  // namespace nrv::input
