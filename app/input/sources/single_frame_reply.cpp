#include "input/sources/single_frame_reply.h"

#include "core/concurrency/main_thread.h"

namespace nrv::input {

void SingleFrameReply::answer(RawFrame frame) {
  if (answered_.exchange(true)) return;
  // Shared so that the task stays copyable; a task that never runs frees the bytes with it.
  auto carried = std::make_shared<RawFrame>(std::move(frame));
  core::postToMain([self = shared_from_this(), carried] { self->complete(std::move(*carried)); });
}

void SingleFrameReply::complete(std::optional<RawFrame> frame) {
  if (!done_) return;
  Done done = std::move(done_);
  done_ = nullptr;
  done(std::move(frame));
}

}  // namespace nrv::input
