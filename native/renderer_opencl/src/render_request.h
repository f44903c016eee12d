// One RenderPipeline call, checked: the C arguments turned into what the pipeline needs,
// or a RendererError that says which argument is wrong.
#pragma once

#include "color_standard.h"
#include "nrv_renderer_opencl.h"

#include <cstddef>

namespace nrv::renderer {

// The part of the frame the scopes look at; right and bottom exclusive. Empty when the
// mask leaves nothing of the frame.
struct ScopeRegion {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct RenderRequest {
  const uint8_t* frame = nullptr;
  size_t frameBytes = 0;
  FrameSize size{};
  int32_t pixelFormat = nrv_rocl_pixfmt_none;
  OutputBuffers outputs{};
  ColorStandard standard = ColorStandard::bt709;
  ScopeRegion region;
  PeakingSettings peaking{};
  ZebraSettings zebra{};
};

RenderRequest makeRenderRequest(const uint8_t* frame, FrameSize size, int32_t pixelFormat,
                                const OutputBuffers& outputs, int32_t colorSpace,
                                const MaskRect& mask, const PeakingSettings& peaking,
                                const ZebraSettings& zebra);

// The mask clamped to the frame; inactive means the whole frame.
ScopeRegion scopeRegion(const MaskRect& mask, FrameSize size);

// Throws RendererError(invalid_parameters) unless the size is 1..8192 on each side.
void requireValidFrameSize(FrameSize size, const char* what);

// Throws RendererError(format_not_supported) for none and unknown codes; else the bytes.
size_t requireFrameBytes(int32_t pixelFormat, FrameSize size);

}  // namespace nrv::renderer
