/*
 * Copies the library's device list into records that own their data, so they stay valid after the
 * list has been given back. Enumeration comes first, then the list is fetched and read; it is
 * released on return and also when reading throws.
 */
#include "input/camera/camera_device_reader.h"

#include <string_view>

#include "nrv_text/utf_text.h"

namespace nrv::input {
namespace {

std::string readName(const char16_t* name) {
  return name == nullptr ? std::string() : text::utf16ToUtf8(std::u16string_view(name));
}

}  // namespace

std::vector<CameraDevice> readDeviceList(const camera_wire::VideoDeviceInfos& infos) {
  std::vector<CameraDevice> devices;
  for (std::int64_t d = 0; d < infos.count; ++d) {
    const camera_wire::VideoDeviceInfo& info = infos.devices[d];
    // A device without a name or streams is still added: positions serve as the indices for
    // starting a capture, and a skipped entry would shift those after it.
    CameraDevice device{readName(info.name), {}};
    for (std::uint64_t s = 0; s < info.streamCount; ++s) {
      const camera_wire::VideoStreamInfo& streamInfo = info.streams[s];
      CameraStream stream;
      for (std::uint64_t t = 0; t < streamInfo.mediaTypeCount; ++t) {
        const camera_wire::VideoMediaType& type = streamInfo.mediaTypes[t];
        stream.mediaTypes.push_back(MediaType{type.width, type.height, type.frameRateNumerator,
                                              type.frameRateDenominator,
                                              parseCameraVideoFormat(type.format)});
      }
      device.streams.push_back(std::move(stream));
    }
    devices.push_back(std::move(device));
  }
  return devices;
}

std::optional<std::vector<CameraDevice>> readCameraDeviceInfos(CameraBinding& binding) {
  // Any other result goes on: the list read afterwards is what the library holds.
  if (binding.enumerateDevices() == nrv_cam_result_e::cr_no_enumeration_during_capture) {
    return std::nullopt;
  }
  const CameraBinding::DeviceInfos infos = binding.allocateDeviceInfos();
  // An empty result here means that no list came, which a caller can tell apart from the refusal
  // above.
  if (!infos) return std::vector<CameraDevice>{};
  return readDeviceList(*infos);
}

}  // namespace nrv::input
