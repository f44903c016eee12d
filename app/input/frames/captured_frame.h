// One unprocessed frame of the running source, copied into application memory: what a
// reference still is made from.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "imaging/stills/reference_frame.h"
#include "nrv_renderer_opencl.h"

namespace nrv::input {

// The still record itself belongs to the stills; the input side makes them.
using imaging::FrameBytes;
using CapturedFrame = imaging::ReferenceFrame;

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
std::optional<CapturedFrame> capturedFrameFromRaw(RawFrame raw,
                                                  std::chrono::system_clock::time_point takenAt);

}  // namespace nrv::input
