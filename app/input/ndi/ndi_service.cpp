/*
 * Brings the NDI runtime up in stages (load, CPU check, initialise, finder, receiver), and a stage
 * that fails leaves the later handles null. Opening a sender goes from prepareOpen(), which turns
 * a list position into an opening, to getFrames(), which starts the video worker and then the
 * audio and metadata receivers on the one shared receiver_. Teardown ends the workers first, then
 * the discovery, the finder, the receiver and the runtime. Two flags guard it: disposed_ refuses
 * new workers, released_ lets the teardown run once.
 */
#include "input/ndi/ndi_service.h"

#include <string>

#include "core/concurrency/thread_names.h"
#include "core/crash/crash_reporter.h"
#include "core/log/log_service.h"
#include "input/ndi/ndi_video_worker.h"

namespace nrv::input {

namespace {

using core::LogServices;

core::LogService& log() { return core::logService(); }

// 21 checks 250 ms apart before the worker is ended at once.
constexpr std::chrono::milliseconds kVideoStopTimeout{21 * 250};

// The stop timeout comes to 21 * 250 = 5250 ms.
CaptureHostOptions videoHostOptions() {
  return CaptureHostOptions{
      .workerName = std::string(core::thread_names::ndiVideo),
      .module = LogServices::ndi,
      .errorPrefix = "",
      .warningPrefix = "",
      .endedText = "Ended Video Isolate",
      .stuckText = "NDI capture isolate did not end in time! Terminating forcefully.",
      .stopTimeout = kVideoStopTimeout,
  };
}

}  // namespace

NdiService::NdiService(CaptureContext context, NdiServiceOptions options)
    : HostedCaptureService(videoHostOptions(), context), options_(std::move(options)) {
  // No failure of the runtime ends the program: it is logged, and NDI stays unavailable.
  try {
    // When a stage throws, the handles made so far stay in the members. As the exception is caught
    // here, the object counts as constructed and its destructor releases them.
    initialize();
  } catch (const std::exception& error) {
    log().logError(std::string("NDI is not available: ") + error.what(), LogServices::ndi);
  }
}

NdiService::~NdiService() {
  if (!released_) {
    dispose();
  }
}

void NdiService::initialize() {
  library_ = std::make_unique<NdiLibrary>(options_.libraryFolder);
  library_->v5Load();
  const bool cpuSupported = library_->isSupportedCpu();
  log().logInfo(std::string("CPU is supported: ") + (cpuSupported ? "Yes" : "No"),
                LogServices::ndi);
  if (!cpuSupported) {
    log().logError("CPU not supported", LogServices::ndi);
    return;
  }
  if (!library_->initialize()) {
    log().logError("Could not initialize NDI", LogServices::ndi);
    return;
  }
  // Set only after a successful initialise and before the next call that can throw, so release()
  // calls destroy() for a runtime that was really initialised.
  runtimeInitialized_ = true;
  const char* version = library_->version();
  log().logInfo(
      std::string("\033[34;1m") + (version != nullptr ? version : "unknown version") + "\033[0m",
      LogServices::ndi);
  log().logSuccess("Library initialized", LogServices::ndi);
  createFinderAndReceiver();
}

// The finder comes first and the discovery is built on it. If the receiver then fails, searching
// still works, but isAvailable() is false and no sender can be opened.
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

void NdiService::shutdown(std::function<void()> done) {
  // Set before the stop begins, because the stop ends later through a callback and no worker may
  // start in between. The callback uses this object, so the service must outlive it.
  disposed_ = true;
  stopNdiWorkers([this, done = std::move(done)] {
    dispose();
    if (done) {
      done();
    }
  });
}

// May be called repeatedly. disposed_ cannot serve as the guard, since shutdown() sets it long
// before anything is released; released_ marks the teardown itself.
void NdiService::dispose() {
  disposed_ = true;
  if (released_) {
    return;
  }
  released_ = true;
  // The workers read the receiver and the finder: they end before either goes.
  receivers_.stopNow();
  capture_.stopNow();
  release();
}

// The discovery goes before the finder it searches with, and the runtime goes last because the
// destroy calls need it. If the library never loaded, both handles are null and
// runtimeInitialized_ is false, so library_ is not touched. The catch keeps a missing export from
// throwing out of the destructor.
void NdiService::release() {
  if (discovery_ != nullptr) {
    discovery_->stop();
    discovery_.reset();
  }
  try {
    if (finder_ != nullptr) {
      library_->findDestroy(finder_);
      finder_ = nullptr;
      // With the list emptied, no position passes the range check in prepareOpen() any more.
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
  // Tested first because a disposed service has lost its finder as well, and would otherwise be
  // logged as merely unavailable.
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
    // Called only to log the reason; the refusal is already decided. onEnd still runs, so a caller
    // waiting for the search is not left hanging, while onChange does not.
    mayStartWorker("updateSources");
    transaction.finish(core::SpanStatus::aborted);
    if (onEnd) {
      onEnd();
    }
    return;
  }
  discovery_->search(std::move(transaction), std::move(onChange), std::move(onEnd));
}

// A key of another source kind yields none without a log line; the other refusals are logged.
std::optional<SourceOpening> NdiService::prepareOpen(const SourceKey& key) {
  const auto* ndiKey = std::get_if<NdiSourceKey>(&key);
  if (ndiKey == nullptr) {
    return std::nullopt;
  }
  if (!mayStartWorker("getFrames")) {
    return std::nullopt;
  }
  const std::vector<NdiSource>& listed = sources_.value();
  // With 3 senders listed, positions 0 to 2 pass and 3 is refused. The negative test comes before
  // the cast to an unsigned type.
  if (ndiKey->position < 0 || static_cast<std::size_t>(ndiKey->position) >= listed.size()) {
    log().logError("There is no NDI source at position " + std::to_string(ndiKey->position) + " (" +
                       std::to_string(listed.size()) + " found).",
                   LogServices::ndi);
    return std::nullopt;
  }
  // Copied out of the list, because a new search may replace the list before startWorker runs; the
  // opening keeps the sender that was chosen.
  const NdiSource source = listed[static_cast<std::size_t>(ndiKey->position)];
  return SourceOpening{
      .source = SourceDescriptor{key, source.name(), toText(source), source},
      .openingLogLine = "Opening NDI Source " + source.name() + " " + source.url(),
      .crashContext = {{"type", "NDI"}, {"name", source.name()}, {"url", source.url()}},
      .startWorker = [this,
                      source](const CaptureSettings& settings) { getFrames(source, settings); },
  };
}

void NdiService::getFrames(const NdiSource& source, const CaptureSettings& settings) {
  // Checked again although prepareOpen() did so: startWorker runs later, and a shutdown may have
  // begun since.
  if (!mayStartWorker("getFrames")) {
    return;
  }
  core::addBreadcrumb(std::nullopt, "ndi", "Start NDI Frame Capture");
  // The worker gets its own copy of all this except the receiver, which stays owned by the
  // service; that is why dispose() ends the workers before release().
  NdiVideoStart start{
      .libraryFolder = options_.libraryFolder,
      .rendererLibraryFolder = options_.rendererLibraryFolder,
      .receiver = receiver_,
      .source = source,
      .settings = settings,
  };
  capture_.start(
      [start = std::move(start)](CaptureWorkerPort& port) { ndiVideoFrameLoop(port, start); });
  log().logInfo("Started Video Isolate", LogServices::ndi);
  startReceivers();
}

// The selected device is read once, at this moment. A later choice reaches a running audio
// receiver through changeAudioDevice().
void NdiService::startReceivers() {
  const std::optional<core::AudioOutputDevice>& device =
      holders_.audioDevices.value().selectedDevice;
  receivers_.start(NdiReceiversStart{
      .libraryFolder = options_.libraryFolder,
      .audioLibraryFolder = options_.audioLibraryFolder,
      .receiver = receiver_,
      .audioDeviceIndex = device ? std::optional<int>(device->index) : std::nullopt,
  });
}

void NdiService::stopNdiWorkers(std::function<void()> done) {
  core::addBreadcrumb(std::nullopt, "ndi", "Stop NDI Frame Capture");
  // The three stop side by side; done waits for the last of them.
  auto waiting = std::make_shared<int>(2);
  // The count is 2 for three workers because receivers_.stop() reports once for its audio and
  // metadata pair, and the video worker reports once for itself. The second report brings the
  // count to 0 and runs done.
  auto oneEnded = [waiting, done = std::move(done)] {
    if (--*waiting == 0 && done) done();
  };
  receivers_.stop(oneEnded);
  capture_.stop(oneEnded);
}

// Each refusal answers done with none, so the caller gets a reply whether or not a source is
// running.
void NdiService::requestSingleFrame(SingleFrameDone done) {
  if (disposed_) {
    mayStartWorker("getSingleFrame");
    done(std::nullopt);
    return;
  }
  if (!capture_.isRunning()) {
    log().logError("Cannot get single frame without a running source", LogServices::ndi);
    done(std::nullopt);
    return;
  }
  capture_.requestSingleFrame(std::move(done));
}

// done serves as both callbacks: a search that brings two new lists runs it three times, a refused
// search just once. It must therefore tolerate repeated calls.
void NdiService::refreshSources(std::function<void()> done) { updateSources(done, done); }

}  // namespace nrv::input
