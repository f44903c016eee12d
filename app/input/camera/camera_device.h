#pragma once
// The application's records of cameras: devices with their streams and media types as the
// library lists them, and the choice of one media type to capture.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "input/camera/camera_video_format.h"

namespace nrv::input {

struct MediaType {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t frameRateNumerator = 0;
  std::uint32_t frameRateDenominator = 0;
  nrv_cam_video_format_e format = nrv_cam_video_format_e::vf_unknown;

  // Frames per second; 0.0 when the device reports a denominator of 0, so that no caller ever
  // divides by it.
  double frameRate() const;

  friend bool operator==(const MediaType&, const MediaType&) = default;
};

struct CameraStream {
  std::vector<MediaType> mediaTypes;  // position = media type index

  friend bool operator==(const CameraStream&, const CameraStream&) = default;
};

struct CameraDevice {
  std::string name;                   // UTF-8, as the library gives it
  std::vector<CameraStream> streams;  // position = stream index

  friend bool operator==(const CameraDevice&, const CameraDevice&) = default;
};

// One camera as the source lists show it.
struct CameraSource {
  CameraDevice device;

  friend bool operator==(const CameraSource&, const CameraSource&) = default;
};

// One capture choice: a device of the list, a stream of it and a media type of that stream.
struct CameraID {
  std::int64_t deviceIndex = 0;
  std::int64_t streamIndex = 0;
  std::int64_t mediaTypeIndex = 0;

  friend bool operator==(const CameraID&, const CameraID&) = default;
};

// "MediaType 1920x1080 29.97002997002997fps NV12"
std::string toString(const MediaType& mediaType);
// "CameraID(dev: 0, stream: 1, type: 2)"
std::string toString(const CameraID& id);

// The shortest decimal that reads back to the same double, with ".0" for whole numbers.
std::string formatShortestDouble(double value);

// Crash-report data of a camera: name, streams, media types with their display format names.
nlohmann::ordered_json cameraSourceToJson(const CameraSource& source);

}  // namespace nrv::input

template <>
struct std::hash<nrv::input::CameraID> {
  std::size_t operator()(const nrv::input::CameraID& id) const noexcept {
    const std::hash<std::int64_t> h;
    return h(id.deviceIndex) ^ h(id.streamIndex) ^ h(id.mediaTypeIndex);
  }
};
