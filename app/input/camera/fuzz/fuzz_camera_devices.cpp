// The device list as the camera library hands it over. The input describes it in a small
// byte form (see ListBuilder): devices with UTF-16 names, streams and media types with any
// field values. The list is read into the application's records, each media type goes
// through what opening and capturing it does with it (text, crash context, renderer layout,
// frame size), and a choice given by the input is checked against the list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "input/camera/camera_device_reader.h"
#include "input/camera/camera_pixel_format.h"
#include "input/camera/camera_source_opening.h"

using namespace nrv::input;

namespace {

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  template <class T>
  T take() {
    T value{};
    const std::size_t n = std::min(sizeof value, size_ - at_);
    std::memcpy(&value, data_ + at_, n);
    at_ += n;
    return value;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// Byte form: a device count (up to 4), then per device a name length in units (255 for a
// null name, else up to 64) and its units, a stream count (up to 4), then per stream a
// media-type count (up to 8) and that many 20-byte media types. Then the choice: three
// 64-bit indexes. Missing bytes read as zero.
struct ListBuilder {
  std::deque<std::u16string> names;
  std::deque<std::vector<camera_wire::VideoMediaType>> mediaTypes;
  std::deque<std::vector<camera_wire::VideoStreamInfo>> streams;
  std::vector<camera_wire::VideoDeviceInfo> devices;

  camera_wire::VideoDeviceInfos build(Bytes& in) {
    const int deviceCount = in.take<std::uint8_t>() % 5;
    for (int d = 0; d < deviceCount; ++d) {
      camera_wire::VideoDeviceInfo device{};
      const std::uint8_t nameLength = in.take<std::uint8_t>();
      if (nameLength != 255) {
        std::u16string& name = names.emplace_back();
        for (int u = 0; u < nameLength % 65; ++u) name += in.take<char16_t>();
        device.name = name.c_str();  // zero-terminated, as the library gives it
      }
      auto& deviceStreams = streams.emplace_back();
      const int streamCount = in.take<std::uint8_t>() % 5;
      for (int s = 0; s < streamCount; ++s) {
        auto& types = mediaTypes.emplace_back();
        const int typeCount = in.take<std::uint8_t>() % 9;
        for (int t = 0; t < typeCount; ++t) types.push_back(in.take<camera_wire::VideoMediaType>());
        deviceStreams.push_back({types.size(), static_cast<std::uint64_t>(s), types.data()});
      }
      device.streamCount = deviceStreams.size();
      device.streams = deviceStreams.data();
      devices.push_back(device);
    }
    return {static_cast<std::int64_t>(devices.size()), devices.data()};
  }
};

void useMediaType(const CameraDevice& device, const MediaType& type) {
  const std::string text = toString(type);
  const std::string context = cameraCrashContext(device, type).dump();
  const auto layout = rendererPixelFormatForCamera(type.format);
  if (layout.has_value() != isSupportedCameraFormat(type.format)) std::abort();
  if (!layout) return;
  const auto bytes = cameraFrameBytes(type, *layout);
  // A size the renderer takes holds at least one byte a pixel's worth of rows.
  if (const auto* count = std::get_if<std::uint64_t>(&bytes); count && *count == 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in(data, size);
  ListBuilder builder;
  const camera_wire::VideoDeviceInfos infos = builder.build(in);
  std::vector<CameraDevice> devices;
  try {
    devices = readDeviceList(infos);
  } catch (const std::invalid_argument&) {
    return 0;  // a video-format code outside the library's list: refused by the strict parse
  }
  if (devices.size() != builder.devices.size()) std::abort();
  std::vector<CameraSource> sources;
  for (const CameraDevice& device : devices) {
    const std::string json = cameraSourceToJson(CameraSource{device}).dump();  // valid UTF-8 only
    for (const CameraStream& stream : device.streams) {
      for (const MediaType& type : stream.mediaTypes) useMediaType(device, type);
    }
    sources.push_back(CameraSource{device});
  }
  const CameraID choice{in.take<std::int64_t>(), in.take<std::int64_t>(), in.take<std::int64_t>()};
  const CameraChoice checked = checkCameraChoice(sources, choice);
  if (checked.isValid() && checked.source == nullptr) std::abort();
  return 0;
}
