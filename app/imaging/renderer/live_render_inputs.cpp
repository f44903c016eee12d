/*
 * Turns the scope choices and settings for one live frame into the two things a render needs: the
 * list of images to draw and the filled-in request. Two switches map scope kinds to outputs, and
 * the settings go through the shared conversion helpers. Nothing is kept between calls, so a
 * changed setting takes effect with the next frame's call.
 */
#include "imaging/renderer/live_render_inputs.h"

#include "imaging/renderer/render_settings.h"

namespace nrv::imaging {
namespace {

RenderOutput waveformOutput(core::ScopeTypes kind) {
  switch (kind) {
    case core::ScopeTypes::luma:
      return RenderOutput::lumaWaveform;
    case core::ScopeTypes::rgbOverlayed:
      return RenderOutput::rgbWaveform;
    case core::ScopeTypes::rgbParade:
      return RenderOutput::rgbParade;
    case core::ScopeTypes::yuvParade:
      return RenderOutput::yuvParade;
    case core::ScopeTypes::rgbBlackLevel:
      return RenderOutput::blackLevel;
  }
  // A kind that no case names falls back to the luma waveform, so the caller still gets a drawable
  // output.
  return RenderOutput::lumaWaveform;
}

RenderOutput squareScopeOutput(core::SquareScopeTypes kind) {
  switch (kind) {
    case core::SquareScopeTypes::vector:
      return RenderOutput::vectorscope;
    case core::SquareScopeTypes::chroma:
      return RenderOutput::chromaticity;
    case core::SquareScopeTypes::diamond:
      return RenderOutput::diamond;
  }
  return RenderOutput::vectorscope;
}

}  // namespace

std::vector<RenderOutput> wantedLiveOutputs(const std::set<core::ScopeTypes>& activeWaveforms,
                                            core::SquareScopeTypes squareScope) {
  // Luma and RGB parade on panels with the vector scope selected give five entries: these two, two
  // waveforms and the vectorscope. The set holds no kind twice, so no waveform is listed twice.
  std::vector<RenderOutput> wanted{RenderOutput::picture, RenderOutput::falseColor};
  for (core::ScopeTypes kind : activeWaveforms) {
    wanted.push_back(waveformOutput(kind));
  }
  wanted.push_back(squareScopeOutput(squareScope));
  return wanted;
}

RenderRequest liveRenderRequest(std::span<const std::uint8_t> frame, FrameSize size,
                                nrv_rocl_pixfmt_e pixelFormat, const core::AppSettings& settings,
                                const core::MaskState& mask, bool zebraEnabled) {
  // The request only borrows the frame through a span: the caller must keep the bytes alive and
  // unchanged until the render returns.
  return RenderRequest{
      .frame = frame,
      .size = size,
      .pixelFormat = pixelFormat,
      .colorSpace = rendererColorSpace(settings.colorSpaceOverride),
      .mask = liveMaskRect(mask),
      .peaking = peakingSettings(peakingOptionsFrom(settings)),
      .zebra = zebraSettings(zebraEnabled, settings.zebraThreshold),
  };
}

}  // namespace nrv::imaging
