// The capture service of each source kind, as the source control and the view controls reach
// it: one interface for every kind (open, control, single frame, stop, refresh), the registry
// in which each kind's service is listed while it lives, and what the program gives every
// service. UI thread only.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/settings/settings_service.h"
#include "input/sources/capture_messages.h"
#include "input/sources/capture_settings.h"
#include "input/sources/capture_worker_host.h"
#include "input/sources/source_model.h"

namespace nrv::core {
struct StateHolders;
}

namespace nrv::imaging {
class RendererService;
class TextureInterface;
}  // namespace nrv::imaging

namespace nrv::input {

// What opening one source takes, prepared by its kind's service from the key.
struct SourceOpening {
  SourceDescriptor source;
  std::string openingLogLine;           // "Opening DeckLink Source [DeckLinkDevice] ..."
  nlohmann::ordered_json crashContext;  // the crash reporter's "source" context once open
  // Starts the capture worker; called once every capture worker has stopped.
  std::function<void(const CaptureSettings& settings)> startWorker;
};

class CaptureService {
 public:
  virtual ~CaptureService() = default;

  virtual SourceKind kind() const = 0;
  // The source the key names in this kind's list, or none when the list does not hold it.
  virtual std::optional<SourceOpening> prepareOpen(const SourceKey& key) = 0;
  virtual bool isCaptureRunning() const = 0;
  // False (and the message dropped) when no worker of this kind runs.
  virtual bool sendCaptureControl(const CaptureControl& message) = 0;
  // The orderly stop of this kind's workers; done runs on the UI thread once they ended.
  virtual void stopCaptureWorker(std::function<void()> done) = 0;
  // The next unprocessed frame of the running worker, or none (see CaptureWorkerHost).
  virtual void requestSingleFrame(SingleFrameDone done) = 0;
  // Lists the kind's sources again; done runs on the UI thread when the list is complete.
  virtual void refreshSources(std::function<void()> done) = 0;
};

class CaptureServiceRegistry {
 public:
  // One service a kind: a later one of the same kind takes the place of the earlier.
  void add(CaptureService& service);
  // Removes the service if it is the one listed for its kind.
  void remove(CaptureService& service);
  CaptureService* find(SourceKind kind) const;
  // NDI, camera, DeckLink: the order in which controls reach them.
  std::vector<CaptureService*> all() const;

  // Sends a control message to every listed service whose worker runs.
  void sendCaptureControl(const CaptureControl& message) const;
  // Stops the workers of every listed service, all at once; done runs when the last ended.
  void stopAllCaptureWorkers(std::function<void()> done) const;

 private:
  std::array<CaptureService*, 3> services_{};
};

// Lists a service in a registry for as long as it lives.
class CaptureServiceRegistration {
 public:
  CaptureServiceRegistration(CaptureServiceRegistry& registry, CaptureService& service)
      : registry_(registry), service_(service) {
    registry_.add(service);
  }
  ~CaptureServiceRegistration() { registry_.remove(service_); }
  CaptureServiceRegistration(const CaptureServiceRegistration&) = delete;
  CaptureServiceRegistration& operator=(const CaptureServiceRegistration&) = delete;

 private:
  CaptureServiceRegistry& registry_;
  CaptureService& service_;
};

// What the program gives every capture service; each outlives the service. The state holders
// take the frames' figures; the texture channel shows the frames' images; the renderer service
// reads the reference still's colours for the colour picker; the registry lists the service.
struct CaptureContext {
  core::StateHolders& holders;
  imaging::TextureInterface& textures;
  imaging::RendererService& renderer;
  CaptureServiceRegistry& services;
};

// Makes the settings hand every peaking change to the running capture workers.
void connectPeakingUpdates(core::SettingsService& settings, CaptureServiceRegistry& services);

}  // namespace nrv::input
