// The answer channel of one single-frame request: the worker answers on its own thread, the
// requester hears the answer (or none) once, on the UI thread.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "input/frames/captured_frame.h"

namespace nrv::input {

class SingleFrameReply : public std::enable_shared_from_this<SingleFrameReply> {
 public:
  using Done = std::function<void(std::optional<RawFrame>)>;

  explicit SingleFrameReply(Done done) : done_(std::move(done)) {}

  // Any thread; only the first answer counts. The frame travels to the UI thread, and is
  // freed there when the request has been answered already (or without a UI thread at all).
  void answer(RawFrame frame);
  // UI thread: completes the request with this answer unless it is complete already.
  void complete(std::optional<RawFrame> frame);
  bool isComplete() const { return !done_; }  // UI thread

 private:
  std::atomic<bool> answered_{false};
  Done done_;  // UI thread only; empty once complete
};

}  // namespace nrv::input
