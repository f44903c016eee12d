/*
 * Gathers the NDI, camera and DeckLink lists into one view and carries a choice from the selector
 * through to the opener. requestFor() looks an NDI or camera choice up again in the current lists,
 * and openSource() passes the request on only if that succeeds and an opener is set. NDI changes
 * reach watchers through the service's own observable list, while camera and DeckLink listings
 * bump a shared counter that watchLists() also follows.
 */
#include "ui/dialogs/source_selector/app_source_services.h"

#include "core/log/log_service.h"
#include "input/camera/camera_service.h"
#include "input/ndi/ndi_service.h"

#include <memory>

namespace nrv::ui {
namespace {

using core::LogServices;

// Name and URL must both match, so two senders that share a name are told apart. If both are
// equal, the first in the list wins.
std::optional<std::int64_t> ndiPositionOf(const std::vector<input::NdiSource>& sources,
                                          const input::NdiSource& wanted) {
  for (std::size_t i = 0; i < sources.size(); ++i) {
    if (sources[i].name() == wanted.name() && sources[i].url() == wanted.url()) {
      return static_cast<std::int64_t>(i);
    }
  }
  return std::nullopt;
}

// The indices date from an earlier listing, so each is checked against the present sizes before
// use. The media type at that place must also equal the chosen one: a camera that now lists its
// modes in another order is no match, rather than being opened in a different mode.
bool hasMode(const input::CameraSource& camera, const CameraChoice& choice) {
  const auto& streams = camera.device.streams;
  if (choice.streamIndex < 0 || choice.streamIndex >= static_cast<std::int64_t>(streams.size())) {
    return false;
  }
  const auto& types = streams[static_cast<std::size_t>(choice.streamIndex)].mediaTypes;
  return choice.mediaTypeIndex >= 0 &&
         choice.mediaTypeIndex < static_cast<std::int64_t>(types.size()) &&
         types[static_cast<std::size_t>(choice.mediaTypeIndex)] == choice.mediaType;
}

// The camera where the selector listed it when it is still there; else the first of that name.
std::optional<std::int64_t> cameraPositionOf(const std::vector<input::CameraSource>& cameras,
                                             const CameraChoice& choice) {
  const auto matches = [&](std::size_t i) {
    return cameras[i].device.name == choice.deviceName && hasMode(cameras[i], choice);
  };
  // With two identical cameras at 0 and 1, a choice listed at 1 stays at 1, where the search alone
  // would give 0. If only one of them is left, position 1 is out of range and the search returns
  // 0.
  if (choice.listedPosition >= 0 &&
      static_cast<std::size_t>(choice.listedPosition) < cameras.size() &&
      matches(static_cast<std::size_t>(choice.listedPosition))) {
    return choice.listedPosition;
  }
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    if (matches(i)) {
      return static_cast<std::int64_t>(i);
    }
  }
  return std::nullopt;
}

}  // namespace

AppSourceServices::AppSourceServices(input::NdiService& ndi,
                                     std::function<input::CameraService*()> camera,
                                     DeckLinkDeviceList deckLink, SourceOpener opener)
    : ndi_(ndi),
      camera_(std::move(camera)),
      deckLink_(std::move(deckLink)),
      opener_(std::move(opener)) {}

std::vector<input::CameraSource> AppSourceServices::cameras() const {
  // An empty function and a null service are treated alike: the camera list is simply empty.
  const input::CameraService* service = camera_ ? camera_() : nullptr;
  return service != nullptr ? service->devices() : std::vector<input::CameraSource>{};
}

SourceLists AppSourceServices::lists() const {
  SourceLists lists;
  lists.ndi = ndi_.sources().value();
  lists.cameras = cameras();
  if (deckLink_.devices) {
    lists.deckLink = deckLink_.devices();
  }
  return lists;
}

bool AppSourceServices::isNdiSearching() const { return ndi_.isSearching(); }

core::Subscription AppSourceServices::watchLists(std::function<void()> onChange) {
  // Both inner subscriptions call one shared copy of the handler. The returned subscription keeps
  // the two alive through the shared vector, and its callback clears that vector, which destroys
  // them together.
  auto shared = std::make_shared<std::function<void()>>(std::move(onChange));
  auto subscriptions = std::make_shared<std::vector<core::Subscription>>();
  subscriptions->push_back(ndi_.sources().subscribe([shared](const auto&) { (*shared)(); }));
  subscriptions->push_back(listings_.subscribe([shared](const auto&) { (*shared)(); }));
  return core::Subscription([subscriptions] { subscriptions->clear(); });
}

void AppSourceServices::enumerateCameraDevices(std::function<void()> done) {
  input::CameraService* service = camera_ ? camera_() : nullptr;
  if (service == nullptr) {
    // Without a service, done still runs, before this call returns, so a caller waiting for it is
    // not left hanging. The counter stays as it was, since nothing was listed.
    done();
    return;
  }
  // The callback uses this object's counter, so the object must outlive an enumeration that is
  // still running.
  service->enumerateCameraDevices([this, done = std::move(done)](std::exception_ptr error) {
    if (error) {
      core::logService().logError("Failed to enumerate cameras", LogServices::camera,
                                  core::LoggedError::fromException(error));
    }
    // Raised after a failure too, so the list is read again either way. Only the change matters;
    // the watchers ignore the number.
    listings_.set(listings_.value() + 1);
    done();
  });
}

void AppSourceServices::enumerateNdiSources(std::function<void()> onChange,
                                            std::function<void()> onEnd) {
  ndi_.updateSources(std::move(onChange), std::move(onEnd));
}

void AppSourceServices::enumerateDeckLinkSources() {
  if (deckLink_.enumerate) {
    deckLink_.enumerate();
    listings_.set(listings_.value() + 1);
  }
}

// An empty result means that the chosen NDI sender or camera mode is gone. A DeckLink choice
// carries a persistent id instead of a list position, so it goes into the request without a
// lookup.
std::optional<input::OpenSourceRequest> AppSourceServices::requestFor(
    const SourceChoice& choice) const {
  input::OpenSourceRequest request;
  if (std::holds_alternative<StopAllSources>(choice)) {
    request.stop = true;
  } else if (const auto* ndi = std::get_if<NdiChoice>(&choice)) {
    request.ndiPosition = ndiPositionOf(ndi_.sources().value(), ndi->source);
    if (!request.ndiPosition) return std::nullopt;
  } else if (const auto* camera = std::get_if<CameraChoice>(&choice)) {
    const auto position = cameraPositionOf(cameras(), *camera);
    if (!position) return std::nullopt;
    // The position is the one just found, while the stream and mode indices are the choice's own,
    // which hasMode() has confirmed for this very camera.
    request.camera = input::CameraSourceKey{*position, camera->streamIndex, camera->mediaTypeIndex};
  } else if (const auto* deckLink = std::get_if<DeckLinkChoice>(&choice)) {
    request.deckLinkPersistentId = deckLink->persistentId;
  }
  return request;
}

void AppSourceServices::openSource(const SourceChoice& choice) {
  // The lookup comes before the test for an opener, so a source that has gone is reported as such
  // even when no capture is available.
  const std::optional<input::OpenSourceRequest> request = requestFor(choice);
  if (!request) {
    core::logService().logWarning("Not opening " + toText(choice) + ": it is no longer listed.",
                                  LogServices::main);
    return;
  }
  if (!opener_) {
    core::logService().logWarning("Cannot open " + toText(choice) + ": no capture is available.",
                                  LogServices::main);
    return;
  }
  opener_(*request);
}

}  // namespace nrv::ui
