// Writes config.json on a worker thread, one save at a time. Requests that arrive while a
// save runs replace each other, so the file always ends with the latest record and a burst
// of changes (a dragged slider) costs at most one extra write.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>

#include <QString>

#include "core/concurrency/message_queue.h"
#include "core/concurrency/worker_thread.h"
#include "core/settings/app_settings.h"
#include "core/settings/settings_error.h"
#include "core/settings/settings_json.h"

namespace nrv::core {

struct SettingsSaveRequest {
  std::uint64_t sequence = 0;
  AppSettings settings;
  QString path;
  // Raised after each load that rejected the file. The saver copies the file aside (once per
  // generation) before it writes over it; the number travels with every request, so a
  // request replaced by a newer one loses nothing.
  std::uint64_t rejectedFileGeneration = 0;
  // The keys this instance changed that no earlier save has written yet. Only these are
  // written over the file as it is on disk; the rest of it (another instance's changes) stays.
  SettingsKeys changedKeys;
};

struct SettingsSaveOutcome {
  std::uint64_t sequence = 0;
  std::optional<SettingsError> error;
  QString keptRejectedFile;  // where the rejected file was copied, when it was in this save
};

class SettingsSaver {
 public:
  SettingsSaver();
  // Writes the request still waiting, then stops the thread.
  ~SettingsSaver();
  SettingsSaver(const SettingsSaver&) = delete;
  SettingsSaver& operator=(const SettingsSaver&) = delete;

  // Any thread. Returns the request's sequence number. changedKeys: the keys changed since
  // the last call; those of a request replaced by this one are carried over.
  std::uint64_t save(AppSettings settings, QString path, std::uint64_t rejectedFileGeneration,
                     SettingsKeys changedKeys);

  // Waits until the save with this sequence number (or a later one that replaced it) has
  // finished. Empty when it did not finish within the timeout.
  std::optional<SettingsSaveOutcome> waitFor(std::uint64_t sequence,
                                             std::chrono::milliseconds timeout);

 private:
  void run(std::stop_token stop);
  SettingsSaveOutcome write(const SettingsSaveRequest& request);

  std::atomic<std::uint64_t> nextSequence_{1};
  // Keys of the requests not yet taken by the worker, so a request that replaces another
  // also writes what the other would have.
  std::mutex keysMutex_;
  SettingsKeys unwrittenKeys_;  // guarded by keysMutex_
  MessageQueue<SettingsSaveRequest> requests_{"settings save requests", 1, DropPolicy::dropOldest};
  // The newest finished save; every waiter reads it, none takes it away, so any number of
  // waits for the same save all return once it is written.
  std::mutex outcomeMutex_;
  std::condition_variable outcomeWritten_;
  std::optional<SettingsSaveOutcome> lastOutcome_;  // guarded by outcomeMutex_
  std::uint64_t keptGeneration_ = 0;                // worker thread only
  WorkerThread worker_;                             // last: starts after the queues exist
};

}  // namespace nrv::core
