/*
 * Passes single frames from the API's thread to a caller. A request sets a mark that lets the
 * arriving side take a blank frame, copy into it without holding mutex_, and fill the slot, which
 * wakes the waiting caller. Giving the frame back turns it into the spare that the next blank
 * frame is made from.
 */
#include "frame_slot.h"

#include <utility>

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

std::unique_ptr<HeldFrame> FrameSlot::blankFrame(std::size_t bytes) {
  std::unique_ptr<HeldFrame> frame;
  {
    std::lock_guard lock(mutex_);
    frame = std::move(spare_);
  }
  if (!frame || frame->capacity < bytes) {
    frame = std::make_unique<HeldFrame>();  // a smaller spare goes here, outside the lock
    frame->pixels.reset(new std::uint8_t[bytes]);
    frame->capacity = bytes;
  }
  frame->record = DeckLinkFrame{};
  frame->record.pixels = frame->pixels.get();
  return frame;
}

void FrameSlot::fill(std::unique_ptr<HeldFrame> frame) {
  {
    std::lock_guard lock(mutex_);
    // Tested again because the lock wasn't held while the frame was copied.
    if (frame_ || !requested_) {
      if (!spare_) spare_ = std::move(frame);
      return;
    }
    frame_ = std::move(frame);
  }
  filled_.notify_all();
}

bool FrameSlot::release() {
  std::unique_ptr<HeldFrame> replaced;  // freed after the lock
  std::lock_guard lock(mutex_);
  if (!frame_) return false;
  // The frame given back becomes the spare, and an older spare moves to replaced.
  replaced = std::exchange(spare_, std::move(frame_));
  return true;
}

}  // namespace nrv::native::decklink
