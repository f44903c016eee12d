// The figures of the current source's picture, shown beside it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/state/geometry.h"

namespace nrv::core {

struct SourceStats {
  SizeF frameSize;
  double frameRate = 0.0;
  // The pixel-format code: DeckLink pixel format, camera video format or NDI FourCC.
  std::optional<std::uint32_t> fourCC;
  std::optional<double> aspectRatio;
  // The capture ended by itself (an error): no frame arrives any more. The next frame of a
  // source clears it.
  bool stopped = false;

  bool operator==(const SourceStats&) const = default;
};

// The figures once the capture has ended by itself: the last picture's size and format stay,
// the frame rate is 0 (no frame arrives) and the source is marked stopped.
SourceStats stoppedSourceStats(const SourceStats& present);

// Replaces all four figures; a FourCC that is not given keeps the present one.
SourceStats updatedSourceStats(const SourceStats& present, std::optional<std::uint32_t> fourCC,
                               SizeF frameSize, std::optional<double> aspectRatio,
                               double frameRate);

// "SourceStats(frameSize: Size(0.0, 0.0), frameRate: 0.0, fourCC: null, aspectRatio: null)".
std::string toText(const SourceStats& stats);

}  // namespace nrv::core
