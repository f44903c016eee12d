/*
 * Copies what a worker needs out of the state holders and turns that copy, with each frame's
 * bytes, into the outputs and request for the renderer. captureSettingsFrom and liveMarkersOf read
 * the holders; from then on CaptureWorkerState::apply alters the worker's own copy, one message at
 * a time.
 */
#include "input/sources/capture_settings.h"

#include "core/settings/peaking_color.h"
#include "imaging/renderer/live_render_inputs.h"

namespace nrv::input {
namespace {

// Each test asks whether a value is present, not what it is: an update that carries enabled =
// false or a threshold of 0 is still written.
void applyPeaking(core::AppSettings& settings, const core::PeakingUpdate& update) {
  if (update.enabled) settings.peakingEnabled = *update.enabled;
  if (update.threshold) settings.peakingThreshold = *update.threshold;
  if (update.color) settings.peakingColor = core::rgbaBytesFromColor(*update.color);
  if (update.edgeDetectionMethod) settings.edgeDetectionMethod = *update.edgeDetectionMethod;
  if (update.gain) settings.peakingGain = *update.gain;
}

}  // namespace

// RectF takes left, top, right, bottom: top 10, left 20, width 100 and height 50 give {20, 10,
// 120, 60}.
core::MaskState maskFromTopLeft(double top, double left, double width, double height, bool active) {
  return core::MaskState{core::RectF{left, top, left + width, top + height}, active};
}

// Wall-clock time, which can be set back between two readings, so a difference of two results may
// be negative.
std::int64_t systemClockNowUs() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

CaptureSettings captureSettingsFrom(const core::StateHolders& holders) {
  const core::AppSettings& settings = holders.settings.value();
  return CaptureSettings{
      .app = settings,
      .scopeKinds = ScopeKindSet(settings.scopeLayout.begin(), settings.scopeLayout.end()),
      .mask = holders.mask.value(),
      .zebraEnabled = holders.viewOptions.value().zebra,
      .liveMarkers = liveMarkersOf(holders),
  };
}

LiveMarkers liveMarkersOf(const core::StateHolders& holders) {
  const core::UIState& ui = holders.uiState.value();
  if (!ui.showColorPicker || !ui.texturesInitialized) return {};
  LiveMarkers markers;
  for (const auto& [number, marker] : holders.colorPicker.value().markers) {
    // The number travels with the position because skipped markers shift the list: of markers 1, 2
    // and 3 with 2 on the reference side, 1 and 3 remain.
    if (!core::isOnReferenceSide(holders.viewOptions.value(), marker.pos))
      markers.push_back({number, marker.pos});
  }
  return markers;
}

std::vector<imaging::RenderOutput> wantedOutputs(const CaptureSettings& settings) {
  return imaging::wantedLiveOutputs(settings.scopeKinds, settings.app.squareScopeType);
}

imaging::RenderRequest renderRequest(const CaptureSettings& settings,
                                     std::span<const std::uint8_t> frame, FrameSize size,
                                     nrv_rocl_pixfmt_e pixelFormat) {
  return imaging::liveRenderRequest(frame, size, pixelFormat, settings.app, settings.mask,
                                    settings.zebraEnabled);
}

// std::visit picks the overload for the message's type; a new message type that no overload
// accepts does not compile.
void CaptureWorkerState::apply(const CaptureControl& control) {
  struct Apply {
    CaptureWorkerState& state;
    void operator()(CaptureCommand command) const {
      switch (command) {
        case CaptureCommand::end:
          // No command sets this back, so a resume that comes after end leaves the worker ended.
          state.ended = true;
          break;
        case CaptureCommand::pause:
          state.paused = true;
          break;
        case CaptureCommand::resume:
          state.paused = false;
          break;
      }
    }
    void operator()(const ScopeKindSet& kinds) const { state.settings.scopeKinds = kinds; }
    void operator()(const LiveMarkers& markers) const { state.settings.liveMarkers = markers; }
    void operator()(core::SquareScopeTypes kind) const {
      state.settings.app.squareScopeType = kind;
    }
    void operator()(const core::MaskState& mask) const { state.settings.mask = mask; }
    void operator()(const core::PeakingUpdate& update) const {
      applyPeaking(state.settings.app, update);
    }
    // The switch and the threshold are kept in different places, as renderRequest passes them on
    // separately, but change together here.
    void operator()(const ZebraChange& zebra) const {
      state.settings.zebraEnabled = zebra.enabled;
      state.settings.app.zebraThreshold = zebra.threshold;
    }
    // There is one slot: a later request takes the place of one still unanswered.
    void operator()(const FrameRequest& request) const { state.frameRequest = request.reply; }
    void operator()(core::nrv_rocl_colorspace_e colorSpace) const {
      state.settings.app.colorSpaceOverride = colorSpace;
    }
  };
  std::visit(Apply{*this}, control);
}

}  // namespace nrv::input
