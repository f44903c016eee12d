/*
 * Runs the UI side of DeckLink: it sets the library up, lists its devices, prepares the opening of
 * a source and takes everything down again. Enumeration fills sources_, prepareOpen looks a key up
 * there, and the worker it starts gets only the persistent id, the folders and the settings.
 * Set-up registers the log callbacks before it initialises the library, and shutdown goes the
 * other way: capture, library, log worker.
 */
#include "input/decklink/decklink_service.h"

#include <exception>

#include "core/concurrency/thread_names.h"
#include "core/crash/crash_reporter.h"
#include "core/log/log_service.h"
#include "core/log/native_log_callbacks.h"
#include "imaging/renderer/renderer_library.h"
#include "input/decklink/decklink_capture_worker.h"

namespace nrv::input {
namespace {

using core::LogServices;

constexpr auto kModule = LogServices::decklink;

core::NativeLogRelayOptions logRelayOptions(const std::filesystem::path& libraryFolder) {
  return core::NativeLogRelayOptions{
      .libraryFolder = libraryFolder,
      .libraryName = DeckLinkBinding::libraryName,
      .module = kModule,
      .workerName = std::string(core::thread_names::deckLinkLog),
  };
}

CaptureHostOptions captureHostOptions() {
  return CaptureHostOptions{
      .workerName = std::string(core::thread_names::deckLinkCapture),
      .module = kModule,
      .errorPrefix = "DeckLink Capture Error: ",
      .warningPrefix = "DeckLink Capture Warning: ",
      .endedText = "Ended Capturing",
      .stuckText = "The DeckLink capture did not end in time and was stopped at once.",
  };
}

}  // namespace

// Each part is masked out and shifted down, and the lowest byte is dropped: 0x01020304 gives
// 1.2.3.
DeckLinkSdkVersion unpackSdkVersion(std::int64_t packed) {
  const auto low = static_cast<std::uint32_t>(packed);
  return DeckLinkSdkVersion{static_cast<int>((low & 0xFF000000u) >> 24),
                            static_cast<int>((low & 0xFF0000u) >> 16),
                            static_cast<int>((low & 0xFF00u) >> 8)};
}

// The binding and the relay read options_, not the parameter, which has been moved from by then.
// This relies on options_ being declared before them in the class.
DeckLinkService::DeckLinkService(CaptureContext context, DeckLinkServiceOptions options)
    : HostedCaptureService(captureHostOptions(), context),
      options_(std::move(options)),
      binding_(std::make_unique<DeckLinkBinding>(options_.libraryFolder)),
      logRelay_(logRelayOptions(options_.libraryFolder)) {
  // Called from the body, when the binding and the relay both exist.
  initDeckLink();
}

// A service that ends without the shutdown step (a failed start-up, a test) still leaves
// nothing in the library.
DeckLinkService::~DeckLinkService() {
  // The capture ends first, so that the worker is not using the library when it is disposed.
  capture_.stopNow();
  disposeLibrary();
}

void DeckLinkService::initDeckLink() {
  auto& log = core::logService();
  const core::NativeLogCallbacks callbacks = core::nativeLogCallbacksFor(kModule);
  // Registered before initialize, so that what the library logs while it starts already has a
  // receiver.
  binding_->setLogCallbacks(callbacks.utf8, callbacks.utf16);
  logRelay_.start();
  if (const std::int32_t initialized = binding_->initialize(false); initialized < 0) {
    log.logError(
        "Failed to initialize DeckLink Library: " + formatDeckLinkError(*binding_, initialized),
        kModule);
  }
  std::int64_t packed = 0;
  // Without a version sdkVersion_ stays empty and the set-up ends here.
  if (binding_->getVersion(&packed) != 0) return;
  sdkVersion_ = unpackSdkVersion(packed);
  log.logInfo("SDK Version: " + std::to_string(sdkVersion_->major) + "." +
                  std::to_string(sdkVersion_->minor) + "." + std::to_string(sdkVersion_->sub),
              kModule);
  // A capture left running by an earlier run of the process ends here.
  if (const std::int32_t stopped = binding_->stopCapture(); stopped < 0) {
    log.logError("Failed to stop DeckLink Capture: " + formatDeckLinkError(*binding_, stopped),
                 kModule);
  }
  log.logSuccess("Library Initialized", kModule);
}

bool DeckLinkService::enumerateDeckLinkSources() {
  auto& log = core::logService();
  core::Transaction trace = core::crashReporter().startTransaction("Enumerate DeckLink Sources",
                                                                   "enumerate_sources_decklink");
  std::int32_t count = 0;
  DeckLinkDeviceInfo* records = nullptr;
  const std::int32_t listed = binding_->enumerate(&count, &records);
  // Owned from here on, so that a record that cannot be read still frees the whole list.
  const DeckLinkDeviceList list(listed == 0 ? records : nullptr, count);
  // In this case the list above was given a null array, so it frees nothing, and sources_ keeps
  // its present entries.
  if (listed != 0) {
    log.logError("Failed to enumerate devices: " + formatDeckLinkError(*binding_, listed), kModule);
    trace.finish(core::SpanStatus::failedPrecondition);
    return false;
  }
  log.logInfo("Found " + std::to_string(count) + " DeckLink Devices.", kModule);
  // Filled aside and moved into sources_ only after the last record was read, so a record that
  // throws halfway leaves the earlier sources in place.
  std::vector<DeckLinkSource> found;
  nlohmann::ordered_json devices = nlohmann::ordered_json::array();
  try {
    for (std::size_t i = 0; i < list.records().size(); ++i) {
      DeckLinkDeviceReading reading = readDeckLinkDevice(list.records()[i]);
      if (reading.textRepaired) {
        log.logError(
            "DeckLink device " + std::to_string(i) +
                " has a name that is not valid UTF-8; its bad bytes are shown as U+FFFD: " +
                reading.device.name,
            kModule);
      }
      // The JSON is built first, because the next line moves the device away.
      devices.push_back(toJson(reading.device));
      found.push_back(DeckLinkSource{std::move(reading.device)});
    }
  } catch (const std::exception& error) {
    // The trace is closed here as failed, and the exception goes on to the caller; refreshSources
    // logs it.
    trace.setError(error.what());
    trace.finish(core::SpanStatus::internalError);
    throw;
  }
  sources_ = std::move(found);
  trace.setData("sources", {{"count", count}, {"sources", std::move(devices)}});
  trace.finish(core::SpanStatus::ok);
  return true;
}

// Done runs before this returns, whether the list was replaced, refused or ended in an exception
// caught here. An empty function is allowed.
void DeckLinkService::refreshSources(std::function<void()> done) {
  try {
    enumerateDeckLinkSources();
  } catch (const std::exception& error) {
    core::logService().logError("Failed to enumerate devices:", kModule, error);
  }
  if (done) done();
}

// Gives nothing for a key of another kind, and also for a device that the last enumeration did not
// list, so sources_ must have been filled before. Should two entries share a persistent id, the
// first one is taken.
std::optional<SourceOpening> DeckLinkService::prepareOpen(const SourceKey& key) {
  const auto* deckLinkKey = std::get_if<DeckLinkSourceKey>(&key);
  if (deckLinkKey == nullptr) return std::nullopt;
  for (const DeckLinkSource& source : sources_) {
    if (source.device.persistentId != deckLinkKey->persistentId) continue;
    const std::string text = toText(source);
    // Copied for the worker's lambda, which may run after a new enumeration has replaced sources_
    // and ended the reference. The lambda also holds this, so it must not be called once the
    // service is gone.
    const std::int64_t persistentId = source.device.persistentId;
    return SourceOpening{
        .source = SourceDescriptor{key, source.device.name, text, source.device},
        .openingLogLine = "Opening DeckLink Source " + text,
        .crashContext = {{"type", "DeckLink"},
                         {"name", source.device.name},
                         {"model", source.device.modelName}},
        .startWorker =
            [this, persistentId](const CaptureSettings& settings) {
              startDeckLinkCaptureWorker(persistentId, settings);
            },
    };
  }
  return std::nullopt;
}

void DeckLinkService::startDeckLinkCaptureWorker(std::int64_t persistentId,
                                                 const CaptureSettings& settings) {
  // The start data is copied into the closure, so the worker does not read the service's members
  // from its own thread. The loop then opens its own binding from the library folder.
  capture_.start([start = DeckLinkCaptureStart{
                      options_.libraryFolder, options_.rendererLibraryFolder, persistentId,
                      settings}](CaptureWorkerPort& port) { deckLinkCaptureLoop(port, start); });
}

void DeckLinkService::shutdown(std::function<void()> done) {
  // Each step starts from the end of the one before, and the closure holds this, so the service
  // has to live until the capture worker has stopped.
  stopCaptureWorker([this, done = std::move(done)]() mutable {
    // Before the log worker ends, so that what dispose logs still reaches the log.
    disposeLibrary();
    stopLogWorker(std::move(done));
  });
}

// The destructor calls this too, and an exception that left a noexcept function would end the
// process. The inner catch logs a failed dispose; the outer one takes whatever the logging itself
// throws and anything not derived from std::exception.
void DeckLinkService::disposeLibrary() noexcept {
  try {
    try {
      binding_->dispose();
    } catch (const std::exception& error) {
      core::logService().logError("Failed to dispose the DeckLink Library:", kModule, error);
    }
  } catch (...) {
    // Ending the service never fails; a line that cannot be logged is lost.
  }
}

}  // namespace nrv::input
