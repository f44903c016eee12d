#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <vector>

#include "core/settings/app_settings.h"
#include "core/state/mask_state.h"
#include "imaging/renderer/render_outputs.h"
#include "imaging/renderer/render_request.h"

// What a capture worker hands to RenderPipeline for one live frame, from the snapshot of the
// settings it was given.
namespace nrv::imaging {

// The picture and false colour always; a waveform only when its kind is on a panel; the one
// square scope that is selected.
std::vector<RenderOutput> wantedLiveOutputs(const std::set<core::ScopeTypes>& activeWaveforms,
                                            core::SquareScopeTypes squareScope);

// The request for a frame of the given format; the mask rectangle is in frame pixels.
RenderRequest liveRenderRequest(std::span<const std::uint8_t> frame, FrameSize size,
                                nrv_rocl_pixfmt_e pixelFormat, const core::AppSettings& settings,
                                const core::MaskState& mask, bool zebraEnabled);

}  // namespace nrv::imaging
