#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "imaging/renderer/render_outputs.h"
#include "nrv_renderer_opencl.h"

// The library cannot tell how long a buffer is: it reads and writes what the format and size
// say. These checks run before every call that passes a buffer and give the reason to refuse
// it, or nothing when the buffer is long enough.
namespace nrv::imaging {

std::optional<std::string> checkFrameSize(FrameSize size);
std::optional<std::string> checkFrameBuffer(std::span<const std::uint8_t> frame, FrameSize size,
                                            nrv_rocl_pixfmt_e format);
std::optional<std::string> checkOutputBuffers(const RenderOutputs& outputs, FrameSize size);
std::optional<std::string> checkRgbaImage(std::span<const std::uint8_t> image, FrameSize size);
std::optional<std::string> checkLut(std::size_t floatCount, std::uint32_t edgeSize);

}  // namespace nrv::imaging
