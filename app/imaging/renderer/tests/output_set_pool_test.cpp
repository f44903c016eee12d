// The pool of output image sets: images come back to their set when their last holder lets
// go, no frame allocates or zero-fills once the sets hold memory, the sets are bounded, and
// images outlive the pool. Through the real texture slots too: an image a view shows goes
// back when the slot lets go of it.

#include "imaging/renderer/output_set_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>
#include <vector>

#include "core/concurrency/message_queue.h"
#include "imaging/renderer/tests/imaging_test_support.h"
#include "imaging/textures/frame_sender.h"
#include "imaging/textures/tests/registered_textures.h"
#include "imaging/textures/texture_startup.h"

namespace nrv::imaging {
namespace {

using namespace std::chrono_literals;
using enum RenderOutput;

constexpr std::array kWanted{picture, falseColor, lumaWaveform, vectorscope};

TEST(OutputSetPool, AFreedSetComesBackAsItWasWithoutANewAllocation) {
  OutputSetPool pool(2);
  std::uint8_t* pictureBlock = nullptr;
  {
    std::optional<RenderOutputs> outputs = pool.take(64, 36, kWanted);
    ASSERT_TRUE(outputs);
    EXPECT_EQ((*outputs)[picture].sizeBytes(), 64u * 36 * 4);
    EXPECT_EQ((*outputs)[vectorscope].sizeBytes(), 256u * 256 * 4);
    EXPECT_TRUE((*outputs)[rgbParade].empty()) << "an output not wanted has no image";
    EXPECT_TRUE((*outputs)[picture].isLent());
    pictureBlock = (*outputs)[picture].data();
    std::fill_n(pictureBlock, 16, std::uint8_t{0xAB});
    EXPECT_EQ(pool.setsOut(), 1u);
  }
  EXPECT_EQ(pool.setsOut(), 0u);
  const std::uint64_t allocations = pool.allocationCount();
  EXPECT_EQ(allocations, kWanted.size());

  std::optional<RenderOutputs> again = pool.take(64, 36, kWanted);
  ASSERT_TRUE(again);
  EXPECT_EQ((*again)[picture].data(), pictureBlock);
  EXPECT_EQ((*again)[picture].data()[15], 0xAB) << "a set's images are not zero-filled again";
  EXPECT_EQ(pool.allocationCount(), allocations);
}

TEST(OutputSetPool, ASetStaysOutUntilItsLastImageGoesBack) {
  OutputSetPool pool(1);
  std::optional<RenderOutputs> outputs = pool.take(64, 36, kWanted);
  ASSERT_TRUE(outputs);
  NativeBuffer shown = std::move((*outputs)[picture]);  // the view still shows the picture
  outputs.reset();
  EXPECT_EQ(pool.setsOut(), 1u);
  EXPECT_FALSE(pool.take(64, 36, kWanted)) << "the one set is still out";
  shown = NativeBuffer{};
  EXPECT_TRUE(pool.take(64, 36, kWanted));
}

TEST(OutputSetPool, ATakeWaitsForASetThatComesBackFromAnotherThread) {
  OutputSetPool pool(1);
  auto outputs = std::make_unique<std::optional<RenderOutputs>>(pool.take(64, 36, kWanted));
  ASSERT_TRUE(*outputs);
  std::thread giver([&] {
    std::this_thread::sleep_for(20ms);
    outputs.reset();
  });
  EXPECT_TRUE(pool.take(64, 36, kWanted, 5s));
  giver.join();
}

TEST(OutputSetPool, ANewFrameSizeReplacesOnlyTheImagesThatFollowIt) {
  OutputSetPool pool(1);
  std::uint8_t* waveform = nullptr;
  {
    std::optional<RenderOutputs> hd = pool.take(1920, 1080, kWanted);
    waveform = (*hd)[lumaWaveform].data();
  }
  std::optional<RenderOutputs> sd = pool.take(720, 486, kWanted);
  ASSERT_TRUE(sd);
  EXPECT_EQ((*sd)[picture].sizeBytes(), 720u * 486 * 4);
  EXPECT_EQ((*sd)[lumaWaveform].data(), waveform) << "a waveform keeps its size";
  EXPECT_EQ(pool.allocationCount(), kWanted.size() + 2) << "the picture and the false colour";
  EXPECT_EQ(pool.bytesHeld(), 2u * 720 * 486 * 4 + 580u * 256 * 4 + 256u * 256 * 4);
}

TEST(OutputSetPool, ImagesOutliveTheirPool) {
  std::optional<RenderOutputs> outputs;
  {
    OutputSetPool pool(1);
    outputs = pool.take(64, 36, kWanted);
  }
  ASSERT_TRUE(outputs);
  std::fill_n((*outputs)[picture].data(), (*outputs)[picture].sizeBytes(), std::uint8_t{7});
  outputs.reset();  // AddressSanitizer: written while the pool was gone, freed once now
}

// Ten thousand frames from a worker thread to a consumer that keeps each for one more frame
// (a slot lets go of a replaced image a little later), across a two-deep queue that drops
// the oldest: memory never grows past what the sets hold, whatever the timing.
TEST(OutputSetPool, TenThousandFramesKeepMemoryFlat) {
  constexpr int kFrames = 10'000;
  OutputSetPool pool;
  core::MessageQueue<RenderOutputs> queue("pool test frames", 2, core::DropPolicy::dropOldest);
  std::atomic<int> skipped{0};
  std::thread worker([&] {
    for (int i = 0; i < kFrames; ++i) {
      std::optional<RenderOutputs> outputs = pool.take(64, 36, allRenderOutputs, 1s);
      if (!outputs) {
        ++skipped;
        continue;
      }
      (*outputs)[picture].data()[0] = static_cast<std::uint8_t>(i);
      queue.push(std::move(*outputs));
    }
    queue.close();
  });
  std::optional<RenderOutputs> shown;
  std::optional<RenderOutputs> replaced;
  std::uint64_t setBytes = 0;
  for (RenderOutput output : allRenderOutputs) setBytes += outputBytes(output, 64, 36);
  std::uint64_t mostHeld = 0;
  for (;;) {
    std::optional<RenderOutputs> next = queue.pop(1s);
    if (!next) {
      if (queue.isClosed()) break;
      continue;
    }
    replaced = std::move(shown);
    shown = std::move(next);
    mostHeld = std::max(mostHeld, pool.bytesHeld());
  }
  worker.join();
  EXPECT_EQ(skipped, 0);
  EXPECT_LE(pool.allocationCount(), OutputSetPool::defaultSetCount * renderOutputCount);
  EXPECT_LE(mostHeld, OutputSetPool::defaultSetCount * setBytes);
  shown.reset();
  replaced.reset();
  EXPECT_EQ(pool.setsOut(), 0u);
}

using OutputSetPoolSlots = testing::RegisteredTexturesTest;

TEST_F(OutputSetPoolSlots, ShownImagesGoBackWhenTheSlotsLetGoOfThem) {
  OutputSetPool pool(3);
  for (int frame = 0; frame < 50; ++frame) {
    std::optional<RenderOutputs> outputs = pool.take(64, 36, kWanted);
    while (!outputs) {
      testing::processEventsUntil([] { return false; }, 5);  // the replaced images' timers
      outputs = pool.take(64, 36, kWanted);
    }
    sendOutputsToSlots(textures.channel, std::move(*outputs), 64, 36, SlotSide::live);
  }
  EXPECT_EQ(pool.allocationCount(), 3 * kWanted.size())
      << "no frame allocated once the sets held memory";
  EXPECT_GE(pool.setsOut(), 1u) << "the slots show the last frame";
  shutdownTextures(textures.channel);
  EXPECT_TRUE(testing::processEventsUntil([&] { return pool.setsOut() == 0; }, 2000));
}

}  // namespace
}  // namespace nrv::imaging
