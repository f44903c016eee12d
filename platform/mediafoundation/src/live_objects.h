#pragma once
// Counts the framework objects alive now, so tests can see that every reference handed out was
// given back. Each simulated object holds one LiveObject.

#include <atomic>
#include <cstddef>

namespace nrv::sim {

std::atomic<std::size_t>& liveObjectCounter();

class LiveObject {
 public:
  LiveObject() { liveObjectCounter().fetch_add(1); }
  LiveObject(const LiveObject&) : LiveObject() {}
  LiveObject& operator=(const LiveObject&) = default;
  ~LiveObject() { liveObjectCounter().fetch_sub(1); }
};

}  // namespace nrv::sim
