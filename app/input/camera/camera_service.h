#pragma once
// The application's one way to the camera library: the main thread's binding, the log relay,
// the list of cameras, refreshed by a short-lived enumeration worker, and the camera capture
// worker, which it runs as the camera kind's capture service. Main thread only.

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/concurrency/worker_thread.h"
#include "core/crash/crash_transaction.h"
#include "core/log/native_log_relay.h"
#include "core/state/state_holders.h"
#include "input/camera/camera_binding.h"
#include "input/camera/camera_device.h"
#include "input/sources/capture_service.h"
#include "input/sources/capture_service_options.h"
#include "input/sources/hosted_capture_service.h"

namespace nrv::input {

using CameraServiceOptions = CaptureServiceOptions;

class CameraService final : public HostedCaptureService {
 public:
  // initCamera: opens the library, registers the log callback, starts the log worker and
  // initialises the library. Throws native::NativeLibraryError when the library cannot be opened.
  explicit CameraService(CaptureContext context, CameraServiceOptions options = {});
  // Stops a running capture worker at once.
  ~CameraService() override;
  CameraService(const CameraService&) = delete;
  CameraService& operator=(const CameraService&) = delete;

  // Position = device index.
  const std::vector<CameraSource>& devices() const { return devices_; }
  const std::filesystem::path& libraryFolder() const { return options_.libraryFolder; }
  CameraBinding& binding() { return *binding_; }

  // Refreshes the device list in a worker of its own; `done` runs on the main thread with the
  // error that ended the enumeration, or null. A refusal because a capture runs is no error:
  // the list stays as it was. Requests made while one runs share its result.
  using EnumerationDone = std::function<void(std::exception_ptr error)>;
  void enumerateCameraDevices(EnumerationDone done);

  bool isLogWorkerRunning() const { return logRelay_.isRunning(); }
  // Asks the log worker to end and checks every 250 ms, 21 times at most, whether it has;
  // then ends it at once with a warning. `done` runs on the main thread afterwards.
  void stopLogWorker(std::function<void()> done);
  // The shutdown step "shutdown_cameras": the orderly stop of the capture worker, then of the
  // log worker; reports the library disposed, then runs done on the main thread.
  void shutdown(std::function<void()> done);

  // The capture worker of one media type of one camera stream. A choice outside the device
  // list, or in a format the renderer cannot read, is refused with an error line and starts
  // nothing; a worker that runs is stopped at once first.
  void startCameraCaptureWorker(const CameraID& camera, const CaptureSettings& settings);
  void stopCameraCaptureWorkerNow() { capture_.stopNow(); }

  SourceKind kind() const override { return SourceKind::camera; }
  // The camera source of the key; none, with the error line, when the list does not hold it.
  std::optional<SourceOpening> prepareOpen(const SourceKey& key) override;
  // Enumerates the cameras again; a failure is logged and keeps the list.
  void refreshSources(std::function<void()> done) override;

 private:
  void waitForLogWorkerEnd(int check, std::function<void()> done);
  void finishEnumeration(std::optional<std::vector<CameraDevice>> devices,
                         std::exception_ptr error);

  const CameraServiceOptions options_;
  std::unique_ptr<CameraBinding> binding_;
  core::NativeLogRelay logRelay_;
  std::vector<CameraSource> devices_;
  std::unique_ptr<core::WorkerThread> enumerationWorker_;
  core::Transaction enumerationTransaction_;
  std::vector<EnumerationDone> waitingForEnumeration_;
  std::shared_ptr<CameraService*> self_;  // posted completions find the service through it
  CaptureServiceRegistration registration_{context_.services,
                                           *this};  // last: listed only while complete
};

}  // namespace nrv::input
