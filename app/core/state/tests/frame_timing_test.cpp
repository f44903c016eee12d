/*
 * Checks the frame rate, the periodic average and the wrap of the ring by feeding invented arrival
 * times, so no real clock is involved.
 */
#include "core/state/frame_timing.h"

#include <gtest/gtest.h>

namespace nrv::core {
namespace {

using std::chrono::microseconds;

// Advances nowUs before each frame and leaves it at the last arrival, so that successive calls
// continue one timeline.
FrameTiming recordFrames(FrameTiming timing, int count, std::int64_t& nowUs,
                         std::int64_t intervalUs, microseconds duration) {
  for (int i = 0; i < count; ++i) {
    nowUs += intervalUs;
    timing = recordFrame(timing, duration, nowUs);
  }
  return timing;
}

TEST(FrameTiming, FrameRateIsTheReciprocalOfTheLastInterval) {
  std::int64_t now = 5'000'000;
  FrameTiming timing = recordFrames(FrameTiming{}, 1, now, 0, microseconds(900));
  EXPECT_EQ(timing.frameRate, 0.0);  // one frame: no interval yet
  // 1,000,000 / 40,000 gives 25 frames per second; halving the interval below doubles the rate.
  timing = recordFrames(timing, 1, now, 40'000, microseconds(900));
  EXPECT_DOUBLE_EQ(timing.frameRate, 25.0);
  timing = recordFrames(timing, 1, now, 20'000, microseconds(900));
  EXPECT_DOUBLE_EQ(timing.frameRate, 50.0);
  // Two results stamped in the same microsecond keep the last rate instead of dividing by 0.
  timing = recordFrames(timing, 1, now, 0, microseconds(900));
  EXPECT_DOUBLE_EQ(timing.frameRate, 50.0);
  EXPECT_EQ(timing.lastRenderDuration, microseconds(900));
}

TEST(FrameTiming, AverageIsRefreshedEveryTenthFrame) {
  std::int64_t now = 1;
  FrameTiming timing = recordFrames(FrameTiming{}, 9, now, 1000, microseconds(100));
  EXPECT_EQ(timing.averageRenderUs, 0.0);
  timing = recordFrames(timing, 1, now, 1000, microseconds(200));
  EXPECT_DOUBLE_EQ(timing.averageRenderUs, 110.0);  // (9 x 100 + 200) / 10
  // These are frames 11 to 19; the ring already holds the slow durations, but the average waits
  // for the next multiple of ten.
  timing = recordFrames(timing, 9, now, 1000, microseconds(1000));
  EXPECT_DOUBLE_EQ(timing.averageRenderUs, 110.0);  // unchanged until frame 20
}

TEST(FrameTiming, RingOverwritesTheOldestDurationsAfter250Frames) {
  std::int64_t now = 1;
  FrameTiming timing = recordFrames(FrameTiming{}, 250, now, 1000, microseconds(100));
  EXPECT_EQ(timing.writePosition, 0u);
  // The ten new frames land in slots 0 to 9, while slot 10 still holds an old duration. Frame 260
  // is a multiple of ten, so the average is fresh: (24,000 + 3,500) / 250 = 110.
  timing = recordFrames(timing, 10, now, 1000, microseconds(350));
  EXPECT_EQ(timing.filledSlots, 250u);
  EXPECT_EQ(timing.writePosition, 10u);
  EXPECT_EQ(timing.renderDurationsUs[9], 350.0);
  EXPECT_EQ(timing.renderDurationsUs[10], 100.0);
  EXPECT_DOUBLE_EQ(timing.averageRenderUs, (240 * 100.0 + 10 * 350.0) / 250.0);
  EXPECT_EQ(timing.frameCount, 260u);
}

}  // namespace
}  // namespace nrv::core
