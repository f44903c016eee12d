// Searching the network for NDI senders: a short-lived search worker polls the finder for a
// while and sends each new list of senders to the main thread, which keeps the list that the
// source selector and the HTTP API read. The worker copies every sender out of the runtime's
// array before its next look, so the list never points into the runtime's memory.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/concurrency/message_queue.h"
#include "core/concurrency/worker_thread.h"
#include "core/crash/crash_transaction.h"
#include "core/observable/observable.h"
#include "input/ndi/ndi_source.h"
#include "ndi_runtime.h"

namespace nrv::input {

struct NdiSearchTiming {
  std::chrono::milliseconds searchFor{10'000};
  std::chrono::milliseconds waitPerLook{1'000};
};

// Messages of the search worker.
struct NdiSourcesFound {
  std::vector<NdiSource> sources;
};
struct NdiSearchFailed {
  std::string error;
};
struct NdiSearchEnded {};
using NdiSearchMessage = std::variant<NdiSourcesFound, NdiSearchFailed, NdiSearchEnded>;

// Main thread only.
class NdiSourceDiscovery {
 public:
  // finder and sources stay the caller's; stop() must run before the caller destroys the
  // finder. Each new list of senders replaces the value of sources.
  NdiSourceDiscovery(std::filesystem::path libraryFolder, NDIlib_find_instance_t finder,
                     NdiSearchTiming timing, core::Observable<std::vector<NdiSource>>& sources);
  ~NdiSourceDiscovery();
  NdiSourceDiscovery(const NdiSourceDiscovery&) = delete;
  NdiSourceDiscovery& operator=(const NdiSourceDiscovery&) = delete;

  // Starts a search unless one runs; the transaction traces it. onChange runs after each new
  // list, onEnd once when the search has ended, or at once when none was started; both on the
  // main thread.
  void search(core::Transaction transaction, std::function<void()> onChange,
              std::function<void()> onEnd);
  bool isSearching() const { return worker_ != nullptr; }
  // Ends a running search and waits for its worker (at most one look of the finder). The
  // list is kept; onEnd is not called.
  void stop();

 private:
  struct Search {
    std::function<void()> onChange;
    std::function<void()> onEnd;
    core::Transaction transaction;
  };

  void handleMessages();
  void handle(NdiSourcesFound found);
  void handle(const NdiSearchFailed& failed);
  void handle(NdiSearchEnded);

  const std::filesystem::path libraryFolder_;
  const NDIlib_find_instance_t finder_;
  const NdiSearchTiming timing_;

  core::Observable<std::vector<NdiSource>>& sources_;
  Search current_;
  std::shared_ptr<core::MessageQueue<NdiSearchMessage>> messages_;
  std::unique_ptr<core::WorkerThread> worker_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for posted message hops
};

}  // namespace nrv::input
