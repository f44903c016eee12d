/*
 * Runs a worker body on its own thread and brings what it sends back to the UI thread. The worker
 * fills the queues of its CaptureChannel, whose wake posts drain to the main thread; drain logs
 * the lines, delivers the newest frame and closes the run once the end notice is there. Orderly
 * and immediate stops both pass through endRun, then stop_.ended(). Each start makes a new channel
 * and run number, which keeps late wakes of an old run away from the new one.
 */
#include "input/sources/capture_worker_host.h"

#include <QCoreApplication>
#include <QTimer>

#include <exception>

#include "core/concurrency/main_thread.h"
#include "core/log/log_service.h"
#include "imaging/textures/frame_sender.h"
#include "input/sources/single_frame_reply.h"

namespace nrv::input {

CaptureWorkerHost::CaptureWorkerHost(CaptureHostOptions options,
                                     imaging::TextureInterface& textures, FrameDelivered onFrame,
                                     WorkerEndedByItself onEndedByItself)
    : options_(std::move(options)),
      textures_(textures),
      onFrame_(std::move(onFrame)),
      onEndedByItself_(std::move(onEndedByItself)) {}

// alive_ turns false before the join, so a drain that is already posted returns without using the
// host. Callbacks still waiting for a frame or a stop run inside stopNow.
CaptureWorkerHost::~CaptureWorkerHost() {
  *alive_ = false;
  stopNow();
}

void CaptureWorkerHost::start(CaptureWorkerBody body) {
  stopNow();
  const std::uint64_t run = ++run_;
  skippedFrames_ = 0;
  std::weak_ptr<bool> alive = alive_;
  // The wake only posts; the checks run later on the main thread. alive comes first because
  // reading run_ needs a living host. A drain posted by run 1 that arrives during run 2 fails run_
  // == run.
  auto wake = [this, alive, run] {
    core::postToMain([this, alive, run] {
      if (auto living = alive.lock(); living && *living && run_ == run && channel_) drain();
    });
  };
  channel_ = std::make_shared<CaptureChannel>(options_.workerName, std::move(wake));
  // The thread shares ownership of the channel, so its queues outlast the host's own pointer if
  // need be.
  worker_ = std::make_unique<core::WorkerThread>(
      options_.workerName, [channel = channel_, body = std::move(body)](std::stop_token stop) {
        CaptureWorkerPort port(channel, stop);
        try {
          body(port);
        } catch (const std::exception& error) {
          port.error(error.what());
        } catch (...) {
          port.error("The capture worker failed for an unknown reason.");
        }
        // Placed after the handlers, so an error line is already sent when the end shows.
        channel->markEnded();
      });
}

bool CaptureWorkerHost::sendControl(CaptureControl message) {
  if (!worker_) return false;
  return push(std::move(message));
}

bool CaptureWorkerHost::push(CaptureControl message) {
  if (!channel_) return false;
  const core::PushResult pushed = channel_->control.push(std::move(message));
  // In both cases the new message is queued; in the second an older one made room.
  return pushed == core::PushResult::accepted || pushed == core::PushResult::acceptedDroppingOldest;
}

void CaptureWorkerHost::stop(std::function<void()> done) {
  if (!worker_) {
    if (done) done();
    return;
  }
  if (!stop_.begin(std::move(done))) return;
  // The result can be ignored: if the message is not queued, the timeout below still ends the run.
  push(CaptureCommand::end);
  const bool armed = stop_.armTimeout(options_.stopTimeout, [this] {
    core::logService().logWarning(options_.stuckText, options_.module);
    stopNow();
  });
  // Without a timer nothing would limit the wait for the worker.
  if (!armed) stopNow();
}

void CaptureWorkerHost::stopNow() {
  if (!worker_) return;
  // The run is cleared before stop_.ended(), so a callback it runs finds isRunning() false.
  endRun();
  stop_.ended();
}

void CaptureWorkerHost::endRun() {
  // Closing the queue and asking for the stop must precede the reset, which blocks this thread
  // until the worker returns. After the join nothing more is pushed, so the loop below empties the
  // log queue for good.
  channel_->control.close();
  worker_->requestStop();
  worker_.reset();  // joins: every wait of a worker is bounded
  // What the worker said before it ended still reaches the log; waiting frames are freed.
  while (auto line = channel_->logLines.tryPop()) logLine(*line);
  // Adds the frames the queue dropped to those drain passed over: 3 and 2 make 5. Until here
  // skippedFrames_ holds only drain's share.
  skippedFrames_ += channel_->frames.droppedCount();
  if (skippedFrames_ > 0) {
    core::logService().logInfo(
        "Frames replaced by newer ones before the display could take them: " +
            std::to_string(skippedFrames_),
        options_.module);
  }
  channel_.reset();
  // The list is moved out first, since a callback may call back into the host and change
  // pendingFrames_ during the loop.
  std::vector<std::shared_ptr<SingleFrameReply>> pending = std::move(pendingFrames_);
  pendingFrames_.clear();
  for (const auto& reply : pending) reply->complete(std::nullopt);
}

void CaptureWorkerHost::requestSingleFrame(SingleFrameDone done) {
  if (!worker_) {
    done(std::nullopt);
    return;
  }
  // Answered replies are swept out here, at the next request, which keeps the list from growing.
  std::erase_if(pendingFrames_, [](const auto& reply) { return reply->isComplete(); });
  auto reply =
      std::make_shared<SingleFrameReply>([done = std::move(done)](std::optional<RawFrame> raw) {
        done(raw ? capturedFrameFromRaw(std::move(*raw), std::chrono::system_clock::now())
                 : std::nullopt);
      });
  pendingFrames_.push_back(reply);
  if (!sendControl(FrameRequest{reply})) {
    reply->complete(std::nullopt);
    return;
  }
  std::weak_ptr<SingleFrameReply> waiting = reply;
  // Holds neither the host nor the reply, so it may fire after both are gone.
  QTimer::singleShot(options_.singleFrameTimeout, QCoreApplication::instance(), [waiting] {
    if (auto open = waiting.lock()) open->complete(std::nullopt);
  });
}

void CaptureWorkerHost::drain() {
  // A local owner, because deliver may end the run and reset channel_ while this function still
  // needs the channel.
  const std::shared_ptr<CaptureChannel> channel = channel_;
  const std::uint64_t run = run_;
  channel->clearWake();
  while (auto line = channel->logLines.tryPop()) logLine(*line);
  std::optional<FrameResult> newest;
  while (auto frame = channel->frames.tryPop()) {
    // With three frames waiting, the first two are counted as skipped and the third is delivered.
    if (newest) ++skippedFrames_;
    newest = std::move(frame);
  }
  if (newest) deliver(std::move(*newest));
  // Delivering may have stopped this run or started another.
  if (run_ == run && worker_ && channel->hasEnded()) {
    // Read before stop_.ended() below closes the stop that it asks about.
    const bool endedByItself = !stop_.isEnding();
    endRun();
    core::logService().logInfo(options_.endedText, options_.module);
    if (endedByItself && onEndedByItself_) onEndedByItself_();
    stop_.ended();
  }
}

void CaptureWorkerHost::deliver(FrameResult frame) {
  // The images are the result's own: the worker goes on with the next frame meanwhile.
  imaging::sendOutputsToSlots(textures_, std::move(frame.outputs), frame.width, frame.height,
                              imaging::SlotSide::live);
  std::chrono::microseconds renderDuration{0};
  if (frame.renderStartTimeUs) {
    // A clock set back during rendering would give a negative time; it counts as 0, as does a
    // frame without a start time.
    renderDuration = std::chrono::microseconds(
        std::max<std::int64_t>(0, systemClockNowUs() - *frame.renderStartTimeUs));
  }
  // The images were handed over above, so onFrame_ must not expect them in frame.outputs.
  if (onFrame_) onFrame_(frame, renderDuration);
}

void CaptureWorkerHost::logLine(const CaptureLogLine& line) const {
  std::string text = line.text;
  if (line.level == core::LogLevel::error) text = options_.errorPrefix + text;
  if (line.level == core::LogLevel::warning) text = options_.warningPrefix + text;
  core::logService().logMessage(std::move(text), options_.module, std::nullopt, line.level);
}

}  // namespace nrv::input
