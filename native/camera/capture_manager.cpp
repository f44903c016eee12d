#include "capture_manager.h"

#include "camera_log.h"
#include "log_module.h"

namespace nrv::native {
namespace {

using L = LogLevel;

// How long dropping a capture waits for the framework to give back its last reference.
constexpr std::chrono::seconds kCaptureEndTimeout{2};

}  // namespace

VideoCaptureManager& VideoCaptureManager::instance() {
  static VideoCaptureManager manager;
  return manager;
}

VideoCaptureManager::VideoCaptureManager() : ownerThread_(std::this_thread::get_id()) {
  // The log module must outlive the manager, whose destruction still logs.
  LogModule::instance();
  com::CoInitializeEx(nullptr, com::COINIT_APARTMENTTHREADED);
}

VideoCaptureManager::~VideoCaptureManager() {
  std::lock_guard lock(mutex_);
  endCapture();
  clearDevices();
  if (initialised_) mf::MFShutdown();
  com::CoUninitialize();
  logCamera(L::success, "NRV_Cam_VideoCaptureManager deinitialized");
}

void VideoCaptureManager::clearDevices() {
  std::lock_guard deviceLock(deviceLock_);
  for (DeviceEntry& entry : devices_) clearDeviceEntry(entry);
  devices_.clear();
}

void VideoCaptureManager::drop(RunningCapture& running) {
  if (!running.capture) return;
  running.capture.reset();
  running.lifetime->waitForEnd(kCaptureEndTimeout);
  running.lifetime.reset();
}

nrv_cam_result_e VideoCaptureManager::endCapture() {
  if (!capture_.capture) return cr_ok;
  const nrv_cam_result_e result = capture_.capture->stop();
  drop(capture_);
  return result;
}

nrv_cam_result_e VideoCaptureManager::initialize() {
  std::lock_guard lock(mutex_);
  if (initialised_) {
    logCamera(L::warning, "NRV_Cam_VideoCaptureManager already initialized, cleaning up...");
    clearDevices();
    endCapture();
  } else {
    const com::HRESULT result = mf::MFStartup(mf::MF_VERSION, mf::MFSTARTUP_LITE);
    if (com::failed(result)) {
      logCamera(L::fatal, withResult("Failed to initialize Media Foundation in "
                                     "NRV_Cam_VideoCaptureManager: [{}] {}",
                                     result));
      return cr_error;
    }
    logCamera(L::success, "NRV_Cam_VideoCaptureManager initialized");
  }
  if (ownerThread_ != std::this_thread::get_id()) {
    logCamera(L::warning, "NRV_Cam_VideoCaptureManager initialized in different thread.");
    const com::HRESULT result = com::CoInitializeEx(nullptr, com::COINIT_APARTMENTTHREADED);
    if (com::failed(result)) {
      logCamera(L::fatal, withResult("Failed to initialize COM in NRV_Cam_VideoCaptureManager: "
                                     "[{}] {}",
                                     result));
      return cr_error;
    }
  }
  initialised_ = true;
  ownerThread_ = std::this_thread::get_id();
  return cr_ok;
}

nrv_cam_result_e VideoCaptureManager::enumerateDevices() {
  std::lock_guard lock(mutex_);
  if (!initialised_) {
    logCamera(L::error, "NRV_Cam_VideoCaptureManager not initialized");
    return cr_not_initialized;
  }
  if (capture_.capture) {
    logCamera(L::warning, "Can't enumerate devices while capturing");
    return cr_no_enumeration_during_capture;
  }
  return com::succeeded(enumerateCaptureDevices(devices_, deviceLock_)) ? cr_ok : cr_error;
}

VideoDeviceInfos* VideoCaptureManager::allocateDeviceInfos() {
  std::lock_guard lock(mutex_);
  std::vector<DeviceDescription> descriptions;
  descriptions.reserve(devices_.size());
  for (const DeviceEntry& entry : devices_) descriptions.push_back(entry.description);
  return copyDeviceInfos(descriptions);
}

nrv_cam_result_e VideoCaptureManager::startCapture(std::uint32_t deviceIndex,
                                                   std::uint32_t streamIndex,
                                                   std::uint32_t mediaTypeIndex,
                                                   VideoStream* target) {
  std::lock_guard lock(mutex_);
  if (deviceIndex >= devices_.size()) return cr_invalid_device_index;
  if (target == nullptr || (target->capacityBytes > 0 && target->data == nullptr)) {
    logCamera(L::error, "The capture target has no buffer");
    return cr_error;
  }
  // The old capture gives its device back before the new one takes a device (maybe the same).
  endCapture();
  RunningCapture running;
  running.lifetime = std::make_shared<CaptureLifetime>();
  running.capture =
      com::makeComObject<CameraCapture>(deviceLock_, devices_[deviceIndex].activation, streamIndex,
                                        mediaTypeIndex, target, running.lifetime);
  const nrv_cam_result_e result = running.capture->start();
  if (result != cr_ok) {
    drop(running);
    return result;
  }
  capture_ = std::move(running);
  return cr_ok;
}

nrv_cam_result_e VideoCaptureManager::stopCapture() {
  std::lock_guard lock(mutex_);
  return endCapture();
}

nrv_cam_result_e VideoCaptureManager::waitReceiveFrame(std::uint32_t timeoutMs) {
  com::ComPtr<CameraCapture> capture;
  {
    std::lock_guard lock(mutex_);
    capture = capture_.capture;
  }
  // The wait holds no manager lock, so enumeration is refused at once meanwhile.
  return capture ? capture->waitReceiveFrame(timeoutMs) : cr_capture_not_running;
}

}  // namespace nrv::native
