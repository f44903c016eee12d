// Turns SIGTERM, SIGINT and SIGHUP into the orderly shutdown. The signal handler only writes
// the signal's number into a pipe (all it may safely do); a watcher thread reads it and hands
// it to the main thread. The first signal asks for the shutdown; any later one ends the
// program at once (the main thread flushes the log and exits with 130), and if the main
// thread cannot take it in time the watcher exits with 130 itself.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace nrv::core {

inline constexpr int kExitSecondSignal = 130;

class ShutdownSignals {
 public:
  // One instance at a time (the handlers are process-wide). Both callbacks run on the main
  // thread.
  ShutdownSignals(std::function<void()> requestShutdown, std::function<void()> endNow,
                  std::chrono::milliseconds endNowGrace = std::chrono::milliseconds(2000));
  // Puts the default handlers back and ends the watcher.
  ~ShutdownSignals();
  ShutdownSignals(const ShutdownSignals&) = delete;
  ShutdownSignals& operator=(const ShutdownSignals&) = delete;

 private:
  void watch();

  std::function<void()> requestShutdown_;
  std::function<void()> endNow_;
  std::chrono::milliseconds endNowGrace_;
  std::thread watcher_;
};

}  // namespace nrv::core
