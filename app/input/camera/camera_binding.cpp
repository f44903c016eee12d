/*
 * Forwards each call to a library export looked up by name and turns the raw integer it returns
 * into a checked result code. Device lists take another path: they arrive as an owning pointer
 * whose deleter calls back into the same binding.
 */
#include "input/camera/camera_binding.h"

namespace nrv::input {

nrv_cam_result_e CameraBinding::initialize() const { return parseCameraResult(initialize_()); }

nrv_cam_result_e CameraBinding::enumerateDevices() const {
  return parseCameraResult(enumerateDevices_());
}

CameraBinding::DeviceInfos CameraBinding::allocateDeviceInfos() const {
  // Looked up before the list is made, so that a list that arrives can always be given back.
  freeVideoDeviceInfos_(nullptr);
  // The deleter keeps a bare pointer to this binding, so the binding must stay alive, and at the
  // same address, until the list is released.
  return DeviceInfos(allocateDeviceInfos_(), DeviceInfosDeleter{this});
}

void CameraBinding::DeviceInfosDeleter::operator()(
    const camera_wire::VideoDeviceInfos* infos) const {
  if (infos != nullptr) binding->freeVideoDeviceInfos_(infos);
}

nrv_cam_result_e CameraBinding::startCapture(std::uint32_t deviceIndex, std::uint32_t streamIndex,
                                             std::uint32_t mediaTypeIndex,
                                             camera_wire::VideoStream* target) const {
  return parseCameraResult(startCapture_(deviceIndex, streamIndex, mediaTypeIndex, target));
}

nrv_cam_result_e CameraBinding::waitReceiveFrame(std::uint32_t timeoutMs) const {
  return parseCameraResult(waitReceiveFrame_(timeoutMs));
}

nrv_cam_result_e CameraBinding::stopCapture() const { return parseCameraResult(stopCapture_()); }

}  // namespace nrv::input
