// The orderly stop of one hosted worker run, shared by the capture and receiver hosts: who
// waits for the run to end, and the time-out after which the host ends it at once. UI thread
// only.
#pragma once

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace nrv::input {

class WorkerStop {
 public:
  WorkerStop() = default;
  ~WorkerStop() { *alive_ = false; }
  WorkerStop(const WorkerStop&) = delete;
  WorkerStop& operator=(const WorkerStop&) = delete;

  // Adds done to those waiting for the run's end; true when this call begins the stop (the
  // host then asks its worker to end and arms the time-out).
  bool begin(std::function<void()> done) {
    if (done) waiters_.push_back(std::move(done));
    if (ending_) return false;
    ending_ = true;
    return true;
  }
  bool isEnding() const { return ending_; }

  // After `timeout`, unless the run has ended meanwhile, runs onTimeout (which ends it at
  // once). False when there is no Qt application to wait on: the host then ends it at once.
  bool armTimeout(std::chrono::milliseconds timeout, std::function<void()> onTimeout) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return false;
    QTimer::singleShot(
        timeout, app,
        [this, alive = std::weak_ptr<bool>(alive_), run = run_, onTimeout = std::move(onTimeout)] {
          const auto living = alive.lock();
          if (living && *living && run_ == run && ending_) onTimeout();
        });
    return true;
  }

  // The run has ended: the next one starts afresh, and every waiter runs once.
  void ended() {
    ending_ = false;
    ++run_;
    std::vector<std::function<void()>> waiters = std::move(waiters_);
    waiters_.clear();
    for (auto& waiter : waiters) waiter();
  }

 private:
  bool ending_ = false;
  std::uint64_t run_ = 0;
  std::vector<std::function<void()>> waiters_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for the armed time-out
};

}  // namespace nrv::input
