/*
 * Copies frames in and out of a circular store, each copy split in two where it passes the end.
 * Both indexes and the count are in frames; they are multiplied by the channel count to reach
 * samples.
 */
#include "audio_ring_buffer.h"

#include <algorithm>
#include <cstring>

namespace nrv::native {

AudioRingBuffer::AudioRingBuffer(std::uint64_t channelCount, std::uint64_t capacityFrames)
    : capacity_(capacityFrames), channels_(channelCount), storage_(capacityFrames * channelCount) {}

bool AudioRingBuffer::write(const float* frames, std::uint64_t frameCount) {
  if (frameCount > freeFrames()) return false;
  if (frameCount == 0) return true;
  const std::uint64_t start = writeIndex_.load();
  // With capacity 48000 and start 47000, a block of 2000 puts 1000 frames at the end and 1000 at
  // the beginning, and the next index is 1000.
  const std::uint64_t first = std::min(frameCount, capacity_ - start);
  std::memcpy(storage_.data() + start * channels_, frames, first * channels_ * sizeof(float));
  std::memcpy(storage_.data(), frames + first * channels_,
              (frameCount - first) * channels_ * sizeof(float));
  writeIndex_.store((start + frameCount) % capacity_);
  count_.fetch_add(frameCount);
  return true;
}

bool AudioRingBuffer::read(float* out, std::uint64_t frameCount) noexcept {
  // With 300 frames buffered and 512 wanted, all 512 come out as zeros and the 300 wait for a
  // later call.
  if (count_.load() < frameCount) {
    std::fill_n(out, frameCount * channels_, 0.0f);
    return false;
  }
  const std::uint64_t start = readIndex_.load();
  const std::uint64_t first = std::min(frameCount, capacity_ - start);
  std::memcpy(out, storage_.data() + start * channels_, first * channels_ * sizeof(float));
  std::memcpy(out + first * channels_, storage_.data(),
              (frameCount - first) * channels_ * sizeof(float));
  readIndex_.store((start + frameCount) % capacity_);
  count_.fetch_sub(frameCount);
  return true;
}

}  // namespace nrv::native
