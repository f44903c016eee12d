// The application's one NDI service: it loads the NDI runtime, checks and initialises it, and
// owns the runtime's finder and receiver for the life of the program. A runtime that is missing
// or refuses to start is logged and leaves the service unavailable; the program goes on
// without NDI. Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/observable/observable.h"
#include "input/ndi/ndi_library.h"
#include "input/ndi/ndi_settings_records.h"
#include "input/ndi/ndi_source.h"
#include "input/ndi/ndi_source_discovery.h"

namespace nrv::input {

struct NdiServiceOptions {
  std::filesystem::path libraryFolder = programLibraryFolder();
  NdiSearchTiming searchTiming;
};

class NdiService {
 public:
  explicit NdiService(NdiServiceOptions options = {});
  ~NdiService();
  NdiService(const NdiService&) = delete;
  NdiService& operator=(const NdiService&) = delete;

  // The runtime is initialised and the finder and the receiver exist.
  bool isAvailable() const { return finder_ != nullptr && receiver_ != nullptr; }
  bool isDisposed() const { return disposed_; }
  // Shutdown: stops the workers, then destroys the finder, the receiver and the runtime.
  void dispose();

  // Whether a worker named by operation may start now; logs why not.
  bool mayStartWorker(std::string_view operation);

  // Searches for senders (see NdiSourceDiscovery::search).
  void updateSources(std::function<void()> onChange, std::function<void()> onEnd = {});
  bool isSearching() const { return discovery_ != nullptr && discovery_->isSearching(); }
  // The senders found by the last search, in the order the finder listed them; a sender's
  // position names it to the opener and the HTTP API. Empty while NDI is unavailable.
  const core::Observable<std::vector<NdiSource>>& sources() const { return sources_; }

  const std::filesystem::path& libraryFolder() const { return options_.libraryFolder; }
  NDIlib_recv_instance_t receiver() const { return receiver_; }

 private:
  void initialize();
  void createFinderAndReceiver();

  NdiServiceOptions options_;
  std::unique_ptr<NdiLibrary> library_;
  bool runtimeInitialized_ = false;
  bool disposed_ = false;
  std::unique_ptr<NDIlib_find_settings_t> findSettings_;
  std::unique_ptr<NdiReceiverSettings> receiverSettings_;
  NDIlib_find_instance_t finder_ = nullptr;
  NDIlib_recv_instance_t receiver_ = nullptr;
  core::Observable<std::vector<NdiSource>> sources_;
  std::unique_ptr<NdiSourceDiscovery> discovery_;
};

// The application's NDI service, created (and so the runtime loaded) on first use.
NdiService& ndiService();

}  // namespace nrv::input
