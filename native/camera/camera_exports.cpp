// The C exports of the camera library. No exception crosses this boundary: an unexpected one
// is logged and reported as cr_error (or an empty result).

#include "camera_log.h"
#include "capture_manager.h"
#include "nrv_native_log/guarded_export.h"
#include "nrv_native_log/native_export.h"

namespace {

using nrv::native::VideoCaptureManager;

template <class Call>
auto guarded(const char* exportName, Call call, decltype(call()) onFailure) noexcept {
  return nrv::native::guardedExport(nrv::native::logCamera, exportName, call, onFailure);
}

}  // namespace

NRV_NATIVE_EXPORT int32_t initialize() {
  return guarded(
      "initialize", [] { return VideoCaptureManager::instance().initialize(); }, cr_error);
}

NRV_NATIVE_EXPORT int32_t enumerateDevices() {
  return guarded(
      "enumerateDevices", [] { return VideoCaptureManager::instance().enumerateDevices(); },
      cr_error);
}

NRV_NATIVE_EXPORT VideoDeviceInfos* allocateDeviceInfos() {
  return guarded(
      "allocateDeviceInfos", [] { return VideoCaptureManager::instance().allocateDeviceInfos(); },
      static_cast<VideoDeviceInfos*>(nullptr));
}

NRV_NATIVE_EXPORT void freeVideoDeviceInfos(VideoDeviceInfos* infos) {
  nrv::native::freeDeviceInfoCopy(infos);
}

NRV_NATIVE_EXPORT void freeVideoDeviceInfo(VideoDeviceInfo* info) {
  if (info != nullptr) nrv::native::freeDeviceInfoMembers(*info);
}

NRV_NATIVE_EXPORT void freeVideoStream(VideoStreamInfo* stream) {
  if (stream != nullptr) nrv::native::freeStreamInfoMembers(*stream);
}

NRV_NATIVE_EXPORT int32_t startCapture(uint32_t deviceIndex, uint32_t streamIndex,
                                       uint32_t mediaTypeIndex, VideoStream* target) {
  return guarded(
      "startCapture",
      [&] {
        return VideoCaptureManager::instance().startCapture(deviceIndex, streamIndex,
                                                            mediaTypeIndex, target);
      },
      cr_error);
}

NRV_NATIVE_EXPORT int32_t stopCapture() {
  return guarded(
      "stopCapture", [] { return VideoCaptureManager::instance().stopCapture(); }, cr_error);
}

NRV_NATIVE_EXPORT int32_t waitReceiveFrame(uint32_t timeoutMs) {
  return guarded(
      "waitReceiveFrame",
      [&] { return VideoCaptureManager::instance().waitReceiveFrame(timeoutMs); }, cr_error);
}
