#include "imaging/renderer/reference_overlay_worker.h"

#include <chrono>
#include <exception>
#include <memory>

#include "core/concurrency/main_thread.h"
#include "core/concurrency/thread_names.h"
#include "core/log/log_service.h"

namespace nrv::imaging {
namespace {

constexpr std::chrono::milliseconds jobWait{250};

// The images shown now, those replaced in the last moments and the ones being rendered: each
// render of a still of the same size reuses a set.
constexpr std::size_t imageSets = 3;

void renderJobs(core::MessageQueue<ReferenceRenderJob>& jobs, RendererLibrary& library,
                TextureInterface& channel, const std::weak_ptr<bool>& alive, std::stop_token stop) {
  OutputSetPool pool(imageSets);
  while (!stop.stop_requested() && !jobs.isClosed()) {
    std::optional<ReferenceRenderJob> job = jobs.pop(stop, jobWait);
    if (!job) {
      continue;
    }
    try {
      // Shared so the task stays copyable; if it never runs, the images are freed with it.
      auto render = std::make_shared<ReferenceRender>(renderReferenceOverlay(library, *job, &pool));
      core::postToMain([render, &channel, alive] {
        if (alive.lock()) showReferenceRender(channel, std::move(*render));
      });
    } catch (const std::exception& error) {
      core::postLog(core::LogLevel::error, core::LogServices::gfx,
                    std::string("Could not render the reference frame: ") + error.what());
    }
  }
}

}  // namespace

ReferenceOverlayWorker::ReferenceOverlayWorker(TextureInterface& channel,
                                               std::filesystem::path folder, std::string name)
    : channel_(channel),
      jobs_("reference renders", queueDepth, core::DropPolicy::dropOldest),
      thread_(std::string(core::thread_names::referenceRenderer),
              [this, folder = std::move(folder), name = std::move(name),
               alive = std::weak_ptr<bool>(alive_)](std::stop_token stop) {
                RendererLibrary library(folder, name);  // this thread's own binding
                renderJobs(jobs_, library, channel_, alive, stop);
              }) {}

ReferenceOverlayWorker::~ReferenceOverlayWorker() {
  alive_.reset();
  jobs_.close();
  thread_.requestStop();
  thread_.join();
  if (const std::uint64_t dropped = jobs_.droppedCount(); dropped > 0) {
    core::postLog(
        core::LogLevel::info, core::LogServices::gfx,
        "Reference renders replaced by newer settings before they ran: " + std::to_string(dropped));
  }
}

void ReferenceOverlayWorker::render(ReferenceRenderJob job) { jobs_.push(std::move(job)); }

}  // namespace nrv::imaging
