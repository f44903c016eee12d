#include "input/camera/camera_binding.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>

namespace nrv::input {

// One address slot per export; empty until the export's first call.
struct CameraBinding::Exports {
  void* initialize = nullptr;
  void* enumerateDevices = nullptr;
  void* allocateDeviceInfos = nullptr;
  void* freeVideoDeviceInfos = nullptr;
  void* startCapture = nullptr;
  void* waitReceiveFrame = nullptr;
  void* stopCapture = nullptr;
  void* setLogCallbacks = nullptr;
  void* getUtf16LogQueueSize = nullptr;
  void* popUtf16LogEntry = nullptr;
  void* deleteWCharArray = nullptr;
};

namespace {

using ResultFn = std::int32_t (*)();
using AllocateFn = const camera_wire::VideoDeviceInfos* (*)();
using FreeInfosFn = void (*)(const camera_wire::VideoDeviceInfos*);
using StartFn = std::int32_t (*)(std::uint32_t, std::uint32_t, std::uint32_t, camera_wire::VideoStream*);
using WaitFn = std::int32_t (*)(std::uint32_t);

}  // namespace

std::filesystem::path nativeLibraryFolder() {
  std::array<char, 4096> path{};
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return "bin";
  return std::filesystem::path(std::string(path.data(), static_cast<std::size_t>(length)))
             .parent_path() / "bin";
}

CameraBinding::CameraBinding(const std::filesystem::path& libraryFolder)
    : exports_(std::make_unique<Exports>()) {
  const std::filesystem::path file = libraryFolder / kLibraryFile;
  handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* reason = dlerror();
    throw NativeLibraryError(NativeLibraryError::Kind::missingLibrary,
                             "Failed to load " + file.string() + ": " + (reason ? reason : "unknown"));
  }
}

CameraBinding::~CameraBinding() {
  if (handle_ != nullptr) dlclose(handle_);
}

template <class Fn>
Fn CameraBinding::resolve(void*& slot, const char* name) {
  if (slot == nullptr) {
    slot = dlsym(handle_, name);
    if (slot == nullptr) {
      throw NativeLibraryError(NativeLibraryError::Kind::missingExport,
                               std::string("Failed to lookup symbol '") + name + "' in " + kLibraryFile);
    }
  }
  return reinterpret_cast<Fn>(slot);
}

nrv_cam_result_e CameraBinding::initialize() {
  return parseCameraResult(resolve<ResultFn>(exports_->initialize, "initialize")());
}

nrv_cam_result_e CameraBinding::enumerateDevices() {
  return parseCameraResult(resolve<ResultFn>(exports_->enumerateDevices, "enumerateDevices")());
}

CameraBinding::DeviceInfos CameraBinding::allocateDeviceInfos() {
  // Both exports are resolved first, so a list that arrives can always be given back.
  resolve<FreeInfosFn>(exports_->freeVideoDeviceInfos, "freeVideoDeviceInfos");
  return DeviceInfos(resolve<AllocateFn>(exports_->allocateDeviceInfos, "allocateDeviceInfos")(),
                     DeviceInfosDeleter{this});
}

void CameraBinding::DeviceInfosDeleter::operator()(const camera_wire::VideoDeviceInfos* infos) const {
  if (infos != nullptr) reinterpret_cast<FreeInfosFn>(binding->exports_->freeVideoDeviceInfos)(infos);
}

nrv_cam_result_e CameraBinding::startCapture(std::uint32_t deviceIndex, std::uint32_t streamIndex,
                                             std::uint32_t mediaTypeIndex,
                                             camera_wire::VideoStream* target) {
  return parseCameraResult(resolve<StartFn>(exports_->startCapture, "startCapture")(
      deviceIndex, streamIndex, mediaTypeIndex, target));
}

nrv_cam_result_e CameraBinding::waitReceiveFrame(std::uint32_t timeoutMs) {
  return parseCameraResult(resolve<WaitFn>(exports_->waitReceiveFrame, "waitReceiveFrame")(timeoutMs));
}

nrv_cam_result_e CameraBinding::stopCapture() {
  return parseCameraResult(resolve<ResultFn>(exports_->stopCapture, "stopCapture")());
}

void CameraBinding::setLogCallbacks(NativeLogCallback utf8, NativeLogCallback utf16) {
  resolve<SetLogCallbacksFn>(exports_->setLogCallbacks, "setLogCallbacks")(utf8, utf16);
}

std::uint64_t CameraBinding::getUtf16LogQueueSize() {
  return resolve<GetLogQueueSizeFn>(exports_->getUtf16LogQueueSize, "getUtf16LogQueueSize")();
}

bool CameraBinding::popUtf16LogEntry(NativeLogEntry* entry) {
  return resolve<PopLogEntryFn>(exports_->popUtf16LogEntry, "popUtf16LogEntry")(entry);
}

void CameraBinding::deleteWCharArray(char16_t* text) {
  resolve<DeleteWCharArrayFn>(exports_->deleteWCharArray, "deleteWCharArray")(text);
}

}  // namespace nrv::input
