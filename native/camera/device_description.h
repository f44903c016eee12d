#pragma once
// What the library knows of one listed camera, apart from its activation object: the name
// and, per stream index, the native media types in the device's order.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "norvantapro_camera_v2.h"

namespace nrv::native {

struct DeviceDescription {
  std::u16string friendlyName;
  std::map<std::uint32_t, std::vector<VideoMediaType>> mediaTypesByStream;
};

// A copy for the caller that shares no memory with the library's list; every array is made
// with new[] and given back through freeDeviceInfoCopy().
VideoDeviceInfos* copyDeviceInfos(const std::vector<DeviceDescription>& devices);
void freeDeviceInfoCopy(VideoDeviceInfos* infos);
void freeDeviceInfoMembers(VideoDeviceInfo& info);
void freeStreamInfoMembers(VideoStreamInfo& stream);

}  // namespace nrv::native
