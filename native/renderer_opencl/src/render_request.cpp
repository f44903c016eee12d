/*
 * Checks the arguments of one render call and packs them into a request, stopping at the first one
 * that is wrong. The size is checked first, because the byte count, the colour standard and the
 * scope region are all worked out from it. The mask is never an error: whatever lies outside the
 * frame is cut off, possibly down to an empty region.
 */
#include "render_request.h"

#include "frame_layout.h"
#include "renderer_error.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace nrv::renderer {
namespace {

// With limit 1920, start 1900 and length 100 end at 1920; an end below zero becomes 0.
int clampedEnd(int32_t start, int32_t length, int limit) {
  const int64_t end = static_cast<int64_t>(start) + length;  // no overflow for any int32 pair
  return static_cast<int>(std::clamp<int64_t>(end, 0, limit));
}

void requireFinite(float value, const char* what) {
  if (!std::isfinite(value)) {
    fail(nrv_rocl_res_invalid_parameters, std::string(what) + " is not a finite number.");
  }
}

}  // namespace

void requireValidFrameSize(FrameSize size, const char* what) {
  if (!isValidFrameSize(size)) {
    fail(nrv_rocl_res_invalid_parameters,
         std::string(what) + " " + std::to_string(size.width) + " x " +
             std::to_string(size.height) + " is outside 1.." +
             std::to_string(NRV_ROCL_MAX_FRAME_SIDE) + " on a side.");
  }
}

// An empty result from frameByteCount is reported as an unsupported format.
size_t requireFrameBytes(int32_t pixelFormat, FrameSize size) {
  const auto bytes = frameByteCount(pixelFormat, size.width, size.height);
  if (!bytes) {
    fail(nrv_rocl_res_format_not_supported,
         "Pixel format " + std::to_string(pixelFormat) + " cannot be rendered.");
  }
  return *bytes;
}

ScopeRegion scopeRegion(const MaskRect& mask, FrameSize size) {
  if (mask.active == 0) {
    return ScopeRegion{0, 0, size.width, size.height};
  }
  ScopeRegion region;
  // The end is worked out from the unclamped mask.left, so cutting the left side does not shift
  // the right: left -10 with width 30 covers 0..20. A negative width counts as 0, and a mask
  // wholly beyond the frame has both edges on the same border.
  region.left = std::clamp(mask.left, 0, size.width);
  region.top = std::clamp(mask.top, 0, size.height);
  region.right = std::max(region.left, clampedEnd(mask.left, std::max(mask.width, 0), size.width));
  region.bottom = std::max(region.top, clampedEnd(mask.top, std::max(mask.height, 0), size.height));
  return region;
}

RenderRequest makeRenderRequest(const uint8_t* frame, FrameSize size, int32_t pixelFormat,
                                const OutputBuffers& outputs, int32_t colorSpace,
                                const MaskRect& mask, const PeakingSettings& peaking,
                                const ZebraSettings& zebra) {
  requireValidFrameSize(size, "Frame size");
  RenderRequest request;
  request.frameBytes = requireFrameBytes(pixelFormat, size);
  if (frame == nullptr) {
    fail(nrv_rocl_res_invalid_parameters, "The frame is null.");
  }
  if (!resolveColorStandard(colorSpace, size.width, size.height, request.standard)) {
    fail(nrv_rocl_res_invalid_parameters,
         "Colour space " + std::to_string(colorSpace) + " does not exist.");
  }
  // Peaking and zebra values are checked only when switched on. They are copied into the request
  // either way, so a disabled setting may still hold NaN or an unknown method.
  if (peaking.enabled != 0) {
    if (peaking.edgeDetectionMethod != nrv_rocl_edgedet_sobel &&
        peaking.edgeDetectionMethod != nrv_rocl_edgedet_laplacian) {
      fail(nrv_rocl_res_invalid_parameters, "Edge-detection method " +
                                                std::to_string(peaking.edgeDetectionMethod) +
                                                " does not exist.");
    }
    requireFinite(peaking.threshold, "The peaking threshold");
    requireFinite(peaking.gain, "The peaking gain");
  }
  if (zebra.enabled != 0) {
    requireFinite(zebra.threshold, "The zebra threshold");
  }
  // Only the pointer is stored, so the caller's frame has to outlive the request.
  request.frame = frame;
  request.size = size;
  request.pixelFormat = pixelFormat;
  request.outputs = outputs;
  request.region = scopeRegion(mask, size);
  request.peaking = peaking;
  request.zebra = zebra;
  return request;
}

}  // namespace nrv::renderer
