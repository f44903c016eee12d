#pragma once
// The body of the camera enumeration worker: asks the library to list the devices and reads
// its list into the application's records.

#include <optional>
#include <vector>

#include "input/camera/camera_binding.h"
#include "input/camera/camera_device.h"

namespace nrv::input {

// Nothing when the library refuses because a capture runs. An unknown format or result code
// throws (the list is still given back to the library).
std::optional<std::vector<CameraDevice>> readCameraDeviceInfos(CameraBinding& binding);

// The list of a library record, on its own (for tests of the wire format).
std::vector<CameraDevice> readDeviceList(const camera_wire::VideoDeviceInfos& infos);

}  // namespace nrv::input
