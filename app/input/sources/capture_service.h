// The capture service of each source kind, as the source control and the view controls reach
// it: one interface for every kind (open, control, single frame, stop, refresh) and the
// registry in which each kind's service is listed while it lives. UI thread only.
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

// The application's registry.
CaptureServiceRegistry& captureServices();

// Lists a service in the application's registry for as long as it lives.
class CaptureServiceRegistration {
 public:
  explicit CaptureServiceRegistration(CaptureService& service) : service_(service) {
    captureServices().add(service);
  }
  ~CaptureServiceRegistration() { captureServices().remove(service_); }
  CaptureServiceRegistration(const CaptureServiceRegistration&) = delete;
  CaptureServiceRegistration& operator=(const CaptureServiceRegistration&) = delete;

 private:
  CaptureService& service_;
};

// The same through the application's registry.
void sendCaptureControl(const CaptureControl& message);
void stopAllCaptureWorkers(std::function<void()> done);

// Makes the settings hand every peaking change to the running capture workers.
void connectPeakingUpdates(core::SettingsService& settings,
                           CaptureServiceRegistry& services = captureServices());

}  // namespace nrv::input
