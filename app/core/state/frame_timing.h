// Frame rate and render time of the live source, updated once per frame result.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace nrv::core {

struct FrameTiming {
  static constexpr std::size_t ringSize = 250;
  static constexpr std::uint64_t averageEveryFrames = 10;

  std::array<double, ringSize> renderDurationsUs{};  // ring of the latest render times
  std::size_t filledSlots = 0;
  std::size_t writePosition = 0;
  double averageRenderUs = 0.0;      // over the filled slots, refreshed every 10th frame
  std::int64_t lastFrameTimeUs = 0;  // steady clock; 0 before the first frame
  double frameRate = 0.0;            // frames per second between the last two frames
  std::chrono::microseconds lastRenderDuration{0};
  std::uint64_t frameCount = 0;

  bool operator==(const FrameTiming&) const = default;
};

// The statistics after one more frame, rendered in renderDuration and arriving at nowUs.
// The frame rate needs two frames: it stays as it was for the first frame and for a frame
// that arrives no later than the previous one.
FrameTiming recordFrame(const FrameTiming& present, std::chrono::microseconds renderDuration,
                        std::int64_t nowUs);

// The steady clock in microseconds, the time base of recordFrame.
std::int64_t frameClockNowUs();

}  // namespace nrv::core
