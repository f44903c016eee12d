// A named worker thread. The body owns its state and talks to others through message
// queues; an exception that leaves the body is reported on the main thread, never passed on.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>

namespace nrv::core {

// Names the calling thread for debuggers and top (the first 15 characters show). For threads
// that a library starts or that are not WorkerThreads.
void nameCurrentThread(const std::string& name);

class WorkerThread {
 public:
  using Body = std::function<void(std::stop_token)>;

  // Starts the thread at once. The name (at most 15 characters show) names the thread for
  // debuggers and top, and appears in error reports.
  WorkerThread(std::string name, Body body);
  // Requests stop and waits for the body to return.
  ~WorkerThread();

  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  const std::string& name() const { return name_; }
  void requestStop() { thread_.request_stop(); }
  // True until the body has returned (or thrown).
  bool isRunning() const { return state_->running.load(std::memory_order_acquire); }
  // Waits for the body; harmless when already joined.
  void join();

 private:
  struct State {
    std::atomic<bool> running{true};
  };

  std::string name_;
  std::shared_ptr<State> state_;
  std::jthread thread_;
};

}  // namespace nrv::core
