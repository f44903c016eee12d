#pragma once
// The one frame that the library holds: filled by the API's thread with a copy of the first
// frame that arrives while a caller asks for one, handed to the caller, and emptied by
// releaseVideoFrame. Every field is guarded by mutex_; a frame in the slot is never replaced,
// so the caller may read it until it gives it back.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

#include "nrv_decklink/decklink_abi.h"

namespace nrv::native::decklink {

// A frame record with the pixels it points to (capacity bytes of them).
struct HeldFrame {
  DeckLinkFrame record{};
  std::unique_ptr<std::uint8_t[]> pixels;
  std::size_t capacity = 0;
};

class FrameSlot {
 public:
  // Marks that a caller waits, then waits up to timeout for a frame. Answers the frame and
  // clears the mark, or null with the mark still set, so the next frame is still taken.
  DeckLinkFrame* request(std::chrono::milliseconds timeout);

  // Whether an arriving frame would be kept: someone asked and the slot is empty.
  bool wantsFrame() const;

  // A frame to copy an arriving frame of `bytes` bytes into: the last frame given back when
  // it is large enough, so frames of one size neither allocate nor fault memory in (at UHD a
  // fresh buffer costs more than the copy).
  std::unique_ptr<HeldFrame> blankFrame(std::size_t bytes);

  // Puts a frame into an empty slot; a frame that nobody wants any more is dropped.
  void fill(std::unique_ptr<HeldFrame> frame);

  // Empties the slot, keeping the frame's memory for the next; false when it was empty.
  bool release();

 private:
  mutable std::mutex mutex_;
  std::condition_variable filled_;
  bool requested_ = false;
  std::unique_ptr<HeldFrame> frame_;
  std::unique_ptr<HeldFrame> spare_;  // given back, its memory not freed
};

}  // namespace nrv::native::decklink
