/*
 * Holds the selected still and turns it into render jobs for the overlay worker. Selecting a
 * still, the display settings event and, while the mask is active, a new preview size all end in
 * renderReferenceOverlay. That method reads settings, mask, zebra switch and preview size afresh
 * from the shared state, so a trigger carries no values of its own.
 */
#include "imaging/stills/reference_still.h"

#include "core/state/state_holders.h"
#include "imaging/renderer/reference_overlay_worker.h"
#include "imaging/renderer/render_settings.h"

namespace nrv::imaging {

ReferenceRenderJob referenceRenderJob(const ReferenceFrame& frame,
                                      const core::AppSettings& settings,
                                      const core::MaskState& mask, bool zebraEnabled,
                                      core::SizeF previewSize) {
  ReferenceRenderJob job;
  job.frameBytes = frame.bytes;
  // A negative size becomes 0; cast directly, -1 would turn into 4294967295.
  job.width = static_cast<std::uint32_t>(std::max(frame.width, 0));
  job.height = static_cast<std::uint32_t>(std::max(frame.height, 0));
  job.pixelFormat = frame.pixelFormat;
  job.colorSpace = settings.colorSpaceOverride;
  job.maskInPreview = mask;
  job.previewSize = previewSize;
  job.peaking = peakingOptionsFrom(settings);
  job.zebraEnabled = zebraEnabled;
  job.zebraThreshold = settings.zebraThreshold;
  return job;
}

ReferenceStill::ReferenceStill(core::StateHolders& state, ReferenceOverlayWorker& worker,
                               core::AppEvent& displaySettingsChanged)
    : state_(state),
      worker_(worker),
      displaySettingsChanged_(displaySettingsChanged),
      onDisplaySettingsChanged_(
          core::makeEventHandler([this](const core::AppEventArgs&) { renderReferenceOverlay(); })) {
  core::subscribeEvent(displaySettingsChanged_, onDisplaySettingsChanged_);
  // The mask is given in the picture's frame pixels: a new picture size moves it on the still.
  previewSizeWatch_ = state_.previewSize.subscribe([this](const core::SizeF&) {
    // Without an active mask a new preview size starts no render.
    if (state_.mask.value().active) renderReferenceOverlay();
  });
}

ReferenceStill::~ReferenceStill() {
  // The handler captures this, so it has to be off the event before the members go.
  core::unsubscribeEvent(displaySettingsChanged_, onDisplaySettingsChanged_);
}

void ReferenceStill::showReferenceStill(StillEntry entry) {
  // Set before rendering, because renderReferenceOverlay takes the frame from the selection.
  selected_.set(std::move(entry));
  renderReferenceOverlay();
}

// Sends the worker nothing; it only makes later triggers return early, until another still is
// selected.
void ReferenceStill::clearSelectedStill() { selected_.set(std::nullopt); }

void ReferenceStill::renderReferenceOverlay() {
  if (!selected_.value()) return;
  worker_.render(referenceRenderJob(selected_.value()->frame, state_.settings.value(),
                                    state_.mask.value(), state_.viewOptions.value().zebra,
                                    state_.previewSize.value()));
}

}  // namespace nrv::imaging
