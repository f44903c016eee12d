// Per-channel peak levels of the NDI audio, for the audio meter.
#pragma once

#include <vector>

namespace nrv::core {

struct AudioLevels {
  std::vector<double> peakLevels;  // linear, one per channel; empty while no audio plays

  bool operator==(const AudioLevels&) const = default;
};

}  // namespace nrv::core
