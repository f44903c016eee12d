// Frames the runtime has handed out: their memory stays the runtime's until the matching free
// call hands it back. Freeing anything else (a copy, a second free) is counted, never honoured.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "ndi_sim_control.h"

namespace nrv::sim {

class FrameStore {
 public:
  // Keeps the buffer for owner until take() is called with its address.
  uint8_t* hold(const void* owner, NdiSimFrameKind kind, std::unique_ptr<uint8_t[]> buffer);
  // Gives the buffer back; false when the address was not handed out as this kind by owner.
  bool take(const void* owner, NdiSimFrameKind kind, const void* data);
  // Frees whatever the owner still holds (its receiver is destroyed).
  void dropOwner(const void* owner);

  int64_t outstanding(NdiSimFrameKind kind) const;
  void clear();

 private:
  struct Held {
    const void* owner;
    NdiSimFrameKind kind;
    std::unique_ptr<uint8_t[]> buffer;
  };

  mutable std::mutex mutex_;
  std::map<const void*, Held> held_;
};

}  // namespace nrv::sim
