// How many bytes a video frame from the network holds. Width and height come from a sender we
// do not control, so the size is worked out in 64 bits and refused when it is implausible,
// before anything is allocated or copied for the frame.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "input/ndi/ndi_enums.h"

namespace nrv::input {

inline constexpr int32_t kMaxNdiFrameDimension = 16384;         // pixels per side
inline constexpr int64_t kMaxNdiFrameBytes = int64_t{1} << 30;  // 1 GiB

// Bytes of a tightly packed picture in this layout; none when a side is outside
// 1..kMaxNdiFrameDimension, the total is above kMaxNdiFrameBytes, or the FourCC (max) names
// no layout.
std::optional<int64_t> ndiFrameBytes(NdiFourCc fourCc, int32_t width, int32_t height);

// Bytes of one tightly packed row of the layout's first plane (what the frame record's line
// stride holds at the least); none for a width outside 1..kMaxNdiFrameDimension or max.
std::optional<int64_t> ndiFirstPlaneRowBytes(NdiFourCc fourCc, int32_t width);

// One plane of a layout as its tightly packed rows. In a frame record each plane's rows are
// lineStrideBytes * rowBytes / (the first plane's rowBytes) apart: the record gives the first
// plane's stride, and the other planes keep the same proportion (NV12's chroma rows the same
// stride, I420's half of it).
struct NdiPlane {
  int64_t rowBytes = 0;
  int64_t rows = 0;
  bool operator==(const NdiPlane&) const = default;
};

// The planes of the layout, first to last; empty for a side outside 1..kMaxNdiFrameDimension
// or max.
std::vector<NdiPlane> ndiPlanes(NdiFourCc fourCc, int32_t width, int32_t height);

}  // namespace nrv::input
