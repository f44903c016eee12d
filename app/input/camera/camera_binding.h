#pragma once
// The one binding to the camera library bin/libnorvantapro_camera_v2.so: the log exports of the
// base and the camera exports, each looked up at its first call. Each thread that calls the
// library builds its own binding; the loader shares the loaded module.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "input/camera/camera_result.h"
#include "input/camera/camera_wire_records.h"
#include "native/native_log_binding.h"

namespace nrv::input {

class CameraBinding : public native::NativeLogBinding {
 public:
  static constexpr const char* kLibraryName = "norvantapro_camera_v2";

  // Throws native::NativeLibraryError when the file cannot be opened.
  explicit CameraBinding(
      const std::filesystem::path& libraryFolder = native::programLibraryFolder())
      : native::NativeLogBinding(libraryFolder, kLibraryName) {}

  // The device list as the library hands it out, given back to the library when released.
  struct DeviceInfosDeleter {
    const CameraBinding* binding;
    void operator()(const camera_wire::VideoDeviceInfos* infos) const;
  };
  using DeviceInfos = std::unique_ptr<const camera_wire::VideoDeviceInfos, DeviceInfosDeleter>;

  // Every result goes through parseCameraResult: an unknown code throws.
  nrv_cam_result_e initialize() const;
  nrv_cam_result_e enumerateDevices() const;
  DeviceInfos allocateDeviceInfos() const;
  nrv_cam_result_e startCapture(std::uint32_t deviceIndex, std::uint32_t streamIndex,
                                std::uint32_t mediaTypeIndex,
                                camera_wire::VideoStream* target) const;
  nrv_cam_result_e waitReceiveFrame(std::uint32_t timeoutMs) const;
  nrv_cam_result_e stopCapture() const;

 private:
  native::NativeExport<std::int32_t()> initialize_{library(), "initialize"};
  native::NativeExport<std::int32_t()> enumerateDevices_{library(), "enumerateDevices"};
  native::NativeExport<const camera_wire::VideoDeviceInfos*()> allocateDeviceInfos_{
      library(), "allocateDeviceInfos"};
  native::NativeExport<void(const camera_wire::VideoDeviceInfos*)> freeVideoDeviceInfos_{
      library(), "freeVideoDeviceInfos"};
  native::NativeExport<std::int32_t(std::uint32_t, std::uint32_t, std::uint32_t,
                                    camera_wire::VideoStream*)>
      startCapture_{library(), "startCapture"};
  native::NativeExport<std::int32_t(std::uint32_t)> waitReceiveFrame_{library(),
                                                                      "waitReceiveFrame"};
  native::NativeExport<std::int32_t()> stopCapture_{library(), "stopCapture"};
};

}  // namespace nrv::input
