#pragma once
// The one manager of the camera library: starts the framework, keeps the device list and runs
// at most one capture.

#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "camera_capture.h"
#include "device_enumeration.h"

namespace nrv::native {

class VideoCaptureManager {
 public:
  static VideoCaptureManager& instance();

  nrv_cam_result_e initialize();
  nrv_cam_result_e enumerateDevices();
  VideoDeviceInfos* allocateDeviceInfos();
  nrv_cam_result_e startCapture(std::uint32_t deviceIndex, std::uint32_t streamIndex,
                                std::uint32_t mediaTypeIndex, VideoStream* target);
  nrv_cam_result_e stopCapture();
  nrv_cam_result_e waitReceiveFrame(std::uint32_t timeoutMs);

  VideoCaptureManager(const VideoCaptureManager&) = delete;
  VideoCaptureManager& operator=(const VideoCaptureManager&) = delete;

 private:
  struct RunningCapture {
    com::ComPtr<CameraCapture> capture;
    std::shared_ptr<CaptureLifetime> lifetime;
  };

  VideoCaptureManager();
  ~VideoCaptureManager();

  void clearDevices();            // mutex_ held
  nrv_cam_result_e endCapture();  // mutex_ held; stops and drops the capture
  static void drop(RunningCapture& running);

  // The exports may be called from different threads of the caller (the enumeration and the
  // capture worker of the application), so the manager's fields have a lock of their own.
  // mutex_ is always taken before deviceLock_.
  std::mutex mutex_;
  // Guarded by mutex_.
  bool initialised_ = false;
  std::thread::id ownerThread_;
  std::vector<DeviceEntry> devices_;
  RunningCapture capture_;

  // Held while a device's media source is in use: enumeration, capture start and stop, and
  // every sample the framework hands over.
  std::recursive_mutex deviceLock_;
};

}  // namespace nrv::native
