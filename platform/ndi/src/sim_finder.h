// One finder: tells when the network's sender list differs from what it last handed out, and
// hands out the list as an array of source records that stays valid until its next hand-out.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ndi_runtime.h"
#include "sim_network.h"

namespace nrv::sim {

class SimFinder {
 public:
  explicit SimFinder(SimNetwork& network) : network_(network) {}

  bool waitForChange(uint32_t timeoutMs);
  // Null (and count 0) when no sender is on the network.
  const NDIlib_source_t* currentSources(uint32_t* count);

 private:
  // The array handed out last, with the texts its records point at.
  struct SourceArray {
    std::vector<std::unique_ptr<char[]>> texts;
    std::vector<NDIlib_source_t> records;
  };

  SimNetwork& network_;
  // Guarded by the network lock.
  std::vector<SourceEntry> lastHandedOut_;
  std::unique_ptr<SourceArray> array_;
};

}  // namespace nrv::sim
