/*
 * Moves control messages to one capture worker and its log lines and frames back, following each
 * push from the worker with a wake-up of the UI thread.
 */
#include "input/sources/capture_channel.h"

namespace nrv::input {

CaptureChannel::CaptureChannel(const std::string& workerName, std::function<void()> wakeMain)
    : control(workerName + " control", controlDepth, core::DropPolicy::dropNewest),
      logLines(workerName + " log lines", logLineDepth, core::DropPolicy::dropNewest),
      frames(workerName + " frames", frameDepth, core::DropPolicy::dropOldest),
      wakeMain_(std::move(wakeMain)) {}

void CaptureChannel::wakeMain() {
  // exchange returns the old value, so of three pushes before a drain only the first calls
  // wakeMain_; the others find true and rely on that call.
  if (!wakePending_.exchange(true, std::memory_order_acq_rel)) wakeMain_();
}

void CaptureChannel::markEnded() {
  ended_.store(true, std::memory_order_release);
  // Pending or not, the end must be seen.
  wakePending_.store(true, std::memory_order_release);
  wakeMain_();
}

void CaptureWorkerPort::log(core::LogLevel level, std::string text) {
  channel_->logLines.push(CaptureLogLine{level, std::move(text)});
  channel_->wakeMain();
}

void CaptureWorkerPort::sendFrame(FrameResult frame) {
  channel_->frames.push(std::move(frame));
  channel_->wakeMain();
}

std::optional<CaptureControl> CaptureWorkerPort::nextControl(std::chrono::milliseconds wait) {
  return wait.count() > 0 ? channel_->control.pop(stop_, wait) : channel_->control.tryPop();
}

void CaptureWorkerPort::handleControls(CaptureWorkerState& state, std::chrono::milliseconds wait) {
  // Only the first call may block; the later ones use the zero default, so the loop ends once the
  // queue is empty.
  for (std::optional<CaptureControl> message = nextControl(wait); message;
       message = nextControl()) {
    state.apply(*message);
  }
  if (mustEnd()) state.ended = true;
}

}  // namespace nrv::input
