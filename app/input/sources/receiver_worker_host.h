// The UI thread's side of a receiver worker: one that reads beside the capture worker of the
// open source (the NDI audio and metadata receivers). It has the capture host's lifecycle
//
//   not running -> running (start) -> ending (stop: control queue closed) -> not running
//
// and talks only through typed queues: control messages to the worker, log lines and reports
// (levels, metadata) back, each report handed to the host's handler on the UI thread in the
// order sent. The worker's thread always ends with the end notice, however its body leaves;
// the host then joins it and runs its end handler. UI thread only.
#pragma once

#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/concurrency/main_thread.h"
#include "core/concurrency/message_queue.h"
#include "core/concurrency/worker_thread.h"
#include "core/log/log_service.h"
#include "input/sources/capture_messages.h"
#include "input/sources/worker_stop.h"

namespace nrv::input {

struct ReceiverHostOptions {
  std::string workerName;                              // names the thread
  core::LogServices module = core::LogServices::main;  // of the worker's log lines
  std::string stuckText;  // warned when it does not end in time after the stop
  std::chrono::milliseconds stopTimeout{21 * 250};
};

// The queues between the UI thread and one worker run; a new run gets a new channel.
template <class Control, class Report>
class ReceiverChannel {
 public:
  using Message = std::variant<CaptureLogLine, Report>;
  static constexpr std::size_t controlDepth = 16;
  // Reports wait only while the UI thread is busy; past this, the newest are refused.
  static constexpr std::size_t messageDepth = 256;

  ReceiverChannel(const std::string& workerName, std::function<void()> wakeMain)
      : control(workerName + " control", controlDepth, core::DropPolicy::dropNewest),
        messages(workerName + " messages", messageDepth, core::DropPolicy::dropNewest),
        wakeMain_(std::move(wakeMain)) {}

  core::MessageQueue<Control> control;
  core::MessageQueue<Message> messages;

  // Worker: after each push. At most one wake-up waits at a time.
  void send(Message message) {
    messages.push(std::move(message));
    if (!wakePending_.exchange(true, std::memory_order_acq_rel)) wakeMain_();
  }
  // UI thread: first thing of a drain, so that a push during the drain wakes it again.
  void clearWake() { wakePending_.store(false, std::memory_order_release); }
  // Worker: the last thing its thread does; the end is seen whether a wake-up waits or not.
  void markEnded() {
    ended_.store(true, std::memory_order_release);
    wakePending_.store(true, std::memory_order_release);
    wakeMain_();
  }
  bool hasEnded() const { return ended_.load(std::memory_order_acquire); }

 private:
  std::function<void()> wakeMain_;
  std::atomic<bool> wakePending_{false};
  std::atomic<bool> ended_{false};
};

// What a receiver body sees of its channel.
template <class Control, class Report>
class ReceiverPort {
 public:
  ReceiverPort(std::shared_ptr<ReceiverChannel<Control, Report>> channel, std::stop_token stop)
      : channel_(std::move(channel)), stop_(std::move(stop)) {}

  // Asked to stop (orderly: the control queue closed; or at once): the body must return soon.
  bool mustEnd() const { return stop_.stop_requested() || channel_->control.isClosed(); }
  // The next waiting control message; messages sent before the stop still come.
  std::optional<Control> nextControl() { return channel_->control.tryPop(); }

  void log(core::LogLevel level, std::string text) {
    channel_->send(CaptureLogLine{level, std::move(text)});
  }
  void report(Report report) { channel_->send(std::move(report)); }

 private:
  std::shared_ptr<ReceiverChannel<Control, Report>> channel_;
  std::stop_token stop_;
};

template <class Control, class Report>
class ReceiverWorkerHost {
 public:
  using Channel = ReceiverChannel<Control, Report>;
  using Port = ReceiverPort<Control, Report>;
  using Body = std::function<void(Port& port)>;

  // onReport runs for each report on the UI thread; onEnded once a run has ended, however
  // it ended, after its last report.
  ReceiverWorkerHost(ReceiverHostOptions options, std::function<void(Report)> onReport,
                     std::function<void()> onEnded = {})
      : options_(std::move(options)),
        onReport_(std::move(onReport)),
        onEnded_(std::move(onEnded)) {}
  ~ReceiverWorkerHost() {
    *alive_ = false;
    stopNow();
  }
  ReceiverWorkerHost(const ReceiverWorkerHost&) = delete;
  ReceiverWorkerHost& operator=(const ReceiverWorkerHost&) = delete;

  // Starts the worker; one that still runs is stopped at once first.
  void start(Body body) {
    stopNow();
    const std::uint64_t run = ++run_;
    std::weak_ptr<bool> alive = alive_;
    auto wake = [this, alive, run] {
      core::postToMain([this, alive, run] {
        if (auto living = alive.lock(); living && *living && run_ == run && channel_) drain();
      });
    };
    channel_ = std::make_shared<Channel>(options_.workerName, std::move(wake));
    worker_ = std::make_unique<core::WorkerThread>(
        options_.workerName, [channel = channel_, body = std::move(body)](std::stop_token stop) {
          Port port(channel, stop);
          try {
            body(port);
          } catch (const std::exception& error) {
            port.log(core::LogLevel::error, error.what());
          } catch (...) {
            port.log(core::LogLevel::error, "The receiver failed for an unknown reason.");
          }
          channel->markEnded();
        });
  }

  bool isRunning() const { return worker_ != nullptr; }

  // Queues a control message; false (and the message is destroyed) when no worker runs, it is
  // ending or its queue is full.
  bool sendControl(Control message) {
    if (!channel_) return false;
    return channel_->control.push(std::move(message)) == core::PushResult::accepted;
  }

  // Orderly stop: the worker sees the end at its next pass; done runs once it has ended, or
  // once it was stopped at once for not ending within the stop timeout. At once when none runs.
  void stop(std::function<void()> done = {}) {
    if (!worker_) {
      if (done) done();
      return;
    }
    if (!stop_.begin(std::move(done))) return;
    channel_->control.close();
    const bool armed = stop_.armTimeout(options_.stopTimeout, [this] {
      core::logService().logWarning(options_.stuckText, options_.module);
      stopNow();
    });
    if (!armed) stopNow();
  }

  // Ends the worker now: asks its thread to stop and joins it (its waits are bounded), and
  // hands on what it still sent.
  void stopNow() {
    if (!worker_) return;
    endRun();
    stop_.ended();
  }

 private:
  void drain() {
    const std::shared_ptr<Channel> channel = channel_;
    const std::uint64_t run = run_;
    channel->clearWake();
    deliverWaiting(*channel);
    // A handler may have stopped this run or started another.
    if (run_ == run && worker_ && channel->hasEnded()) {
      endRun();
      stop_.ended();
    }
  }

  void deliverWaiting(Channel& channel) {
    while (auto message = channel.messages.tryPop()) {
      if (const auto* line = std::get_if<CaptureLogLine>(&*message)) {
        core::logService().logMessage(line->text, options_.module, std::nullopt, line->level);
      } else if (onReport_) {
        onReport_(std::move(std::get<Report>(*message)));
      }
    }
  }

  void endRun() {
    const std::shared_ptr<Channel> channel = std::move(channel_);
    channel->control.close();
    worker_->requestStop();
    worker_.reset();  // joins: every wait of a receiver is bounded
    deliverWaiting(*channel);
    if (onEnded_) onEnded_();
  }

  const ReceiverHostOptions options_;
  const std::function<void(Report)> onReport_;
  const std::function<void()> onEnded_;

  // The present worker run; all UI thread.
  std::shared_ptr<Channel> channel_;
  std::unique_ptr<core::WorkerThread> worker_;
  std::uint64_t run_ = 0;
  WorkerStop stop_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for posted drains and timers
};

}  // namespace nrv::input
