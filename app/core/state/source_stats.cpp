/*
 * Derives new source figures from the present ones without changing them, and writes them as text.
 */
#include "core/state/source_stats.h"

#include "core/settings/record_text.h"

namespace nrv::core {

SourceStats updatedSourceStats(const SourceStats& present, std::optional<std::uint32_t> fourCC,
                               SizeF frameSize, std::optional<double> aspectRatio,
                               double frameRate) {
  // The stopped flag is left out of the list and so takes its default, false; this is how a new
  // frame ends the stopped state.
  return SourceStats{frameSize, frameRate, fourCC ? fourCC : present.fourCC, aspectRatio};
}

SourceStats stoppedSourceStats(const SourceStats& present) {
  SourceStats stopped = present;
  stopped.frameRate = 0.0;
  stopped.stopped = true;
  return stopped;
}

std::string toText(const SourceStats& s) {
  return RecordText("SourceStats")
      .field("frameSize", s.frameSize)
      .field("frameRate", s.frameRate)
      .field("fourCC", s.fourCC)
      .field("aspectRatio", s.aspectRatio)
      .str();
}

}  // namespace nrv::core
