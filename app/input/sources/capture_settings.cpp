#include "input/sources/capture_settings.h"

#include "core/settings/peaking_color.h"

namespace nrv::input {
namespace {

using imaging::RenderOutput;

RenderOutput waveformOf(core::ScopeTypes kind) {
  switch (kind) {
    case core::ScopeTypes::luma: return RenderOutput::lumaWaveform;
    case core::ScopeTypes::rgbOverlayed: return RenderOutput::rgbWaveform;
    case core::ScopeTypes::rgbParade: return RenderOutput::rgbParade;
    case core::ScopeTypes::yuvParade: return RenderOutput::yuvParade;
    case core::ScopeTypes::rgbBlackLevel: return RenderOutput::blackLevel;
  }
  return RenderOutput::lumaWaveform;
}

RenderOutput squareScopeOf(core::SquareScopeTypes kind) {
  switch (kind) {
    case core::SquareScopeTypes::vector: return RenderOutput::vectorscope;
    case core::SquareScopeTypes::chroma: return RenderOutput::chromaticity;
    case core::SquareScopeTypes::diamond: return RenderOutput::diamond;
  }
  return RenderOutput::vectorscope;
}

void applyPeaking(imaging::PeakingOptions& peaking, const core::PeakingUpdate& update) {
  if (update.enabled) peaking.enabled = *update.enabled;
  if (update.threshold) peaking.threshold = *update.threshold;
  if (update.color) {
    const core::RgbaBytes bytes = core::rgbaBytesFromColor(*update.color);
    peaking.color = {bytes[0], bytes[1], bytes[2], bytes[3]};
  }
  if (update.edgeDetectionMethod) peaking.method = *update.edgeDetectionMethod;
  if (update.gain) peaking.gain = *update.gain;
}

}  // namespace

core::MaskState maskFromTopLeft(double top, double left, double width, double height, bool active) {
  return core::MaskState{core::RectF{left, top, left + width, top + height}, active};
}

std::int64_t systemClockNowUs() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

CaptureSettings captureSettingsFrom(const core::StateHolders& holders) {
  const core::AppSettings& settings = holders.settings.value();
  return CaptureSettings{
      .mask = holders.mask.value(),
      .scopeKinds = ScopeKindSet(settings.scopeLayout.begin(), settings.scopeLayout.end()),
      .squareScope = settings.squareScopeType,
      .colorSpace = settings.colorSpaceOverride,
      .peaking = imaging::peakingOptionsFrom(settings),
      .zebraEnabled = holders.viewOptions.value().zebra,
      .zebraThreshold = settings.zebraThreshold,
  };
}

std::vector<RenderOutput> wantedOutputs(const CaptureSettings& settings) {
  std::vector<RenderOutput> wanted{RenderOutput::picture, RenderOutput::falseColor};
  for (core::ScopeTypes kind : settings.scopeKinds) wanted.push_back(waveformOf(kind));
  wanted.push_back(squareScopeOf(settings.squareScope));
  return wanted;
}

void CaptureWorkerState::apply(const CaptureControl& control) {
  struct Apply {
    CaptureWorkerState& state;
    void operator()(CaptureCommand command) const {
      switch (command) {
        case CaptureCommand::end: state.ended = true; break;
        case CaptureCommand::pause: state.paused = true; break;
        case CaptureCommand::resume: state.paused = false; break;
      }
    }
    void operator()(const ScopeKindSet& kinds) const { state.settings.scopeKinds = kinds; }
    void operator()(core::SquareScopeTypes kind) const { state.settings.squareScope = kind; }
    void operator()(const core::MaskState& mask) const { state.settings.mask = mask; }
    void operator()(const core::PeakingUpdate& update) const { applyPeaking(state.settings.peaking, update); }
    void operator()(const ZebraChange& zebra) const {
      state.settings.zebraEnabled = zebra.enabled;
      state.settings.zebraThreshold = zebra.threshold;
    }
    void operator()(const FrameRequest& request) const { state.frameRequest = request.reply; }
    void operator()(core::nrv_rocl_colorspace_e colorSpace) const { state.settings.colorSpace = colorSpace; }
  };
  std::visit(Apply{*this}, control);
}

}  // namespace nrv::input
