#pragma once
// The process-wide state of the simulated framework: the attached cameras, the startup count
// and the asynchronous reader open on each camera. Never destroyed, so framework threads may
// still use it while the process exits.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "nrv_mf/sim_camera_control.h"

namespace nrv::sim {

class ReaderCore;

struct SimulationState {
  std::mutex mutex;
  // Guarded by mutex.
  std::vector<SimCamera> cameras;
  std::unordered_map<std::u16string, std::weak_ptr<ReaderCore>> asyncReaders;  // by symbolic link
  int startups = 0;

  std::atomic<std::size_t> activeMediaSources{0};
};

SimulationState& simulation();

// The asynchronous reader open on the camera at this position of the attached set, if any.
std::shared_ptr<ReaderCore> asyncReaderOfCamera(std::size_t cameraIndex);

}  // namespace nrv::sim
