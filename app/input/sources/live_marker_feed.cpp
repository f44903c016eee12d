/*
 * Works out the live marker list again at each notice from its three subscriptions and sends it
 * only if it differs from the last one sent.
 */
#include "input/sources/live_marker_feed.h"

#include "input/sources/capture_settings.h"

namespace nrv::input {

LiveMarkerFeed::LiveMarkerFeed(core::StateHolders& holders,
                               std::function<void(const CaptureControl&)> send)
    : holders_(holders),
      send_(std::move(send)),
      sent_(liveMarkersOf(holders)),
      markers_(holders.colorPicker.subscribe([this](const auto&) { update(); })),
      ui_(holders.uiState.subscribe([this](const auto&) { update(); })),
      view_(holders.viewOptions.subscribe([this](const auto&) { update(); })) {}

void LiveMarkerFeed::update() {
  // A worker that starts later takes the markers with its settings.
  LiveMarkers markers = liveMarkersOf(holders_);
  if (markers == sent_) return;
  // Stored before sending, so an update set off by send_ already compares with the new list.
  sent_ = std::move(markers);
  send_(sent_);
}

}  // namespace nrv::input
