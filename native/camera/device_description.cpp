#include "device_description.h"

#include <algorithm>
#include <memory>

namespace nrv::native {
namespace {

template <typename T>
T* copyArray(const std::vector<T>& source) {
  if (source.empty()) return nullptr;
  auto copy = std::make_unique<T[]>(source.size());
  std::copy(source.begin(), source.end(), copy.get());
  return copy.release();
}

// Fills `info` completely or leaves it empty: a failed allocation half way frees what was made.
void copyDevice(const DeviceDescription& device, VideoDeviceInfo& info) {
  auto name = std::make_unique<char16_t[]>(device.friendlyName.size() + 1);
  std::copy(device.friendlyName.begin(), device.friendlyName.end(), name.get());
  name[device.friendlyName.size()] = u'\0';

  const std::size_t streamCount = device.mediaTypesByStream.size();
  auto streams = std::make_unique<VideoStreamInfo[]>(streamCount);
  std::size_t filled = 0;
  try {
    for (const auto& [streamIndex, mediaTypes] : device.mediaTypesByStream) {
      VideoStreamInfo& stream = streams[filled];
      stream = VideoStreamInfo{mediaTypes.size(), streamIndex, 0, copyArray(mediaTypes)};
      ++filled;
    }
  } catch (...) {
    for (std::size_t i = 0; i < filled; ++i) freeStreamInfoMembers(streams[i]);
    throw;
  }
  info = VideoDeviceInfo{name.release(), streamCount, streamCount ? streams.release() : nullptr};
}

}  // namespace

VideoDeviceInfos* copyDeviceInfos(const std::vector<DeviceDescription>& devices) {
  auto infos = std::make_unique<VideoDeviceInfos>(VideoDeviceInfos{0, nullptr});
  if (devices.empty()) return infos.release();
  auto records = std::make_unique<VideoDeviceInfo[]>(devices.size());
  std::size_t filled = 0;
  try {
    for (; filled < devices.size(); ++filled) copyDevice(devices[filled], records[filled]);
  } catch (...) {
    for (std::size_t i = 0; i < filled; ++i) freeDeviceInfoMembers(records[i]);
    throw;
  }
  infos->count = devices.size();
  infos->devices = records.release();
  return infos.release();
}

void freeStreamInfoMembers(VideoStreamInfo& stream) {
  delete[] stream.mediaTypes;
  stream.mediaTypes = nullptr;
  stream.mediaTypeCount = 0;
}

void freeDeviceInfoMembers(VideoDeviceInfo& info) {
  for (std::uint64_t i = 0; info.streams != nullptr && i < info.streamCount; ++i) {
    freeStreamInfoMembers(info.streams[i]);
  }
  delete[] info.streams;
  delete[] info.name;
  info = VideoDeviceInfo{nullptr, 0, nullptr};
}

void freeDeviceInfoCopy(VideoDeviceInfos* infos) {
  if (infos == nullptr) return;
  for (std::uint64_t i = 0; infos->devices != nullptr && i < infos->count; ++i) {
    freeDeviceInfoMembers(infos->devices[i]);
  }
  delete[] infos->devices;
  delete infos;
}

}  // namespace nrv::native
