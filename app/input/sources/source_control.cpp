/*
 * Carries out source requests one after another as a chain of callbacks. A request lands in
 * wanted_ and its callback in waitingDone_; runNext takes both, and open or stopAll has the
 * registry stop the workers and does the rest once they have ended. finish then runs the callbacks
 * and calls runNext again, which clears switching_ when nothing waits. These members have no lock,
 * so the chain relies on a single thread. refreshSources stands apart and chains the listing of
 * cameras, NDI and DeckLink.
 */
#include "input/sources/source_control.h"

#include <memory>

#include "core/crash/crash_reporter.h"
#include "core/log/log_service.h"

namespace nrv::input {
namespace {

using core::LogServices;

template <class T>
std::string optionalText(const std::optional<T>& value, std::string (*text)(const T&)) {
  return value ? text(*value) : "null";
}

std::string positionText(const std::int64_t& value) { return std::to_string(value); }
std::string cameraText(const CameraSourceKey& key) { return toText(SourceKey{key}); }

void runAll(std::vector<std::function<void()>>& callbacks) {
  for (auto& callback : callbacks) {
    // Requests made without a callback put an empty std::function in the list, and calling one
    // would throw.
    if (callback) callback();
  }
}

}  // namespace

SourceSwitcher::SourceSwitcher(core::StateHolders& holders, CaptureServiceRegistry& services)
    : holders_(holders),
      services_(services),
      markerFeed_(holders, [&services](const CaptureControl& message) {
        services.sendCaptureControl(message);
      }) {}

void SourceSwitcher::openSource(const OpenSourceRequest& request, std::function<void()> done) {
  if (request.stop) {
    stopAllSources(std::move(done));
    return;
  }
  // With NDI position 3 alone this reads Opening source: [NDI 3] [Camera null ] [Decklink null].
  core::logService().logInfo("Opening source: [NDI " +
                             optionalText(request.ndiPosition, positionText) + "] [Camera " +
                             optionalText(request.camera, cameraText) + " ] [Decklink " +
                             optionalText(request.deckLinkPersistentId, positionText) + "]");
  std::vector<SourceKey> keys;
  if (request.ndiPosition) keys.push_back(NdiSourceKey{*request.ndiPosition});
  if (request.camera) keys.push_back(*request.camera);
  if (request.deckLinkPersistentId)
    keys.push_back(DeckLinkSourceKey{*request.deckLinkPersistentId});
  // A request that names no source does not disturb a switch under way, and its done runs before
  // this returns.
  if (keys.empty()) {
    if (done) done();
    return;
  }
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) enqueue(keys[i], {});
  enqueue(keys.back(), std::move(done));
}

void SourceSwitcher::stopAllSources(std::function<void()> done) {
  enqueue(std::nullopt, std::move(done));
}

void SourceSwitcher::enqueue(Target target, std::function<void()> done) {
  // An empty target still fills wanted_: the outer optional tells whether a request waits, the
  // inner one whether it names a source or stops all.
  wanted_ = std::move(target);
  waitingDone_.push_back(std::move(done));
  if (!switching_) runNext();
}

void SourceSwitcher::runNext() {
  if (!wanted_) {
    switching_ = false;
    return;
  }
  switching_ = true;
  const Target target = std::move(*wanted_);
  wanted_.reset();
  // A replaced request leaves its callback in this list, so it runs with the request that took its
  // place. Moving the list out lets the callbacks of requests made during this switch gather for
  // the next one.
  std::vector<std::function<void()>> done = std::move(waitingDone_);
  waitingDone_.clear();
  if (target) {
    open(*target, std::move(done));
  } else {
    stopAll(std::move(done));
  }
}

void SourceSwitcher::open(const SourceKey& key, std::vector<std::function<void()>> done) {
  const SourceKind kind = kindOf(key);
  core::Transaction transaction = core::crashReporter().startTransaction(
      "Select Source", "Open " + std::string(sourceTypeText(kind)) + " Source");
  CaptureService* service = services_.find(kind);
  std::optional<SourceOpening> opening =
      service != nullptr ? service->prepareOpen(key) : std::nullopt;
  if (!opening) {
    // A source that is not in its list is not opened; the list may have changed meanwhile.
    transaction.finish();
    finish(std::move(done));
    return;
  }
  core::logService().logInfo(opening->openingLogLine);
  selected_.set(opening->source);
  auto shared = std::make_shared<SourceOpening>(std::move(*opening));
  services_.stopAllCaptureWorkers([this, shared, transaction, done = std::move(done)]() mutable {
    if (wanted_) {
      // A newer request came while the workers stopped: it decides what runs.
      transaction.finish(core::SpanStatus::cancelled);
      finish(std::move(done));
      return;
    }
    holders_.timecode.set(std::nullopt);  // until the new source's first frame
    shared->startWorker(captureSettingsFrom(holders_));
    core::crashReporter().setContext("source", shared->crashContext);
    transaction.finish(core::SpanStatus::ok);
    finish(std::move(done));
  });
}

void SourceSwitcher::stopAll(std::vector<std::function<void()>> done) {
  core::logService().logInfo("Stopping capture of all sources.");
  services_.stopAllCaptureWorkers([this, done = std::move(done)]() mutable {
    core::resetSourceStats(holders_.sourceStats);
    holders_.timecode.set(std::nullopt);
    selected_.set(std::nullopt);
    core::logService().logSuccess("All sources stopped.");
    core::crashReporter().setContext("source", {{"type", "None"}});
    finish(std::move(done));
  });
}

void SourceSwitcher::finish(std::vector<std::function<void()>> done) {
  // The callbacks run while switching_ is still true, so a request made by one of them is only
  // stored, and runNext picks it up afterwards instead of nesting a second switch.
  runAll(done);
  runNext();
}

void SourceSwitcher::requestSingleFrame(SingleFrameDone done) {
  const SelectedSource& selected = selected_.value();
  CaptureService* service = selected ? services_.find(selected->kind()) : nullptr;
  // Without a selected source or a service for its kind the answer comes before this returns, so
  // the caller must be ready for done to run at once.
  if (service == nullptr) {
    done(std::nullopt);
    return;
  }
  service->requestSingleFrame(std::move(done));
}

void refreshSources(SourceRefreshHooks hooks, const CaptureServiceRegistry& services) {
  // The steps may end after this function has returned, so the hooks are held in shared ownership;
  // the registry is held by reference and has to outlive them.
  auto shared = std::make_shared<SourceRefreshHooks>(std::move(hooks));
  const auto refreshSelector = [shared] {
    if (shared->refreshSelector) shared->refreshSelector();
  };
  const auto refreshDeckLink = [refreshSelector, &services] {
    CaptureService* deckLink = services.find(SourceKind::deckLink);
    if (deckLink == nullptr) {
      refreshSelector();
      return;
    }
    deckLink->refreshSources(refreshSelector);
  };
  const auto afterCameras = [shared, refreshSelector, refreshDeckLink, &services] {
    // A missing selectorShown counts as shown. When it says no, the chain ends here without
    // refreshSelector.
    if (shared->selectorShown && !shared->selectorShown()) return;
    if (CaptureService* ndi = services.find(SourceKind::ndi)) ndi->refreshSources(refreshSelector);
    refreshDeckLink();
  };
  if (CaptureService* camera = services.find(SourceKind::camera)) {
    camera->refreshSources(afterCameras);
  } else {
    afterCameras();
  }
}

}  // namespace nrv::input
