/*
 * Keeps one slot per source kind and reaches the services through it: controls go only to running
 * workers, a stop to every listed service. The slots are plain pointers, so a service must be
 * removed before it is destroyed.
 */
#include "input/sources/capture_service.h"

#include <memory>

namespace nrv::input {
namespace {

std::size_t indexOf(SourceKind kind) { return static_cast<std::size_t>(kind); }

}  // namespace

void CaptureServiceRegistry::add(CaptureService& service) {
  services_[indexOf(service.kind())] = &service;
}

void CaptureServiceRegistry::remove(CaptureService& service) {
  CaptureService*& listed = services_[indexOf(service.kind())];
  // If a later service of the same kind took the slot, removing the earlier one leaves the newer
  // listing in place.
  if (listed == &service) listed = nullptr;
}

CaptureService* CaptureServiceRegistry::find(SourceKind kind) const {
  return services_[indexOf(kind)];
}

std::vector<CaptureService*> CaptureServiceRegistry::all() const {
  std::vector<CaptureService*> listed;
  for (CaptureService* service : services_) {
    if (service != nullptr) listed.push_back(service);
  }
  return listed;
}

void CaptureServiceRegistry::sendCaptureControl(const CaptureControl& message) const {
  for (CaptureService* service : all()) {
    if (service->isCaptureRunning()) service->sendCaptureControl(message);
  }
}

void CaptureServiceRegistry::stopAllCaptureWorkers(std::function<void()> done) const {
  const std::vector<CaptureService*> services = all();
  if (services.empty()) {
    if (done) done();
    return;
  }
  // Started together; the last to end runs done.
  auto remaining = std::make_shared<std::size_t>(services.size());
  auto finished = std::make_shared<std::function<void()>>(std::move(done));
  for (CaptureService* service : services) {
    service->stopCaptureWorker([remaining, finished] {
      // The full count is set before the first stop, so a service that finishes at once cannot run
      // done early: three services count 2, 1, 0.
      if (--*remaining == 0 && *finished) (*finished)();
    });
  }
}

void connectPeakingUpdates(core::SettingsService& settings, CaptureServiceRegistry& services) {
  // The sender keeps a reference, so the registry must outlive its use by the settings.
  settings.setPeakingUpdateSender(
      [&services](const core::PeakingUpdate& update) { services.sendCaptureControl(update); });
}

}  // namespace nrv::input
