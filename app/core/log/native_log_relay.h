// The log worker of one native library: a thread with a binding of its own that drains the
// library's log queues every period (native::drainNativeLogQueues) and hands each entry to the
// main thread's log service as "[ASYNC] <text>". Started, asked to end and ended from the main
// thread only.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/concurrency/message_queue.h"
#include "core/concurrency/worker_thread.h"
#include "core/log/log_types.h"

namespace nrv::core {

enum class LogWorkerControl { end };

struct NativeLogRelayOptions {
  std::filesystem::path libraryFolder;
  std::string libraryName;  // as NativeLibrary::open takes it, "norvantapro_decklink"
  LogServices module = LogServices::main;
  std::string workerName;  // "NRV DL log" (see core/concurrency/thread_names.h)
  bool drainUtf8 = true;
  bool drainUtf16 = true;
  std::chrono::milliseconds period{100};
};

class NativeLogRelay {
 public:
  explicit NativeLogRelay(NativeLogRelayOptions options);
  ~NativeLogRelay();
  NativeLogRelay(const NativeLogRelay&) = delete;
  NativeLogRelay& operator=(const NativeLogRelay&) = delete;

  // Starts the worker and logs "Started Log Isolate". A relay runs once.
  void start();
  // Sends "end": the worker ends within one period, and the main thread then logs
  // "Ended Log Isolate".
  void requestEnd();
  // Ends the worker now (it leaves its wait at once) and clears the relay.
  void stopNow();
  // The orderly stop of shutdown: sends "end", then checks every interval whether the worker
  // has ended, at most `checks` times, and ends it at once with a warning when it has not.
  // done runs on the main thread afterwards (at once when no worker runs).
  void stop(std::function<void()> done, int checks = 21,
            std::chrono::milliseconds interval = std::chrono::milliseconds{250});
  // Whether the worker's handle is set.
  bool isRunning() const { return worker_ != nullptr; }

 private:
  void onWorkerEnded();
  void checkEnded(std::function<void()> done, int checksLeft, std::chrono::milliseconds interval);

  const NativeLogRelayOptions options_;
  std::shared_ptr<MessageQueue<LogWorkerControl>> control_;
  std::unique_ptr<WorkerThread> worker_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for the posted end notice
};

}  // namespace nrv::core
