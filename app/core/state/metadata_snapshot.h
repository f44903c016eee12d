// The latest metadata text of the source and when its sender stamped it.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace nrv::core {

struct MetadataSnapshot {
  // Microsecond resolution: every 64-bit sender timestamp fits without overflow.
  std::chrono::sys_time<std::chrono::microseconds> time{};
  std::string text;

  bool operator==(const MetadataSnapshot&) const = default;
};

// From the sender's timestamp in 100 ns units since the epoch.
MetadataSnapshot metadataSnapshotFromEvent(std::int64_t timestamp100ns, std::string text);

}  // namespace nrv::core
