/*
 * Checks sizes and buffer lengths and explains a mismatch in words. Each check returns nullopt
 * when all is well and otherwise a sentence for the caller to report. Those that take a FrameSize
 * run checkFrameSize() first, because the byte counts are worked out from sides converted to
 * unsigned.
 */
#include "imaging/renderer/buffer_checks.h"

#include "imaging/renderer/frame_layout.h"
#include "imaging/renderer/renderer_codes.h"

namespace nrv::imaging {
namespace {

std::string sizeText(FrameSize size) {
  return std::to_string(size.width) + " x " + std::to_string(size.height);
}

// A buffer longer than needed passes. With 10 bytes held and 16 needed the text ends in "holds 10
// bytes but needs 16."
std::optional<std::string> checkLength(std::uint64_t held, std::uint64_t needed,
                                       const std::string& what) {
  if (held >= needed) {
    return std::nullopt;
  }
  return what + " holds " + std::to_string(held) + " bytes but needs " + std::to_string(needed) +
         ".";
}

}  // namespace

std::optional<std::string> checkFrameSize(FrameSize size) {
  // Ruling out zero and negative sides here is what lets the other checks cast to uint32_t: a
  // width of -1 would turn into 4294967295.
  if (size.width <= 0 || size.height <= 0 || size.width > NRV_ROCL_MAX_FRAME_SIDE ||
      size.height > NRV_ROCL_MAX_FRAME_SIDE) {
    return "A frame of " + sizeText(size) + " cannot be rendered: each side must be 1 to " +
           std::to_string(NRV_ROCL_MAX_FRAME_SIDE) + ".";
  }
  return std::nullopt;
}

std::optional<std::string> checkFrameBuffer(std::span<const std::uint8_t> frame, FrameSize size,
                                            nrv_rocl_pixfmt_e format) {
  if (auto invalid = checkFrameSize(size)) {
    return invalid;
  }
  const auto needed = frameSizeForPixelFormat(format, static_cast<std::uint32_t>(size.width),
                                              static_cast<std::uint32_t>(size.height));
  // No byte count for this format means there is no length to compare with, so the frame is
  // refused whatever its size.
  if (!needed) {
    return "A frame in " + pixelFormatText(format) + " cannot be rendered.";
  }
  return checkLength(frame.size(), *needed,
                     "The " + sizeText(size) + " frame in " + pixelFormatText(format));
}

std::optional<std::string> checkOutputBuffers(const RenderOutputs& outputs, FrameSize size) {
  if (auto invalid = checkFrameSize(size)) {
    return invalid;
  }
  for (RenderOutput output : allRenderOutputs) {
    const NativeBuffer& buffer = outputs[output];
    // An empty buffer stands for an image that is not wanted and is no error.
    if (buffer.empty()) {
      continue;
    }
    const auto needed = outputBytes(output, static_cast<std::uint32_t>(size.width),
                                    static_cast<std::uint32_t>(size.height));
    if (auto shortBuffer = checkLength(buffer.sizeBytes(), needed,
                                       "The image " + std::string(resultKeyOf(output)))) {
      // The first short buffer in the order of allRenderOutputs ends the check; later ones are not
      // mentioned.
      return shortBuffer;
    }
  }
  return std::nullopt;
}

std::optional<std::string> checkRgbaImage(std::span<const std::uint8_t> image, FrameSize size) {
  if (auto invalid = checkFrameSize(size)) {
    return invalid;
  }
  return checkLength(image.size(),
                     rgbaImageBytes(static_cast<std::uint32_t>(size.width),
                                    static_cast<std::uint32_t>(size.height)),
                     "The " + sizeText(size) + " RGBA image");
}

std::optional<std::string> checkLut(std::size_t floatCount, std::uint32_t edgeSize) {
  // Comes first, so that the count below is worked out only for an edge within the limits.
  if (edgeSize < minLutEdgeSize || edgeSize > maxLutEdgeSize) {
    return "A LUT of size " + std::to_string(edgeSize) + " is outside " +
           std::to_string(minLutEdgeSize) + ".." + std::to_string(maxLutEdgeSize) + ".";
  }
  const std::uint64_t needed = lutFloatCount(edgeSize);
  // Both sides count floats, not bytes, and a longer table is accepted.
  if (floatCount < needed) {
    return "A LUT of size " + std::to_string(edgeSize) + " needs " + std::to_string(needed) +
           " values, the table holds " + std::to_string(floatCount) + ".";
  }
  return std::nullopt;
}

}  // namespace nrv::imaging
