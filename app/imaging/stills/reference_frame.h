// A reference frame (a still): one frame of the source, stored as the source delivered it,
// with the small preview picture the stills browser shows.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "nrv_renderer_opencl.h"

namespace nrv::imaging {

using FrameBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

struct ReferenceFrame {
  int width = 0;
  int height = 0;
  nrv_rocl_pixfmt_e pixelFormat = nrv_rocl_pixfmt_none;
  std::chrono::system_clock::time_point takenAt;
  // Shared and immutable, so a still and its renders read the same bytes without copies.
  FrameBytes bytes;
  FrameBytes thumbnail;  // 160 x 90 RGBA; null until one has been rendered

  // Byte arrays compare by their contents; two missing arrays are equal.
  friend bool operator==(const ReferenceFrame& a, const ReferenceFrame& b);
};

// Combines the six fields, the byte arrays by their contents.
std::size_t hashOf(const ReferenceFrame& frame);

// For log lines: "ReferenceFrame(width: 1920, height: 1080, format: nrv_rocl_pixfmt_e.uyvy_422,
// timestamp: 2027-01-01 05:43:31.123456, bytes: [4147200 bytes], thumbnail: null)". The time is
// local; the byte arrays show their length, not their megabytes of content.
std::string referenceFrameToString(const ReferenceFrame& frame);

}  // namespace nrv::imaging

template <>
struct std::hash<nrv::imaging::ReferenceFrame> {
  std::size_t operator()(const nrv::imaging::ReferenceFrame& frame) const noexcept {
    return nrv::imaging::hashOf(frame);
  }
};
