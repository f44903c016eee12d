#pragma once

#include <cstdint>
#include <span>

#include "nrv_renderer_opencl.h"

namespace nrv::imaging {

// The two renderer instances of the library: the running source and the reference still.
enum class RendererInstance : std::uint8_t { live = 0, reference = 1 };

// Everything one RenderPipeline call reads besides its output images. The frame bytes are
// borrowed for the call.
struct RenderRequest {
  std::span<const std::uint8_t> frame;
  FrameSize size{};
  nrv_rocl_pixfmt_e pixelFormat = nrv_rocl_pixfmt_none;
  nrv_rocl_colorspace_e colorSpace = nrv_rocl_colorspace_none;
  MaskRect mask{};
  PeakingSettings peaking{};
  ZebraSettings zebra{};
};

}  // namespace nrv::imaging
