/*
 * Applies the pure functions for source figures and frame timing to their observable holders, so
 * the rules stay in those functions and the holders only publish the result.
 */
#include "core/state/state_holders.h"

namespace nrv::core {

void updateSourceStats(Observable<SourceStats>& holder, std::optional<std::uint32_t> fourCC,
                       SizeF frameSize, std::optional<double> aspectRatio, double frameRate) {
  holder.update([&](const SourceStats& present) {
    return updatedSourceStats(present, fourCC, frameSize, aspectRatio, frameRate);
  });
}

void resetSourceStats(Observable<SourceStats>& holder) { holder.set(SourceStats{}); }

void markSourceStopped(Observable<SourceStats>& holder) { holder.update(stoppedSourceStats); }

void recordFrame(Observable<FrameTiming>& holder, std::chrono::microseconds renderDuration) {
  // The clock is read once, before the update, and the two-argument overload then hands that time
  // to the three-argument one.
  const std::int64_t now = frameClockNowUs();
  holder.update(
      [&](const FrameTiming& present) { return recordFrame(present, renderDuration, now); });
}

}  // namespace nrv::core
