/*
 * Folds one frame result into a copy of the timing statistics, so the caller's value stays
 * untouched. The clock is read in a separate function, which leaves the arithmetic repeatable with
 * chosen times.
 */
#include "core/state/frame_timing.h"

#include <numeric>

namespace nrv::core {

FrameTiming recordFrame(const FrameTiming& present, std::chrono::microseconds renderDuration,
                        std::int64_t nowUs) {
  FrameTiming next = present;
  next.lastRenderDuration = renderDuration;
  if (present.frameCount > 0 && nowUs > present.lastFrameTimeUs) {
    next.frameRate = 1'000'000.0 / static_cast<double>(nowUs - present.lastFrameTimeUs);
  }
  next.lastFrameTimeUs = nowUs;

  next.renderDurationsUs[next.writePosition] = static_cast<double>(renderDuration.count());
  next.writePosition = (next.writePosition + 1) % FrameTiming::ringSize;
  if (next.filledSlots < FrameTiming::ringSize) {
    ++next.filledSlots;
  }

  ++next.frameCount;
  // The count was raised just above, so the mean is taken at frames 10, 20 and so on and includes
  // the newest duration. Until the ring is full, only its filled front part is summed.
  if (next.frameCount % FrameTiming::averageEveryFrames == 0) {
    const double sum = std::accumulate(
        next.renderDurationsUs.begin(),
        next.renderDurationsUs.begin() + static_cast<std::ptrdiff_t>(next.filledSlots), 0.0);
    next.averageRenderUs = sum / static_cast<double>(next.filledSlots);
  }
  return next;
}

std::int64_t frameClockNowUs() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace nrv::core
