// What the source selector calls: open a source (which first stops whatever runs), stop all
// sources, list the sources again, and take one frame of the running source. UI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/state/state_holders.h"
#include "input/sources/capture_service.h"
#include "input/sources/live_marker_feed.h"
#include "input/sources/source_model.h"

namespace nrv::input {

struct OpenSourceRequest {
  bool stop = false;  // stop every source; the other fields are ignored
  std::optional<std::int64_t> ndiPosition;
  std::optional<CameraSourceKey> camera;
  std::optional<std::int64_t> deckLinkPersistentId;
};

// Serves the openings and stops of sources one at a time. A request that comes while another
// is under way takes the place of any that waits, so of quick requests only the last is
// carried out, and no two capture workers ever run at once.
class SourceSwitcher {
 public:
  SourceSwitcher(core::StateHolders& holders, CaptureServiceRegistry& services);

  // Opens the given sources in the order NDI, camera, DeckLink, so only the last stays. done
  // runs once the request has been carried out or replaced by a later one.
  void openSource(const OpenSourceRequest& request, std::function<void()> done = {});
  // Stops every capture worker, clears the statistics and the selected source.
  void stopAllSources(std::function<void()> done = {});
  bool isSwitching() const { return switching_; }
  // The source opened last; none until one opens and after all are stopped.
  core::Observable<SelectedSource>& selected() { return selected_; }
  // One unprocessed frame of the selected source, or none when nothing runs or no frame came
  // in time (see CaptureWorkerHost::requestSingleFrame).
  void requestSingleFrame(SingleFrameDone done);

 private:
  // A source to open, or none to stop all.
  using Target = std::optional<SourceKey>;

  void enqueue(Target target, std::function<void()> done);
  void runNext();
  void open(const SourceKey& key, std::vector<std::function<void()>> done);
  void stopAll(std::vector<std::function<void()>> done);
  void finish(std::vector<std::function<void()>> done);

  core::StateHolders& holders_;
  CaptureServiceRegistry& services_;
  core::Observable<SelectedSource> selected_;
  std::optional<Target> wanted_;                    // the newest request not yet begun
  std::vector<std::function<void()>> waitingDone_;  // run when wanted_ is served
  bool switching_ = false;
  LiveMarkerFeed markerFeed_;  // the colour-picker markers the running worker samples
};

// The source selector's refresh: cameras first; then, while the selector is still shown, the
// NDI search (not awaited) and the DeckLink devices; then refreshSelector.
struct SourceRefreshHooks {
  std::function<bool()> selectorShown;
  std::function<void()> refreshSelector;
};
void refreshSources(SourceRefreshHooks hooks, const CaptureServiceRegistry& services);

}  // namespace nrv::input
