#pragma once
// The camera library's device list and capture target as this application reads and writes
// them: plain little-endian records with natural alignment, fixed field by field.

#include <cstddef>
#include <cstdint>

namespace nrv::input::camera_wire {

struct VideoMediaType {
  std::uint32_t format;  // nrv_cam_video_format_e code
  std::uint32_t width;
  std::uint32_t height;
  std::uint32_t frameRateNumerator;
  std::uint32_t frameRateDenominator;
};

struct VideoStreamInfo {
  std::uint64_t mediaTypeCount;
  std::uint64_t libraryStreamIndex;  // not read: a stream's position is its index
  const VideoMediaType* mediaTypes;
};

struct VideoDeviceInfo {
  const char16_t* name;  // zero-terminated UTF-16
  std::uint64_t streamCount;
  const VideoStreamInfo* streams;
};

struct VideoDeviceInfos {
  std::int64_t count;
  const VideoDeviceInfo* devices;
};

// The capture target handed to startCapture; it and its buffer stay ours.
struct VideoStream {
  std::uint32_t width;
  std::uint32_t height;
  std::uint32_t format;
  std::uint32_t padding;
  std::uint64_t capacityBytes;
  std::uint8_t* data;
};

static_assert(sizeof(VideoMediaType) == 20 && offsetof(VideoMediaType, frameRateDenominator) == 16);
static_assert(sizeof(VideoStreamInfo) == 24 && offsetof(VideoStreamInfo, mediaTypes) == 16);
static_assert(sizeof(VideoDeviceInfo) == 24 && offsetof(VideoDeviceInfo, streams) == 16);
static_assert(sizeof(VideoDeviceInfos) == 16 && offsetof(VideoDeviceInfos, devices) == 8);
static_assert(sizeof(VideoStream) == 32 && offsetof(VideoStream, capacityBytes) == 16 &&
              offsetof(VideoStream, data) == 24);

}  // namespace nrv::input::camera_wire
