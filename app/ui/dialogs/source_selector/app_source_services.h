#pragma once
// The source selector's view of the application's source services: the NDI service's senders,
// the camera service's devices and the DeckLink device list, and the opener of the input side.
// A choice is turned into the position its source has in the service's list at the moment it
// is opened, so a list that changed after the selector showed it never opens the wrong source.
#include "ui/dialogs/source_selector/source_services.h"

#include "core/observable/observable.h"
#include "input/sources/source_control.h"

#include <functional>
#include <optional>
#include <vector>

namespace nrv::input {
class CameraService;
class NdiService;
}  // namespace nrv::input

namespace nrv::ui {

// Opens a source through the input side's source control (the program's source switcher).
using SourceOpener = std::function<void(const input::OpenSourceRequest& request)>;

// The DeckLink device list as the input side keeps it.
struct DeckLinkDeviceList {
  std::function<std::vector<DeckLinkDeviceEntry>()> devices;  // none: no DeckLink library
  std::function<void()> enumerate;                            // lists the devices again, at once
};

class AppSourceServices : public SourceServices {
 public:
  // `camera` gives the camera service, or null while the camera library cannot be used.
  AppSourceServices(input::NdiService& ndi, std::function<input::CameraService*()> camera,
                    DeckLinkDeviceList deckLink, SourceOpener opener);

  SourceLists lists() const override;
  bool isNdiSearching() const override;
  [[nodiscard]] core::Subscription watchLists(std::function<void()> onChange) override;
  void enumerateCameraDevices(std::function<void()> done) override;
  void enumerateNdiSources(std::function<void()> onChange, std::function<void()> onEnd) override;
  void enumerateDeckLinkSources() override;
  void openSource(const SourceChoice& choice) override;

  // The request a choice makes against the lists as they are now; nothing when its source has
  // gone from its list.
  std::optional<input::OpenSourceRequest> requestFor(const SourceChoice& choice) const;

 private:
  std::vector<input::CameraSource> cameras() const;

  input::NdiService& ndi_;
  std::function<input::CameraService*()> camera_;
  DeckLinkDeviceList deckLink_;
  SourceOpener opener_;
  // Counts the camera and DeckLink listings, whose services announce no change themselves.
  core::Observable<std::uint64_t> listings_{0};
};

}  // namespace nrv::ui
