/*
 * Lends output images in sets and reuses their memory from frame to frame. take picks a set with
 * nothing out, fits its blocks to the frame and wraps each in a NativeBuffer whose home is the
 * shared state. When such a buffer is let go, takeBack marks its block as returned and wakes a
 * waiting take. A set can be lent again only once all its blocks are back. One mutex guards the
 * sets and the counters.
 */
#include "imaging/renderer/output_set_pool.h"

#include <array>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace nrv::imaging {

// Must be owned by a shared_ptr, because take calls shared_from_this to make the state the home of
// each lent block.
class OutputSetPool::State : public NativeBufferHome, public std::enable_shared_from_this<State> {
 public:
  explicit State(std::size_t setCount) : sets_(setCount) {}
  ~State() override {
    // Each lent buffer holds a reference to the state, so none can be out here and every block can
    // be freed. Blocks never allocated are null, which free ignores.
    for (Set& set : sets_) {
      for (Block& block : set.blocks) std::free(block.data);
    }
  }

  std::optional<RenderOutputs> take(std::uint32_t frameWidth, std::uint32_t frameHeight,
                                    std::span<const RenderOutput> wanted,
                                    std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    Set* set = nullptr;
    // The predicate also stores the set it finds. With a wait of zero this only checks what is
    // free now, and set stays null if nothing is.
    returned_.wait_for(lock, wait, [&] { return (set = freeSet()) != nullptr; });
    if (set == nullptr) return std::nullopt;
    const std::size_t setIndex = static_cast<std::size_t>(set - sets_.data());
    RenderOutputs outputs;
    for (RenderOutput output : wanted) {
      Block& block = set->blocks[indexOf(output)];
      const auto bytes = static_cast<std::size_t>(outputBytes(output, frameWidth, frameHeight));
      // Only the picture and false colour depend on the frame size. Going from 1920 x 1080 to 1280
      // x 720 replaces a picture block of 8,294,400 bytes with one of 3,686,400, while a waveform
      // block stays at 593,920.
      if (block.data != nullptr && block.sizeBytes != bytes) {
        bytesHeld_ -= block.sizeBytes;
        std::free(std::exchange(block.data, nullptr));
      }
      if (block.data == nullptr && bytes > 0) {
        // Zeroed once: the renderer writes every pixel of an image from then on.
        block.data = static_cast<std::uint8_t*>(std::calloc(bytes, 1));
        if (block.data == nullptr) {
          throw std::invalid_argument("Could not allocate " + std::to_string(bytes) + " bytes.");
        }
        block.sizeBytes = bytes;
        bytesHeld_ += bytes;
        ++allocations_;
      }
      // A frame with a zero side needs no bytes for its frame-sized images; they stay empty and
      // are not counted as out.
      if (block.data == nullptr) continue;
      block.out = true;
      ++set->blocksOut;
      // The tag packs set and output into one number that takeBack splits again: with ten outputs,
      // set 2 and output index 3 give 23, and 23 / 10 and 23 % 10 give them back.
      outputs[output] = NativeBuffer::lentBy(shared_from_this(), block.data, block.sizeBytes,
                                             setIndex * renderOutputCount + indexOf(output));
    }
    return outputs;
  }

  void takeBack(std::uint8_t* data, std::size_t, std::size_t tag) noexcept override {
    {
      const std::lock_guard lock(mutex_);
      Block& block = sets_[tag / renderOutputCount].blocks[tag % renderOutputCount];
      // A block that is not the recorded one, or is already in, is ignored, so blocksOut cannot
      // drop below zero.
      if (block.data == data && block.out) {
        block.out = false;
        --sets_[tag / renderOutputCount].blocksOut;
      }
    }
    // Notified after unlocking, so the woken thread does not at once block on the mutex. Every
    // returned image notifies, even when its set still has others out; the waiter's predicate
    // sorts that out.
    returned_.notify_one();
  }

  std::size_t setsOut() const {
    const std::lock_guard lock(mutex_);
    std::size_t out = 0;
    for (const Set& set : sets_) out += set.blocksOut > 0 ? 1 : 0;
    return out;
  }
  std::uint64_t allocationCount() const {
    const std::lock_guard lock(mutex_);
    return allocations_;
  }
  std::uint64_t bytesHeld() const {
    const std::lock_guard lock(mutex_);
    return bytesHeld_;
  }

 private:
  struct Block {
    std::uint8_t* data = nullptr;
    std::size_t sizeBytes = 0;
    bool out = false;
  };
  struct Set {
    std::array<Block, renderOutputCount> blocks{};
    // Equals the number of blocks with out set; both change together under the mutex.
    std::size_t blocksOut = 0;
  };

  // The first set with no image out, preferring one that holds memory already.
  Set* freeSet() {
    Set* empty = nullptr;
    for (Set& set : sets_) {
      if (set.blocksOut > 0) continue;
      for (const Block& block : set.blocks) {
        if (block.data != nullptr) return &set;
      }
      if (empty == nullptr) empty = &set;
    }
    // Reached only when no free set holds memory. A user with at most two sets out at a time thus
    // leaves the remaining sets unallocated.
    return empty;
  }

  mutable std::mutex mutex_;
  std::condition_variable returned_;
  std::vector<Set> sets_;
  // Only ever grows, whereas bytesHeld_ also falls when a block of the wrong size is freed.
  std::uint64_t allocations_ = 0;
  std::uint64_t bytesHeld_ = 0;
};

OutputSetPool::OutputSetPool(std::size_t setCount) : state_(std::make_shared<State>(setCount)) {}

// The images still out keep the state alive; it frees every block with the last of them.
OutputSetPool::~OutputSetPool() = default;

std::optional<RenderOutputs> OutputSetPool::take(std::uint32_t frameWidth,
                                                 std::uint32_t frameHeight,
                                                 std::span<const RenderOutput> wanted,
                                                 std::chrono::milliseconds wait) {
  return state_->take(frameWidth, frameHeight, wanted, wait);
}

std::size_t OutputSetPool::setsOut() const { return state_->setsOut(); }
std::uint64_t OutputSetPool::allocationCount() const { return state_->allocationCount(); }
std::uint64_t OutputSetPool::bytesHeld() const { return state_->bytesHeld(); }

}  // namespace nrv::imaging
