// The application's one door to the DeckLink library: the UI thread's binding, the log relay,
// the SDK version, the list of DeckLink sources and the DeckLink capture worker. Created once,
// on first use (the start-up step "initialize_decklink"). UI thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/log/native_log_relay.h"
#include "core/state/state_holders.h"
#include "input/decklink/decklink_binding.h"
#include "input/decklink/decklink_device.h"
#include "input/frames/frame_state_update.h"
#include "input/sources/capture_service.h"
#include "input/sources/capture_service_options.h"
#include "input/sources/hosted_capture_service.h"

namespace nrv::input {

struct DeckLinkSdkVersion {
  int major = 0;
  int minor = 0;
  int sub = 0;
  bool operator==(const DeckLinkSdkVersion&) const = default;
};

// The version from the low 32 bits of the packed value: major in bits 24 to 31, minor in 16 to
// 23, sub in 8 to 15.
DeckLinkSdkVersion unpackSdkVersion(std::int64_t packed);

using DeckLinkServiceOptions = CaptureServiceOptions;

class DeckLinkService final : public HostedCaptureService {
 public:
  // Opens the library, registers the log callbacks, starts the log worker, initialises the
  // library, reads the SDK version and stops a capture left over from an earlier run. Throws
  // native::NativeLibraryError when the library cannot be opened.
  explicit DeckLinkService(CaptureContext context, DeckLinkServiceOptions options = {});
  ~DeckLinkService() override;
  DeckLinkService(const DeckLinkService&) = delete;
  DeckLinkService& operator=(const DeckLinkService&) = delete;

  const std::optional<DeckLinkSdkVersion>& sdkVersion() const { return sdkVersion_; }
  const std::vector<DeckLinkSource>& sources() const { return sources_; }
  const DeckLinkBinding& binding() const { return *binding_; }

  // Lists the devices and replaces the sources with them, in the library's order. A list the
  // library refuses is logged and keeps the present sources (false). Throws
  // core::ArgumentError for a device record with an unknown code; the sources stay.
  bool enumerateDeckLinkSources();

  // The capture worker of one device; a worker that runs is stopped at once first.
  void startDeckLinkCaptureWorker(std::int64_t persistentId, const CaptureSettings& settings);

  bool isLogWorkerRunning() const { return logRelay_.isRunning(); }
  // The log worker's orderly stop (see core::NativeLogRelay::stop).
  void stopLogWorker(std::function<void()> done) { logRelay_.stop(std::move(done)); }
  // The shutdown step "shutdown_decklink": the orderly stop of the capture worker, the
  // library's dispose, then the orderly stop of the log worker; done runs on the main thread
  // afterwards.
  void shutdown(std::function<void()> done);

  SourceKind kind() const override { return SourceKind::deckLink; }
  std::optional<SourceOpening> prepareOpen(const SourceKey& key) override;
  void refreshSources(std::function<void()> done) override;

 private:
  void initDeckLink();
  // Releases what the library holds since initialize (the driver's iterator, the device list);
  // the library refuses every later call as before initialize. Harmless when done before.
  void disposeLibrary() noexcept;

  const DeckLinkServiceOptions options_;
  std::unique_ptr<DeckLinkBinding> binding_;
  core::NativeLogRelay logRelay_;
  std::optional<DeckLinkSdkVersion> sdkVersion_;
  std::vector<DeckLinkSource> sources_;
  CaptureServiceRegistration registration_{context_.services,
                                           *this};  // last: listed only while complete
};

}  // namespace nrv::input
