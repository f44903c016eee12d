#pragma once
// The one binding to the camera library bin/libnorvantapro_camera_v2.so. Each thread that calls
// the library builds its own binding; the loader shares the loaded module. Exports are looked
// up by name at their first call, so a missing export fails that call, not the opening.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "input/camera/camera_result.h"
#include "input/camera/camera_wire_records.h"
#include "nrv_native_log/native_log_abi.h"

namespace nrv::input {

// The library file could not be opened, or it lacks an export the application calls.
class NativeLibraryError : public std::runtime_error {
 public:
  enum class Kind { missingLibrary, missingExport };
  NativeLibraryError(Kind kind, const std::string& message)
      : std::runtime_error(message), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

// bin/ beside the running program.
std::filesystem::path nativeLibraryFolder();

class CameraBinding {
 public:
  static constexpr const char* kLibraryFile = "libnorvantapro_camera_v2.so";

  // Throws NativeLibraryError(missingLibrary) when the file cannot be opened.
  explicit CameraBinding(const std::filesystem::path& libraryFolder = nativeLibraryFolder());
  ~CameraBinding();
  CameraBinding(const CameraBinding&) = delete;
  CameraBinding& operator=(const CameraBinding&) = delete;

  // The device list as the library hands it out, freed through the library when released.
  struct DeviceInfosDeleter {
    CameraBinding* binding;
    void operator()(const camera_wire::VideoDeviceInfos* infos) const;
  };
  using DeviceInfos = std::unique_ptr<const camera_wire::VideoDeviceInfos, DeviceInfosDeleter>;

  // Result codes go through parseCameraResult (an unknown code throws).
  nrv_cam_result_e initialize();
  nrv_cam_result_e enumerateDevices();
  DeviceInfos allocateDeviceInfos();
  nrv_cam_result_e startCapture(std::uint32_t deviceIndex, std::uint32_t streamIndex,
                                std::uint32_t mediaTypeIndex, camera_wire::VideoStream* target);
  nrv_cam_result_e waitReceiveFrame(std::uint32_t timeoutMs);
  nrv_cam_result_e stopCapture();

  void setLogCallbacks(NativeLogCallback utf8, NativeLogCallback utf16);
  std::uint64_t getUtf16LogQueueSize();
  bool popUtf16LogEntry(NativeLogEntry* entry);
  void deleteWCharArray(char16_t* text);

 private:
  struct Exports;
  template <class Fn>
  Fn resolve(void*& slot, const char* name);

  void* handle_ = nullptr;
  std::unique_ptr<Exports> exports_;
};

}  // namespace nrv::input
