// The control side: attached cameras, counters, and callbacks that tests ask for.

#include <cstdlib>
#include <future>
#include <string_view>

#include "forced_failures.h"
#include "live_objects.h"
#include "nrv_mf/sim_camera_control.h"
#include "reader_core.h"
#include "simulation_state.h"
#include "work_queue.h"

namespace nrv::sim {
namespace {

// How long a control call waits for a callback to return before it gives up on it.
constexpr std::chrono::seconds kCallbackTimeout{20};

std::vector<SimCamera> initialCameras() {
  const char* choice = std::getenv("NRV_SIM_CAMERAS");
  if (choice != nullptr && std::string_view(choice) == "none") return {};
  return demoCameras();
}

// Runs `deliver` on the framework thread and waits for its result.
template <class Deliver>
Delivery onFrameworkThread(Deliver deliver) {
  auto promise = std::make_shared<std::promise<Delivery>>();
  std::future<Delivery> result = promise->get_future();
  postWork([promise, deliver = std::move(deliver)]() mutable {
    Delivery delivery;
    {
      // What the delivery holds (the reader's state, its device) is released before the
      // caller hears of the result, so the caller sees every object it gave back gone.
      auto run = std::move(deliver);
      delivery = run();
    }
    promise->set_value(delivery);
  });
  if (result.wait_for(kCallbackTimeout) != std::future_status::ready) return {};
  return result.get();
}

Delivery deliverToReader(std::size_t cameraIndex, CallbackKind kind, SampleOptions options,
                         std::chrono::milliseconds waitForRead) {
  // Not const: the task below must be able to move it out (a const capture would be copied).
  std::shared_ptr<ReaderCore> core = asyncReaderOfCamera(cameraIndex);
  if (!core || !core->waitForPendingRead(waitForRead)) return {};
  return onFrameworkThread([core, kind, options] { return core->deliverNow(kind, options); });
}

}  // namespace

SimulationState& simulation() {
  static SimulationState* const state = [] {
    auto* made = new SimulationState;
    made->cameras = initialCameras();
    return made;
  }();
  return *state;
}

std::shared_ptr<ReaderCore> asyncReaderOfCamera(std::size_t cameraIndex) {
  SimulationState& state = simulation();
  std::lock_guard lock(state.mutex);
  if (cameraIndex >= state.cameras.size()) return nullptr;
  const auto found = state.asyncReaders.find(state.cameras[cameraIndex].symbolicLink);
  return found == state.asyncReaders.end() ? nullptr : found->second.lock();
}

std::atomic<std::size_t>& liveObjectCounter() {
  static std::atomic<std::size_t> counter{0};
  return counter;
}

void setCameras(std::vector<SimCamera> cameras) {
  std::lock_guard lock(simulation().mutex);
  simulation().cameras = std::move(cameras);
}

std::vector<SimCamera> attachedCameras() {
  std::lock_guard lock(simulation().mutex);
  return simulation().cameras;
}

void resetSimulation() {
  clearForcedFailures();
  std::lock_guard lock(simulation().mutex);
  simulation().cameras.clear();
}

Delivery deliverSample(std::size_t cameraIndex, SampleOptions options,
                       std::chrono::milliseconds waitForRead) {
  return deliverToReader(cameraIndex, CallbackKind::sample, options, waitForRead);
}

Delivery deliverStreamError(std::size_t cameraIndex, HRESULT status,
                            std::chrono::milliseconds waitForRead) {
  return deliverToReader(cameraIndex, CallbackKind::streamError, SampleOptions{status},
                         waitForRead);
}

Delivery deliverEndOfStream(std::size_t cameraIndex, std::chrono::milliseconds waitForRead) {
  return deliverToReader(cameraIndex, CallbackKind::endOfStream, SampleOptions{}, waitForRead);
}

Delivery deliverStreamTick(std::size_t cameraIndex, std::chrono::milliseconds waitForRead) {
  return deliverToReader(cameraIndex, CallbackKind::streamTick, SampleOptions{}, waitForRead);
}

Delivery deliverEvent(std::size_t cameraIndex, MediaEventType type, HRESULT status) {
  std::shared_ptr<ReaderCore> core = asyncReaderOfCamera(cameraIndex);
  if (!core) return {};
  return onFrameworkThread([core, type, status] { return core->deliverEventNow(type, status); });
}

ReaderState readerState(std::size_t cameraIndex) {
  const std::shared_ptr<ReaderCore> core = asyncReaderOfCamera(cameraIndex);
  return core ? core->state() : ReaderState{};
}

std::size_t liveObjectCount() { return liveObjectCounter().load(); }

std::size_t activeMediaSourceCount() { return simulation().activeMediaSources.load(); }

int startupCount() {
  std::lock_guard lock(simulation().mutex);
  return simulation().startups;
}

}  // namespace nrv::sim
