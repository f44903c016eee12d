#pragma once
// Forced failures of the simulated API's calls, set by tests through the control API.

#include <mutex>
#include <optional>
#include <vector>

#include "nrv_sim_decklink/sim_control.h"

namespace nrv::sim::decklink {

class FailureTable {
 public:
  static FailureTable& instance();

  void add(SimFailure failure);
  void clear();

  // The result that this call must give instead of working, counting down a limited failure.
  std::optional<HRESULT> take(SimCall call, std::int64_t persistentId,
                              AttributeId attribute = AttributeId{});

 private:
  std::mutex mutex_;
  std::vector<SimFailure> failures_;
};

// Counts the driver's live COM objects; a member of each of them.
class LiveObject {
 public:
  LiveObject();
  ~LiveObject();
  LiveObject(const LiveObject&) = delete;
  LiveObject& operator=(const LiveObject&) = delete;
  static std::size_t count();
};

}  // namespace nrv::sim::decklink
