#pragma once

#include <cstdint>
#include <vector>

#include "core/settings/app_settings.h"
#include "core/state/geometry.h"
#include "core/state/mask_state.h"
#include "nrv_renderer_opencl.h"

// The mask, peaking and zebra records of a RenderPipeline call, built from the application's
// own settings in the same way for the live source and the reference still.
namespace nrv::imaging {

// The integer part of a value, saturated to the 32-bit range; not-a-number gives 0.
std::int32_t truncateToInt32(double value);

// The mask with its rectangle in frame pixels.
MaskRect liveMaskRect(const core::MaskState& mask);

// The preview size to scale a reference mask with: the given one when both sides are above 0,
// else the frame's size when that is positive, else 1920 x 1080.
core::SizeF effectivePreviewSize(const core::SizeF& previewSize, std::uint32_t frameWidth,
                                 std::uint32_t frameHeight);

// The mask with its rectangle in coordinates of the preview, which shows the frame fitted to
// its width and centred vertically. An inactive mask is all zeros.
MaskRect referenceMaskRect(const core::MaskState& maskInPreview, const core::SizeF& previewSize,
                           std::uint32_t frameWidth, std::uint32_t frameHeight);

struct PeakingOptions {
  bool enabled = false;
  core::nrv_rocl_edge_detection_method_e method =
      core::nrv_rocl_edge_detection_method_e::nrv_rocl_edgedet_sobel;
  std::vector<int> color;  // R, G, B, A, each 0..255
  double threshold = 0.0;
  double gain = 0.0;

  friend bool operator==(const PeakingOptions&, const PeakingOptions&) = default;
};

PeakingOptions peakingOptionsFrom(const core::AppSettings& settings);
// A colour list that does not hold exactly four entries gives opaque red.
PeakingSettings peakingSettings(const PeakingOptions& options);
ZebraSettings zebraSettings(bool enabled, double threshold);

// The settings' colour space as the library numbers it.
nrv_rocl_colorspace_e rendererColorSpace(core::nrv_rocl_colorspace_e colorSpace);

}  // namespace nrv::imaging
