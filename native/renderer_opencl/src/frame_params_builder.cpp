#include "frame_params_builder.h"

#include "scope_geometry.h"

#include <algorithm>

namespace nrv::renderer {
namespace {

int divideUp(int value, int divisor) { return (value + divisor - 1) / divisor; }

// Splits `rows` into at most `wanted` bands of equal height.
void splitRows(int rows, int wanted, int& count, int& bandRows) {
  bandRows = divideUp(rows, std::clamp(wanted, 1, rows));
  count = divideUp(rows, bandRows);
}

}  // namespace

bool passesShareLaunch(int outputs) {
  const bool rows = (outputs & (NRV_OUT_PIXEL_IMAGES | NRV_OUT_SQUARE_SCOPES)) != 0;
  const bool waveforms = (outputs & (NRV_OUT_OVERLAY_WAVEFORMS | NRV_OUT_PARADES)) != 0;
  return rows && waveforms && (outputs & NRV_OUT_SIGNAL_PLANE) == 0;
}

WorkPlan planWork(const DeviceChoice& device, FrameSize frame, int outputs) {
  WorkPlan plan;
  const int units = static_cast<int>(device.computeUnits);
  if (passesShareLaunch(outputs)) {
    // The rows even out the tiles' shares: one band, and wide tiles, so fewer groups of
    // eight pixels are cut by a tile's edge (a fifth of them at ten columns); a slice of
    // twenty columns' histograms (184 KB) still stays in a core's own cache.
    plan.tileColumns = 20;
    splitRows(frame.height, 1, plan.bandCount, plan.bandRows);
  } else {
    // About twelve tiles a compute unit, so the last ones to finish leave little idle; the
    // bands' histograms are added together once before colouring.
    const int tiles = nrvTileCount(plan.tileColumns);
    splitRows(frame.height, divideUp(12 * units, tiles), plan.bandCount, plan.bandRows);
  }
  // One row-pass owner a compute unit; and enough that no owner need count 2^23 pixels
  // into its square scopes, far inside the 24 bits of a vectorscope bin.
  const int64_t pixels = static_cast<int64_t>(frame.width) * frame.height;
  plan.rowOwners = std::max(std::min(units, 32), static_cast<int>((pixels >> 23) + 1));
  return plan;
}

int requestedOutputs(const RenderRequest& request, const InstanceSettings& settings) {
  const OutputBuffers& o = request.outputs;
  const auto bit = [](const uint8_t* image, int flag) { return image != nullptr ? flag : 0; };
  int outputs = bit(o.pRGBA, NRV_OUT_PICTURE) | bit(o.pFalseC, NRV_OUT_FALSE_COLOR) |
                bit(o.pWF, NRV_OUT_LUMA) | bit(o.pWFRgb, NRV_OUT_RGB) |
                bit(o.pWFParade, NRV_OUT_RGB_PARADE) | bit(o.pBlacklevel, NRV_OUT_BLACK_LEVEL) |
                bit(o.pYUVParade, NRV_OUT_YUV_PARADE) | bit(o.pVScope, NRV_OUT_VECTORSCOPE) |
                bit(o.pChroma, NRV_OUT_CHROMA) | bit(o.pDiamond, NRV_OUT_DIAMOND);
  if ((outputs & NRV_OUT_PICTURE) && request.peaking.enabled != 0) {
    outputs |= NRV_OUT_LUMA_PLANE;
  }
  if ((outputs & (NRV_OUT_OVERLAY_WAVEFORMS | NRV_OUT_PARADES)) && settings.lutApplies()) {
    outputs |= NRV_OUT_SIGNAL_PLANE;  // the waveform pass reads the graded signal
  }
  return outputs;
}

void setColorFactors(FrameParams& p, const ColorCoefficients& color) {
  p.lumaRed = color.lumaRed;
  p.lumaGreen = color.lumaGreen;
  p.lumaBlue = color.lumaBlue;
  const double studioChroma = 224.0 / 255.0;
  p.cbPerBlueDifference = static_cast<float>(studioChroma / (2.0 * (1.0 - color.lumaBlue)));
  p.crPerRedDifference = static_cast<float>(studioChroma / (2.0 * (1.0 - color.lumaRed)));
  p.blueDifferencePerCb = static_cast<float>(2.0 * (1.0 - color.lumaBlue) / studioChroma);
  p.redDifferencePerCr = static_cast<float>(2.0 * (1.0 - color.lumaRed) / studioChroma);
  p.greenPerLuma = static_cast<float>(1.0 / color.lumaGreen);
}

FrameParams makeFrameParams(const RenderRequest& request, const InstanceSettings& settings,
                            const WorkPlan& plan) {
  const ColorCoefficients color = coefficientsOf(request.standard);
  FrameParams p{};
  p.width = request.size.width;
  p.height = request.size.height;
  p.layout = request.pixelFormat;  // the public codes are the decoder's layout codes
  p.frameBytes = static_cast<int>(request.frameBytes);
  p.maskLeft = request.region.left;
  p.maskTop = request.region.top;
  p.maskRight = request.region.right;
  p.maskBottom = request.region.bottom;
  p.outputs = requestedOutputs(request, settings);
  p.lutSize = settings.lutApplies() ? settings.lut().size : 0;
  p.lutIntensity = settings.lutIntensity();
  p.stopCount = static_cast<int>(settings.falseColorMap().startLumas.size());
  p.zebraEnabled = request.zebra.enabled != 0 ? 1 : 0;
  p.zebraLuma = static_cast<float>(lumaCodeOfIre(100.0 * request.zebra.threshold));
  p.peakingMethod = request.peaking.edgeDetectionMethod;
  p.peakingThreshold = request.peaking.threshold;
  p.peakingGain = request.peaking.gain;
  p.peakingRed = request.peaking.r;
  p.peakingGreen = request.peaking.g;
  p.peakingBlue = request.peaking.b;
  p.peakingMix = static_cast<float>(request.peaking.a) / 255.0f;
  setColorFactors(p, color);
  std::copy(color.rgbToXyz.begin(), color.rgbToXyz.end(), p.rgbToXyz);
  std::copy(color.xyzToRgb.begin(), color.xyzToRgb.end(), p.xyzToRgb);
  p.tileColumns = plan.tileColumns;
  p.bandRows = plan.bandRows;
  p.bandCount = plan.bandCount;
  p.rowOwners = plan.rowOwners;
  return p;
}

}  // namespace nrv::renderer
