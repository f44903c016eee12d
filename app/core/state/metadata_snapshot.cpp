/*
 * Builds a metadata snapshot from a raw sender timestamp and its text.
 */
#include "core/state/metadata_snapshot.h"

#include <utility>

namespace nrv::core {

MetadataSnapshot metadataSnapshotFromEvent(std::int64_t timestamp100ns, std::string text) {
  // The integer division drops a last partial microsecond: 26 units become 2.
  return MetadataSnapshot{std::chrono::sys_time<std::chrono::microseconds>(
                              std::chrono::microseconds(timestamp100ns / 10)),
                          std::move(text)};
}

}  // namespace nrv::core
