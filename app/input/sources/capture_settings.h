// What a capture worker renders each frame with: a snapshot of the settings, the mask and the
// display toggles taken when the source opens, changed afterwards only by control messages.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/state/state_holders.h"
#include "imaging/renderer/render_outputs.h"
#include "imaging/renderer/render_request.h"
#include "input/sources/capture_messages.h"
#include "input/sources/render_failure_run.h"

namespace nrv::input {

struct CaptureSettings {
  // Read for the square-scope kind, the colour space, peaking and the zebra threshold, which
  // control messages replace; the scope layout is read through scopeKinds instead.
  core::AppSettings app;
  ScopeKindSet scopeKinds;  // the distinct kinds of the scope layout
  core::MaskState mask;     // frame pixels
  bool zebraEnabled = false;
  LiveMarkers liveMarkers;  // sampled from each frame

  bool operator==(const CaptureSettings&) const = default;
};

// The start values of a worker.
CaptureSettings captureSettingsFrom(const core::StateHolders& holders);

// The colour-picker markers the live picture shows, in marker order: none while the picker is
// hidden or the textures do not exist yet, and none that lie on the reference side of the
// split (those read the still).
LiveMarkers liveMarkersOf(const core::StateHolders& holders);

// The images a frame is rendered into: always the picture and false colour, a waveform for
// each active scope kind and the square scope of the current kind.
std::vector<imaging::RenderOutput> wantedOutputs(const CaptureSettings& settings);

// The request for one frame with these settings; the frame bytes are borrowed.
imaging::RenderRequest renderRequest(const CaptureSettings& settings,
                                     std::span<const std::uint8_t> frame, FrameSize size,
                                     nrv_rocl_pixfmt_e pixelFormat);

// A worker's own state: its settings and what the control messages asked for.
struct CaptureWorkerState {
  CaptureSettings settings;
  bool ended = false;
  bool paused = false;
  std::shared_ptr<SingleFrameReply> frameRequest;  // set: answer with the next frame
  RenderFailureRun renderFailures;

  // Applies one control message; a peaking change keeps every value it does not set.
  void apply(const CaptureControl& control);
};

}  // namespace nrv::input
