// The still chosen for the overlay, rendered through the reference instance into the odd
// texture slots, and rendered again whenever the display settings change (and, while the mask is
// on, when the picture's size changes). UI thread only.
#pragma once

#include <optional>

#include "core/events/event_bus.h"
#include "core/observable/observable.h"
#include "imaging/renderer/reference_overlay.h"
#include "imaging/stills/still_store.h"

namespace nrv::core {
struct StateHolders;
}

namespace nrv::imaging {

class ReferenceOverlayWorker;

// The render of a still with the settings, mask and zebra switch of the moment. The mask is
// scaled from the picture's size (the preview size the mask is given in); with no size known, from
// the still's own.
ReferenceRenderJob referenceRenderJob(const ReferenceFrame& frame,
                                      const core::AppSettings& settings,
                                      const core::MaskState& mask, bool zebraEnabled,
                                      core::SizeF previewSize = {});

class ReferenceStill {
 public:
  // displaySettingsChanged: the event on which the still is rendered again.
  ReferenceStill(core::StateHolders& state, ReferenceOverlayWorker& worker,
                 core::AppEvent& displaySettingsChanged);
  ~ReferenceStill();
  ReferenceStill(const ReferenceStill&) = delete;
  ReferenceStill& operator=(const ReferenceStill&) = delete;

  const core::Observable<std::optional<StillEntry>>& selected() const { return selected_; }

  // Selects the still and renders it, also when it is selected already.
  void showReferenceStill(StillEntry entry);
  void clearSelectedStill();
  // Renders the selected still again with the present settings; nothing without one.
  void renderReferenceOverlay();

 private:
  core::StateHolders& state_;
  ReferenceOverlayWorker& worker_;
  core::AppEvent& displaySettingsChanged_;
  core::EventHandler onDisplaySettingsChanged_;
  core::Observable<std::optional<StillEntry>> selected_;
  core::Subscription previewSizeWatch_;
};

}  // namespace nrv::imaging
