#include "input/ndi/ndi_service.h"

#include <string>

#include "core/crash/crash_reporter.h"
#include "core/log/log_service.h"

namespace nrv::input {

namespace {

using core::LogServices;

core::LogService& log() { return core::logService(); }

}  // namespace

NdiService::NdiService(NdiServiceOptions options) : options_(std::move(options)) {
  // No failure of the runtime ends the program: it is logged, and NDI stays unavailable.
  try {
    initialize();
  } catch (const std::exception& error) {
    log().logError(std::string("NDI is not available: ") + error.what(), LogServices::ndi);
  }
}

NdiService::~NdiService() {
  if (!disposed_) {
    dispose();
  }
}

void NdiService::initialize() {
  library_ = std::make_unique<NdiLibrary>(options_.libraryFolder);
  library_->v5Load();
  const bool cpuSupported = library_->isSupportedCpu();
  log().logInfo(std::string("CPU is supported: ") + (cpuSupported ? "Yes" : "No"), LogServices::ndi);
  if (!cpuSupported) {
    log().logError("CPU not supported", LogServices::ndi);
    return;
  }
  if (!library_->initialize()) {
    log().logError("Could not initialize NDI", LogServices::ndi);
    return;
  }
  runtimeInitialized_ = true;
  const char* version = library_->version();
  log().logInfo(std::string("\033[34;1m") + (version != nullptr ? version : "unknown version") +
                    "\033[0m",
                LogServices::ndi);
  log().logSuccess("Library initialized", LogServices::ndi);
  createFinderAndReceiver();
}

void NdiService::createFinderAndReceiver() {
  findSettings_ = makeFindSettings();
  finder_ = library_->findCreate2(findSettings_.get());
  if (finder_ == nullptr) {
    log().logError("Could not create Finder Instance", LogServices::ndi);
    return;
  }
  log().logInfo("Finder Instance Created", LogServices::ndi);
  discovery_ = std::make_unique<NdiSourceDiscovery>(options_.libraryFolder, finder_,
                                                    options_.searchTiming, sources_);

  receiverSettings_ = makeReceiverSettings();
  receiver_ = library_->recvCreateV3(&receiverSettings_->record);
  if (receiver_ == nullptr) {
    log().logError("Could not create Receiver Instance", LogServices::ndi);
    return;
  }
  log().logInfo("Receiver Instance Created", LogServices::ndi);
}

void NdiService::dispose() {
  if (disposed_) {
    return;
  }
  disposed_ = true;
  // The search worker reads the finder: it ends before the finder goes.
  if (discovery_ != nullptr) {
    discovery_->stop();
    discovery_.reset();
  }
  try {
    if (finder_ != nullptr) {
      library_->findDestroy(finder_);
      finder_ = nullptr;
      sources_.set({});
      log().logSuccess("Destroyed Finder Instance.", LogServices::ndi);
    }
    if (findSettings_ != nullptr) {
      findSettings_.reset();
      log().logSuccess("Released Finder Settings.", LogServices::ndi);
    }
    if (receiver_ != nullptr) {
      receiverSettings_.reset();
      library_->recvDestroy(receiver_);
      receiver_ = nullptr;
      log().logSuccess("Destroyed Receiver Instance.", LogServices::ndi);
    }
    receiverSettings_.reset();
    if (runtimeInitialized_) {
      library_->destroy();
      runtimeInitialized_ = false;
      log().logSuccess("Library successfully disposed.", LogServices::ndi);
    }
  } catch (const std::exception& error) {
    log().logError(std::string("Could not dispose NDI: ") + error.what(), LogServices::ndi);
  }
}

bool NdiService::mayStartWorker(std::string_view operation) {
  if (disposed_) {
    log().logError("NDI Service is already disposed! [" + std::string(operation) + "]",
                   LogServices::ndi);
    return false;
  }
  if (!isAvailable()) {
    log().logError("NDI Service is not available! [" + std::string(operation) + "]",
                   LogServices::ndi);
    return false;
  }
  return true;
}

void NdiService::updateSources(std::function<void()> onChange, std::function<void()> onEnd) {
  core::addBreadcrumb(std::nullopt, "ndi", "Enumerate NDI Sources");
  core::Transaction transaction =
      core::crashReporter().startTransaction("Enumerate NDI Sources", "enumerate_sources_ndi");
  // A disposed or unavailable service has no finder to search with.
  if (disposed_ || discovery_ == nullptr) {
    mayStartWorker("updateSources");
    transaction.finish(core::SpanStatus::aborted);
    if (onEnd) {
      onEnd();
    }
    return;
  }
  discovery_->search(std::move(transaction), std::move(onChange), std::move(onEnd));
}

NdiService& ndiService() {
  static NdiService service;
  return service;
}

}  // namespace nrv::input
