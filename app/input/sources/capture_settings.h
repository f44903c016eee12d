// What a capture worker renders each frame with: a snapshot of the settings, the mask and the
// display toggles taken when the source opens, changed afterwards only by control messages.
#pragma once

#include <memory>
#include <vector>

#include "core/state/state_holders.h"
#include "imaging/renderer/render_outputs.h"
#include "imaging/renderer/render_settings.h"
#include "input/sources/capture_messages.h"

namespace nrv::input {

struct CaptureSettings {
  core::MaskState mask;  // frame pixels
  ScopeKindSet scopeKinds;
  core::SquareScopeTypes squareScope = core::SquareScopeTypes::vector;
  core::nrv_rocl_colorspace_e colorSpace = core::nrv_rocl_colorspace_e::nrv_rocl_colorspace_none;
  imaging::PeakingOptions peaking;
  bool zebraEnabled = false;
  double zebraThreshold = 0.0;

  bool operator==(const CaptureSettings&) const = default;
};

// The start values of a worker: the scope kinds are the distinct kinds of the scope layout.
CaptureSettings captureSettingsFrom(const core::StateHolders& holders);

// The images a frame is rendered into: always the picture and false colour, a waveform for
// each active scope kind and the square scope of the current kind.
std::vector<imaging::RenderOutput> wantedOutputs(const CaptureSettings& settings);

// A worker's own state: its settings and what the control messages asked for.
struct CaptureWorkerState {
  CaptureSettings settings;
  bool ended = false;
  bool paused = false;
  std::shared_ptr<SingleFrameReply> frameRequest;  // set: answer with the next frame

  // Applies one control message; a peaking change keeps every value it does not set.
  void apply(const CaptureControl& control);
};

}  // namespace nrv::input
