// One unprocessed frame of the running source, copied into application memory: what a
// reference still is made from.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "nrv_renderer_opencl.h"

namespace nrv::input {

using FrameBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

struct CapturedFrame {
  int width = 0;
  int height = 0;
  nrv_rocl_pixfmt_e pixelFormat = nrv_rocl_pixfmt_none;
  std::chrono::system_clock::time_point takenAt;
  // Shared and immutable, so a still and its renders read the same bytes without copies.
  FrameBytes bytes;
  FrameBytes thumbnail;  // null until the reference-frame code makes one

  // Byte arrays compare by their contents; two missing arrays are equal.
  friend bool operator==(const CapturedFrame& a, const CapturedFrame& b);
};

// Combines the six fields, the byte arrays by their contents.
std::size_t hashOf(const CapturedFrame& frame);

// The single-frame answer of a capture worker: the frame's bytes as the device gave them,
// copied while the worker held the frame.
struct RawFrame {
  std::vector<std::uint8_t> bytes;
  int width = 0;
  int height = 0;
  // The renderer's layout of the bytes; nrv_rocl_pixfmt_none when it has none.
  nrv_rocl_pixfmt_e pixelFormat = nrv_rocl_pixfmt_none;
};

// The captured frame of an answer taken at takenAt; none when the renderer has no layout for
// its format or the bytes are fewer than its size needs.
std::optional<CapturedFrame> capturedFrameFromRaw(RawFrame raw, std::chrono::system_clock::time_point takenAt);

}  // namespace nrv::input

template <>
struct std::hash<nrv::input::CapturedFrame> {
  std::size_t operator()(const nrv::input::CapturedFrame& frame) const noexcept { return nrv::input::hashOf(frame); }
};
