#pragma once
// The samples between the caller and the audio thread: a fixed number of interleaved frames,
// one writer (the caller of the queue export) and one reader (PortAudio's callback), no lock.
// The count is the hand-over: the writer stores its frames before it adds to the count, and
// the reader copies its frames out before it subtracts from it.

#include <atomic>
#include <cstdint>
#include <vector>

namespace nrv::native {

class AudioRingBuffer {
 public:
  static constexpr std::uint64_t kCapacityFrames = 48000;

  explicit AudioRingBuffer(std::uint64_t channelCount,
                           std::uint64_t capacityFrames = kCapacityFrames);

  std::uint64_t capacity() const { return capacity_; }
  std::uint64_t channelCount() const { return channels_; }
  std::uint64_t count() const { return count_.load(); }
  std::uint64_t writeIndex() const { return writeIndex_.load(); }
  std::uint64_t freeFrames() const { return capacity_ - count_.load(); }

  // Writer only. Stores `frames` interleaved frames whole, or nothing when they do not fit.
  bool write(const float* frames, std::uint64_t frameCount);

  // Reader only. Copies `frameCount` frames out, or writes silence and keeps the buffered
  // frames when fewer than that are there. Allocates nothing and never blocks.
  bool read(float* out, std::uint64_t frameCount) noexcept;

 private:
  const std::uint64_t capacity_;
  const std::uint64_t channels_;
  std::vector<float> storage_;
  std::atomic<std::uint64_t> writeIndex_{0};
  std::atomic<std::uint64_t> readIndex_{0};
  std::atomic<std::uint64_t> count_{0};
};

}  // namespace nrv::native
