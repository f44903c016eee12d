// Keeps the capture workers' colour-picker markers in step with the state: whenever the
// markers, the picker's visibility, the textures or the split change what the live picture's
// markers are, the new list goes to every running worker, which samples it from each frame
// it renders. UI thread only.
#pragma once

#include <functional>

#include "core/observable/observable.h"
#include "core/state/state_holders.h"
#include "input/sources/capture_messages.h"

namespace nrv::input {

class LiveMarkerFeed {
 public:
  LiveMarkerFeed(core::StateHolders& holders, std::function<void(const CaptureControl&)> send);
  LiveMarkerFeed(const LiveMarkerFeed&) = delete;
  LiveMarkerFeed& operator=(const LiveMarkerFeed&) = delete;

 private:
  void update();

  core::StateHolders& holders_;
  std::function<void(const CaptureControl&)> send_;
  LiveMarkers sent_;
  core::Subscription markers_;
  core::Subscription ui_;
  core::Subscription view_;
};

}  // namespace nrv::input
