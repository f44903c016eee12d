// The typed queues between the UI thread and one capture worker, and the worker's end of
// them. A channel serves one worker run: a new run gets a new channel, so nothing of an old
// worker reaches the next one.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>

#include "core/concurrency/message_queue.h"
#include "input/sources/capture_messages.h"
#include "input/sources/capture_settings.h"

namespace nrv::input {

class CaptureChannel {
 public:
  static constexpr std::size_t controlDepth = 64;
  static constexpr std::size_t logLineDepth = 256;
  // A frame waits only while the UI thread is busy; a newer one replaces the oldest waiting.
  static constexpr std::size_t frameDepth = 2;

  // wakeMain is called on the worker's thread and must hand the drain to the UI thread.
  CaptureChannel(const std::string& workerName, std::function<void()> wakeMain);

  core::MessageQueue<CaptureControl> control;   // refuses the newest when full (counted)
  core::MessageQueue<CaptureLogLine> logLines;  // refuses the newest when full (counted)
  core::MessageQueue<FrameResult> frames;       // drops the oldest when full (counted)

  // Worker: after each push. At most one wake-up waits at a time.
  void wakeMain();
  // UI thread: first thing of a drain, so that a push during the drain wakes it again.
  void clearWake() { wakePending_.store(false, std::memory_order_release); }
  // Worker: the last thing its thread does.
  void markEnded();
  bool hasEnded() const { return ended_.load(std::memory_order_acquire); }

 private:
  std::function<void()> wakeMain_;
  std::atomic<bool> wakePending_{false};
  std::atomic<bool> ended_{false};
};

// What a capture worker body sees of its channel.
class CaptureWorkerPort {
 public:
  CaptureWorkerPort(std::shared_ptr<CaptureChannel> channel, std::stop_token stop)
      : channel_(std::move(channel)), stop_(std::move(stop)) {}

  // A stop was requested or the control queue closed: the worker must end.
  bool mustEnd() const { return stop_.stop_requested() || channel_->control.isClosed(); }

  void log(core::LogLevel level, std::string text);
  void info(std::string text) { log(core::LogLevel::info, std::move(text)); }
  void error(std::string text) { log(core::LogLevel::error, std::move(text)); }
  // Hands the frame and its images to the UI thread; a frame that cannot wait is freed.
  void sendFrame(FrameResult frame);

  // The next control message, waiting up to `wait` for one (not at all for 0); none when none
  // came or the worker must end.
  std::optional<CaptureControl> nextControl(
      std::chrono::milliseconds wait = std::chrono::milliseconds{0});

  // Applies the waiting control messages to state. With a wait, blocks first for up to that
  // long until a message comes (a paused worker, or one that must not retry at once). Sets
  // the end flag when the worker must end.
  void handleControls(CaptureWorkerState& state,
                      std::chrono::milliseconds wait = std::chrono::milliseconds{0});

 private:
  std::shared_ptr<CaptureChannel> channel_;
  std::stop_token stop_;
};

}  // namespace nrv::input
