// Byte sizes of the frame layouts and the checks on a frame's size.
#pragma once

#include "nrv_renderer_opencl.h"

#include <cstddef>
#include <optional>

namespace nrv::renderer {

// Bytes a frame of `width` x `height` occupies in `pixelFormat`; none for the format none
// and for codes that name no format.
std::optional<size_t> frameByteCount(int32_t pixelFormat, int32_t width, int32_t height);

// Each side 1..NRV_ROCL_MAX_FRAME_SIDE.
bool isValidFrameSize(FrameSize size);

// Bytes of an RGBA image of `size` (0 for an invalid size).
size_t rgbaByteCount(FrameSize size);

}  // namespace nrv::renderer
