#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/concurrency/message_queue.h"
#include "core/concurrency/worker_thread.h"
#include "imaging/renderer/reference_overlay.h"

namespace nrv::imaging {

// Renders the reference still on a thread of its own, through a renderer binding of its own,
// and shows each result in the reference slots of the texture channel on the UI thread. Only
// the newest settings matter: a job still waiting when another comes is dropped (and counted).
class ReferenceOverlayWorker {
 public:
  static constexpr std::size_t queueDepth = 1;

  // The worker's own binding opens lib<name>.so in folder, as the renderer service does. The
  // channel outlives the worker.
  explicit ReferenceOverlayWorker(TextureInterface& channel,
                                  std::filesystem::path folder = native::programLibraryFolder(),
                                  std::string name = rendererLibraryName);
  // Lets the render under way finish; a waiting job is dropped, and so is a result not shown yet.
  ~ReferenceOverlayWorker();
  ReferenceOverlayWorker(const ReferenceOverlayWorker&) = delete;
  ReferenceOverlayWorker& operator=(const ReferenceOverlayWorker&) = delete;

  void render(ReferenceRenderJob job);
  std::uint64_t droppedJobCount() const { return jobs_.droppedCount(); }

 private:
  TextureInterface& channel_;
  // Set to false when the worker goes, so a result posted before is not shown after.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  core::MessageQueue<ReferenceRenderJob> jobs_;
  core::WorkerThread thread_;  // last: it starts at once and stops first
};

}  // namespace nrv::imaging
