#include "frame_slot.h"

namespace nrv::native::decklink {

DeckLinkFrame* FrameSlot::request(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  requested_ = true;
  if (!frame_ && timeout.count() > 0) {
    filled_.wait_for(lock, timeout, [this] { return frame_ != nullptr; });
  }
  if (!frame_) return nullptr;
  requested_ = false;
  return &frame_->record;
}

bool FrameSlot::wantsFrame() const {
  std::lock_guard lock(mutex_);
  return requested_ && !frame_;
}

void FrameSlot::fill(std::unique_ptr<HeldFrame> frame) {
  {
    std::lock_guard lock(mutex_);
    if (frame_ || !requested_) return;
    frame_ = std::move(frame);
  }
  filled_.notify_all();
}

bool FrameSlot::release() {
  std::unique_ptr<HeldFrame> released;
  std::lock_guard lock(mutex_);
  if (!frame_) return false;
  released = std::move(frame_);
  return true;
}

}  // namespace nrv::native::decklink
