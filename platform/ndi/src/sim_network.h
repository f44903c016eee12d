// The simulated network: the senders that are on it, the finders and receivers that look at it,
// and the one lock and wake-up signal they share. One per process, like the runtime itself.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "frame_store.h"
#include "handle_map.h"
#include "runtime_diagnostics.h"
#include "sender_config.h"

namespace nrv::sim {

class SimFinder;
class SimReceiver;

// A sender as finders list it.
struct SourceEntry {
  std::string name;
  std::optional<std::string> url;
  bool operator==(const SourceEntry&) const = default;
};

class SimNetwork {
 public:
  using Clock = std::chrono::steady_clock;

  static SimNetwork& instance();

  // Control calls. Each marks the network as controlled (no demo senders on initialize).
  NdiSimResult addSender(SenderConfig config);
  NdiSimResult removeSender(const std::string& name);
  NdiSimResult updateSender(SenderConfig config);
  int32_t senderCount();
  NdiSimResult emitFrames(const std::string& name, NdiSimFrameKind kind, int32_t count);
  NdiSimResult injectFrameType(const std::string& name, NdiSimFrameKind kind, int32_t frameType);
  int32_t connectionCount(const std::string& name);
  void reset();
  void markControlled();
  void addDemoSendersUnlessControlled();

  // Finders and receivers: everything below the lock is guarded by it.
  std::unique_lock<std::mutex> lock() { return std::unique_lock(mutex_); }
  void waitUntil(std::unique_lock<std::mutex>& held, Clock::time_point deadline);
  void notifyAll() { changed_.notify_all(); }
  std::vector<SourceEntry> sourcesLocked() const;
  // The sender a receiver that asked for this name (or, without a name, this url) gets.
  std::shared_ptr<const SenderConfig> senderLocked(const std::optional<std::string>& name,
                                                   const std::optional<std::string>& url) const;

  // Handles given to the application are the objects' addresses; unknown handles give null.
  void* addFinder(std::shared_ptr<SimFinder> finder);
  std::shared_ptr<SimFinder> finder(const void* handle);
  bool removeFinder(const void* handle);
  void* addReceiver(std::shared_ptr<SimReceiver> receiver);
  std::shared_ptr<SimReceiver> receiver(const void* handle);
  bool removeReceiver(const void* handle);
  int32_t liveFinders();
  int32_t liveReceivers();

  FrameStore& frames() { return frames_; }
  RuntimeDiagnostics& diagnostics() { return diagnostics_; }

 private:
  SimNetwork() = default;
  std::vector<std::shared_ptr<const SenderConfig>>::iterator findSenderLocked(
      const std::string& name);
  // Runs change on every receiver connected to the named sender, under the lock.
  template <typename Change>
  NdiSimResult changeReceiversOf(const std::string& name, Change change);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::shared_ptr<const SenderConfig>> senders_;  // in the order they appeared
  HandleMap<SimFinder> finders_;
  HandleMap<SimReceiver> receivers_;
  bool controlled_ = false;

  FrameStore frames_;
  RuntimeDiagnostics diagnostics_;
};

}  // namespace nrv::sim
