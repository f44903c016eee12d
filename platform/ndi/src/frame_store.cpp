/*
 * Keeps handed-out buffers in one map keyed by their data address, so the pointer a caller gives
 * back is itself the lookup key. The map is touched only under the mutex.
 */
#include "frame_store.h"

#include <algorithm>

namespace nrv::sim {

uint8_t* FrameStore::hold(const void* owner, NdiSimFrameKind kind,
                          std::unique_ptr<uint8_t[]> buffer) {
  // The address has to be read before the move below, which leaves buffer null.
  uint8_t* data = buffer.get();
  const std::lock_guard lock(mutex_);
  held_.emplace(data, Held{owner, kind, std::move(buffer)});
  return data;
}

bool FrameStore::take(const void* owner, NdiSimFrameKind kind, const void* data) {
  // Locals are destroyed in reverse order, so this must stay declared before the lock.
  std::unique_ptr<uint8_t[]> released;  // freed after the lock is let go
  const std::lock_guard lock(mutex_);
  const auto it = held_.find(data);
  if (it == held_.end() || it->second.owner != owner || it->second.kind != kind) {
    return false;
  }
  released = std::move(it->second.buffer);
  held_.erase(it);
  return true;
}

void FrameStore::dropOwner(const void* owner) {
  const std::lock_guard lock(mutex_);
  std::erase_if(held_, [owner](const auto& entry) { return entry.second.owner == owner; });
}

int64_t FrameStore::outstanding(NdiSimFrameKind kind) const {
  const std::lock_guard lock(mutex_);
  return std::count_if(held_.begin(), held_.end(),
                       [kind](const auto& entry) { return entry.second.kind == kind; });
}

void FrameStore::clear() {
  const std::lock_guard lock(mutex_);
  held_.clear();
}

}  // namespace nrv::sim
