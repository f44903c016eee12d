// The UI thread's side of one kind's capture worker: starts it, delivers its log lines and
// frames, sends it control messages, answers single-frame requests and stops it. Every
// source kind runs its worker through one of these, so all kinds share one lifecycle:
//
//   not running -> running (start) -> ending (stop: "end" sent) -> not running
//
// The worker's thread always ends with the end notice, however its body leaves (returns,
// fails, throws); the host then joins it and is not running any more. UI thread only.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/concurrency/worker_thread.h"
#include "core/log/log_types.h"
#include "input/frames/captured_frame.h"
#include "input/sources/capture_channel.h"
#include "input/sources/worker_stop.h"

namespace nrv::imaging {
class TextureInterface;
}

namespace nrv::input {

struct CaptureHostOptions {
  std::string workerName;  // names the thread
  core::LogServices module = core::LogServices::main;
  std::string errorPrefix;    // before each error line of the worker ("DeckLink Capture Error: ")
  std::string warningPrefix;  // before each warning line
  std::string endedText;      // logged when the worker has ended ("Ended Capturing")
  std::string stuckText;      // warned when it does not end in time after "end"
  std::chrono::milliseconds stopTimeout{3000};
  std::chrono::milliseconds singleFrameTimeout{2000};
};

// The worker's body, on its own thread. It must return soon after port.mustEnd().
using CaptureWorkerBody = std::function<void(CaptureWorkerPort& port)>;
// Runs for each delivered frame after its images went to the texture slots, with the time from
// the frame's render start to now.
using FrameDelivered =
    std::function<void(const FrameResult& frame, std::chrono::microseconds renderDuration)>;
using SingleFrameDone = std::function<void(std::optional<CapturedFrame>)>;
// Runs when a worker ended by itself (its capture failed or its source went away), not because
// it was asked to stop, after its last lines and frames were delivered.
using WorkerEndedByItself = std::function<void()>;

class CaptureWorkerHost {
 public:
  // Each delivered frame's images go to the live slots of textures, which outlives the host.
  CaptureWorkerHost(CaptureHostOptions options, imaging::TextureInterface& textures,
                    FrameDelivered onFrame, WorkerEndedByItself onEndedByItself = {});
  // Stops a running worker at once.
  ~CaptureWorkerHost();
  CaptureWorkerHost(const CaptureWorkerHost&) = delete;
  CaptureWorkerHost& operator=(const CaptureWorkerHost&) = delete;

  // Starts the worker; one that still runs is stopped at once first.
  void start(CaptureWorkerBody body);
  bool isRunning() const { return worker_ != nullptr; }

  // Queues a control message for the worker; false (and the message is destroyed) when no
  // worker runs or its queue is full.
  bool sendControl(CaptureControl message);

  // Orderly stop: sends "end" and runs done once the worker has ended, or once it has been
  // stopped at once because it did not end within the stop timeout. Runs done at once when
  // no worker runs.
  void stop(std::function<void()> done = {});
  // Ends the worker now: closes its queues, asks its thread to stop and joins it (its waits
  // are bounded), logs what it still sent and frees the frames that wait.
  void stopNow();

  // Asks the worker for its next frame, unprocessed. done runs once on the UI thread: with the
  // frame, or with none when no worker runs, the worker ends first, the frame's format has no
  // renderer layout or no frame came within the single-frame timeout.
  void requestSingleFrame(SingleFrameDone done);

  // Frames that waited too long and were replaced by newer ones, in this worker run.
  std::uint64_t skippedFrameCount() const { return skippedFrames_; }

 private:
  bool push(CaptureControl message);
  void drain();
  void deliver(FrameResult frame);
  void logLine(const CaptureLogLine& line) const;
  // Joins the worker and clears the run; then stop_.ended() runs what waited for the stop.
  void endRun();

  const CaptureHostOptions options_;
  imaging::TextureInterface& textures_;
  const FrameDelivered onFrame_;
  const WorkerEndedByItself onEndedByItself_;

  // The present worker run; all UI thread.
  std::shared_ptr<CaptureChannel> channel_;
  std::unique_ptr<core::WorkerThread> worker_;
  std::uint64_t run_ = 0;
  std::uint64_t skippedFrames_ = 0;
  WorkerStop stop_;
  std::vector<std::shared_ptr<SingleFrameReply>> pendingFrames_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for posted drains and timers
};

}  // namespace nrv::input
