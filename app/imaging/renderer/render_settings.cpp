/*
 * Turns the application's mask, peaking, zebra and colour-space settings into the plain records
 * the renderer library takes. The functions keep no state, so they may be called in any order.
 * Flags become bytes of 0 or 1, doubles narrow to float, and rectangles change from edges to an
 * origin and a size with fractions cut toward zero. A reference mask takes one step more than a
 * live one: it is first scaled and shifted from preview to frame coordinates.
 */
#include "imaging/renderer/render_settings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nrv::imaging {
namespace {

constexpr core::SizeF fallbackPreviewSize{1920.0, 1080.0};

// Clamps before narrowing, because the cast alone would wrap modulo 256: 300 gives 255 and not 44,
// -1 gives 0 and not 255.
std::uint8_t toByte(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

std::uint8_t flag(bool value) { return value ? 1 : 0; }

}  // namespace

std::int32_t truncateToInt32(double value) {
  // Not-a-number passes through std::clamp unchanged, and casting it to an integer is undefined,
  // so it is caught first.
  if (std::isnan(value)) {
    return 0;
  }
  // A double holds both 32-bit limits exactly, so a clamped value fits the cast: 3e9 gives
  // 2147483647, and -2.7 gives -2.
  constexpr double low = std::numeric_limits<std::int32_t>::min();
  constexpr double high = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::trunc(std::clamp(value, low, high)));
}

MaskRect liveMaskRect(const core::MaskState& mask) {
  const core::RectF& rect = mask.rect;
  // The size is truncated from the difference of the exact edges, not of the truncated ones: left
  // 10.6 and right 20.4 give left 10 and width 9. An inactive mask keeps its rectangle here,
  // unlike in referenceMaskRect.
  return MaskRect{
      .active = flag(mask.active),
      .left = truncateToInt32(rect.left),
      .top = truncateToInt32(rect.top),
      .width = truncateToInt32(rect.right - rect.left),
      .height = truncateToInt32(rect.bottom - rect.top),
  };
}

core::SizeF effectivePreviewSize(const core::SizeF& previewSize, std::uint32_t frameWidth,
                                 std::uint32_t frameHeight) {
  if (previewSize.width > 0 && previewSize.height > 0) {
    return previewSize;
  }
  if (frameWidth > 0 && frameHeight > 0) {
    return core::SizeF{static_cast<double>(frameWidth), static_cast<double>(frameHeight)};
  }
  return fallbackPreviewSize;
}

MaskRect referenceMaskRect(const core::MaskState& maskInPreview, const core::SizeF& previewSize,
                           std::uint32_t frameWidth, std::uint32_t frameHeight) {
  if (!maskInPreview.active) {
    return MaskRect{};
  }
  const core::SizeF preview = effectivePreviewSize(previewSize, frameWidth, frameHeight);
  // The width fixes the scale for both axes, and the height left over is split evenly. A 960 x 600
  // preview of a 1920 x 1080 frame gives scale 2 and offset (1080 - 1200) / 2 = -60, so a top of
  // 100 lands on 140. The preview width is above 0 here, so the division is defined.
  const double scale = frameWidth / preview.width;
  const double verticalOffset = (frameHeight - preview.height * scale) / 2.0;
  const core::RectF& rect = maskInPreview.rect;
  return MaskRect{
      .active = 1,
      .left = truncateToInt32(rect.left * scale),
      .top = truncateToInt32(rect.top * scale + verticalOffset),
      .width = truncateToInt32((rect.right - rect.left) * scale),
      .height = truncateToInt32((rect.bottom - rect.top) * scale),
  };
}

PeakingOptions peakingOptionsFrom(const core::AppSettings& settings) {
  const core::RgbaBytes& color = settings.peakingColor;
  return PeakingOptions{
      .enabled = settings.peakingEnabled,
      .method = settings.edgeDetectionMethod,
      .color = {color[0], color[1], color[2], color[3]},
      .threshold = settings.peakingThreshold,
      .gain = settings.peakingGain,
  };
}

PeakingSettings peakingSettings(const PeakingOptions& options) {
  // Guards the four indexed reads below; a default PeakingOptions has an empty list.
  const bool validColor = options.color.size() == 4;
  return PeakingSettings{
      .enabled = flag(options.enabled),
      .edgeDetectionMethod = static_cast<std::int32_t>(options.method),
      .r = validColor ? toByte(options.color[0]) : std::uint8_t{255},
      .g = validColor ? toByte(options.color[1]) : std::uint8_t{0},
      .b = validColor ? toByte(options.color[2]) : std::uint8_t{0},
      .a = validColor ? toByte(options.color[3]) : std::uint8_t{255},
      .threshold = static_cast<float>(options.threshold),
      .gain = static_cast<float>(options.gain),
  };
}

ZebraSettings zebraSettings(bool enabled, double threshold) {
  return ZebraSettings{.enabled = flag(enabled), .threshold = static_cast<float>(threshold)};
}

// Carries the number over unchecked, so both enumerations must number their members alike.
nrv_rocl_colorspace_e rendererColorSpace(core::nrv_rocl_colorspace_e colorSpace) {
  return static_cast<nrv_rocl_colorspace_e>(static_cast<std::int32_t>(colorSpace));
}

}  // namespace nrv::imaging
