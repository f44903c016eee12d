#include <gtest/gtest.h>

#include <numeric>
#include <thread>
#include <vector>

#include "audio_ring_buffer.h"

namespace nrv::native {
namespace {

std::vector<float> frames(std::uint64_t count, std::uint64_t channels, float first) {
  std::vector<float> samples(count * channels);
  std::iota(samples.begin(), samples.end(), first);
  return samples;
}

TEST(AudioRingBuffer, FramesComeOutInOrderAcrossTheWrap) {
  AudioRingBuffer buffer(2, 8);
  std::vector<float> out(6 * 2);
  ASSERT_TRUE(buffer.write(frames(6, 2, 0).data(), 6));
  ASSERT_TRUE(buffer.read(out.data(), 6));
  // The next six frames start at frame 6 and wrap after two.
  const std::vector<float> wrapped = frames(6, 2, 100);
  ASSERT_TRUE(buffer.write(wrapped.data(), 6));
  EXPECT_EQ(buffer.writeIndex(), 4u);
  ASSERT_TRUE(buffer.read(out.data(), 6));
  EXPECT_EQ(out, wrapped);
  EXPECT_EQ(buffer.count(), 0u);
}

TEST(AudioRingBuffer, ABlockIsTakenWholeOrNotAtAll) {
  AudioRingBuffer buffer(1, 8);
  ASSERT_TRUE(buffer.write(frames(3, 1, 0).data(), 3));
  EXPECT_FALSE(buffer.write(frames(6, 1, 10).data(), 6)) << "one frame more than the free space";
  EXPECT_EQ(buffer.count(), 3u);
  EXPECT_TRUE(buffer.write(frames(5, 1, 10).data(), 5)) << "exactly the free space";
  EXPECT_EQ(buffer.freeFrames(), 0u);
  std::vector<float> out(8);
  ASSERT_TRUE(buffer.read(out.data(), 8));
  EXPECT_EQ(out, (std::vector<float>{0, 1, 2, 10, 11, 12, 13, 14}));
}

TEST(AudioRingBuffer, AnUnderrunPlaysSilenceAndKeepsTheFrames) {
  AudioRingBuffer buffer(2, 8);
  ASSERT_TRUE(buffer.write(frames(2, 2, 1).data(), 2));
  std::vector<float> out(3 * 2, 7.0f);
  EXPECT_FALSE(buffer.read(out.data(), 3));
  EXPECT_EQ(out, std::vector<float>(6, 0.0f));
  EXPECT_EQ(buffer.count(), 2u);
  std::vector<float> two(4);
  ASSERT_TRUE(buffer.read(two.data(), 2));
  EXPECT_EQ(two, frames(2, 2, 1));
}

TEST(AudioRingBuffer, AFreshBufferIsSilent) {
  AudioRingBuffer buffer(2);
  EXPECT_EQ(buffer.capacity(), 48000u);
  EXPECT_EQ(buffer.freeFrames(), 48000u);
  std::vector<float> out(4, 1.0f);
  EXPECT_FALSE(buffer.read(out.data(), 2));
  EXPECT_EQ(out, std::vector<float>(4, 0.0f));
}

// One writer and one reader on their own threads, as the caller and the audio thread meet:
// every frame arrives once, in order, whole (both channels of a frame from the same write).
TEST(AudioRingBuffer, OneWriterAndOneReaderHandOverEveryFrameInOrder) {
  constexpr std::uint64_t kFrames = 200000;
  constexpr std::uint64_t kBlock = 173;
  constexpr std::uint64_t kPull = 256;
  AudioRingBuffer buffer(2, 1000);
  std::thread writer([&] {
    std::uint64_t next = 0;
    std::vector<float> block(kBlock * 2);
    while (next < kFrames) {
      const std::uint64_t count = std::min(kBlock, kFrames - next);
      for (std::uint64_t f = 0; f < count; ++f) {
        block[f * 2] = static_cast<float>(next + f);
        block[f * 2 + 1] = -static_cast<float>(next + f);
      }
      if (buffer.write(block.data(), count)) {
        next += count;
      } else {
        std::this_thread::yield();
      }
    }
  });
  std::uint64_t expected = 0;
  std::uint64_t wrong = 0;
  std::vector<float> out(kPull * 2);
  while (expected + kPull <= kFrames) {
    if (!buffer.read(out.data(), kPull)) {
      std::this_thread::yield();
      continue;
    }
    for (std::uint64_t f = 0; f < kPull; ++f, ++expected) {
      if (out[f * 2] != static_cast<float>(expected) || out[f * 2 + 1] != -out[f * 2]) ++wrong;
    }
  }
  writer.join();
  EXPECT_EQ(wrong, 0u);
  EXPECT_EQ(buffer.count(), kFrames - expected);
}

}  // namespace
}  // namespace nrv::native
